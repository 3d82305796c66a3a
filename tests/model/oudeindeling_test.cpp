/*
 * Builds files in the two old list layouts, A and B, with OudBestand, reads them through lees and
 * checks the GelezenLijst that comes back. A file is first recognised by its marker, then comes
 * the password, then the version and then the body; a stop at these points shows as GeenLijst,
 * WachtwoordNodig, TeNieuw or a thrown BestandFout. Values that the old layouts lack must come out
 * as defaults or be taken from the list that was open. The last test goes through
 * OpenLijstMetWachtwoord with files on disk, then saves and reopens the list.
 */
#include "model/oudeindeling.h"
#include "shell/lijstwerk.h"

#include "columns/kolommen.h"
#include "model/waarden.h"
#include "model/lijstbestand.h"
#include "model/nieuwelijst.h"
#include "model/wachtwoord.h"
#include "model/lijstbytes.h"
#include "model/opnemer.h"
#include "support/gescripte_berichten.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ab;
using proef::OudBestand;

namespace {

const Taaltabel taal = proefTaal();
const QString euro = QString(QChar(u'\u20ac'));

// The path matters though nothing is read from disk: layout A gets its description from it, so the
// default gives "home.2004". With vraagWachtwoord false a protected file is still read to its end;
// with true the result is WachtwoordNodig.
GelezenLijst lees(const QByteArray &bytes, bool vraagWachtwoord = false, const LijstDocument &huidig = {},
                  const QString &bestand = QStringLiteral("/lists/home.2004.kbxg"))
{
    return LeesLijstOfOudeBytes(bytes, bestand, huidig, taal, vraagWachtwoord, u'.');
}

} // namespace

TEST(OudeIndeling, BothLayoutsAndVersionsOpenWithTheirValues)
{
    struct Geval {
        OudeIndeling indeling;
        // One number carries two facts. Modulo 128 it is the version, and 129 also makes the list
        // zakelijk: 129 % 128 = 1. The value 128 gives version 0 and leaves zakelijk false.
        int versieSoort;
        QByteArray wachtwoord;
        bool zakelijk;
    };
    // The literal with \xe9 is split in two because the c after it would otherwise be read as one
    // more hex digit of the escape.
    const Geval gevallen[] = {
        {OudeIndeling::A, 0, "", false},      {OudeIndeling::A, 1, "secret", false},
        {OudeIndeling::A, 129, "", true},     {OudeIndeling::A, 128, "pw", false},
        {OudeIndeling::B, 1, "", false},      {OudeIndeling::B, 129, "se\xe9" "cret!", true},
        {OudeIndeling::B, 0, "x", false},     {OudeIndeling::B, 128 + 1, "", true},
    };
    // The list that is open while the file is read. These three settings are not in the old
    // layouts, so the result must show them unchanged: nummering 1, chkPercentages 0 and chkOrder
    // 1.
    LijstDocument huidig;
    huidig.kolommen.nummering = 1;
    huidig.rapport.overzicht.chkPercentages = 0;
    huidig.rapport.overzicht.chkOrder = 1;
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(testing::Message() << (g.indeling == OudeIndeling::A ? "A " : "B ") << g.versieSoort << " "
                                        << g.wachtwoord.constData());
        OudBestand f;
        f.indeling = g.indeling;
        f.versieSoort = g.versieSoort;
        f.wachtwoord = g.wachtwoord;
        f.beschrijving = "Caf\xe9 & co";
        f.rijen[0].categorie = 11; // modulo 10: an expense
        const QByteArray bytes = f.bytes();
        // Recognition needs no password: the protected cases are told apart as A or B too.
        EXPECT_EQ(TestOudeIndeling(bytes), g.indeling);

        const GelezenLijst r = lees(bytes, false, huidig);
        ASSERT_EQ(r.soort, GelezenLijst::Soort::Lijst);
        const LijstDocument &d = r.doc;
        const LijstEigenschappen &e = d.eigenschappen;
        // Layout A has no description of its own, so the one set on f is lost and the file name
        // without its last extension takes its place. Layout B stores it as single bytes, where
        // \xe9 becomes the e with an accent.
        EXPECT_EQ(e.lijstBeschrijving, g.indeling == OudeIndeling::A ? "home.2004" : "Caf\u00e9 & co");
        // The password comes along as plain text even when it was not asked for. The save step
        // further on needs it in this form to make a verifier from it.
        EXPECT_EQ(e.lijstWachtwoord.soort, g.wachtwoord.isEmpty() ? Wachtwoord::Soort::Geen : Wachtwoord::Soort::OudPlat);
        EXPECT_EQ(e.lijstWachtwoord.tekst, ansiNaarTekst(g.wachtwoord));
        EXPECT_EQ(e.zakelijk, g.zakelijk);
        EXPECT_EQ(r.versie, g.versieSoort % 128);
        // What the old layouts lack.
        EXPECT_EQ(e.valuta, euro);
        EXPECT_EQ(e.beginsaldo, 0);
        EXPECT_EQ(e.beginsaldoExcl, 0);
        EXPECT_TRUE(SysteemNamenStandaard(d.systeemNamen, taal));
        EXPECT_TRUE(ZijnStandaardTitels(d, taal));
        EXPECT_EQ(d.kolommen.aantalKolommen, g.zakelijk ? 7 : 5);
        EXPECT_EQ(d.kolommen.nummering, 1);
        for (int code = kExtraBedrag1; code <= kExtraTekst3; ++code)
            EXPECT_FALSE(d.kolommen.kolomBestaat[size_t(code)]) << code;
        EXPECT_EQ(d.aantalRegelmatig(), 0);
        EXPECT_EQ(d.filter.filterPercentage, -bedragEenheid);
        for (const QString &c : d.filter.filterExtraLijst)
            EXPECT_EQ(c, d.filter.filterAlles);
        EXPECT_TRUE(d.sorteer.oplopend);
        EXPECT_EQ(d.sorteer.sorteerItem, 3);
        // Entries, values and filter as stored.
        ASSERT_EQ(d.aantalRekeningen(), 2);
        EXPECT_EQ(d.rekeningen.categorie(0), 1);
        EXPECT_EQ(d.rekeningen[0].rekSubcategorie, "food");
        EXPECT_EQ(d.rekeningen[0].rekOmschrijving, "groceries");
        EXPECT_EQ(d.rekeningen[0].rekBedrag, 121000);
        // The amount without VAT counts only in a list that is zakelijk. There 121000 against
        // 100000 is a ratio of 1.21, which gives the "21.0%" among the percentages below; in other
        // lists it reads as 0.
        EXPECT_EQ(d.rekeningen[0].rekBedragExcl, g.zakelijk ? 100000 : 0);
        EXPECT_EQ(d.rekeningen.categorie(1), 0);
        EXPECT_EQ(d.rekeningen[1].rekSubcategorie, "rent");
        // The subcategories keep the order of the file: they are neither sorted nor put in order
        // of first use, since entry 0 is "food". Entries refer to them by index, so another order
        // would give entries the wrong name.
        EXPECT_EQ(r.lijsten.subcategorieen, (QStringList{"rent", "food"}));
        EXPECT_EQ(r.percentages, (g.zakelijk ? QStringList{"21.0%", "0.0%"} : QStringList{}));
        EXPECT_EQ(d.filter.filterVan, 36000);
        EXPECT_EQ(d.filter.filterTot, 36500);
        EXPECT_EQ(d.filter.filterSubcategorie, "food");
        EXPECT_EQ(d.filter.filterCategorie, 1);
        EXPECT_EQ(r.opslagDatum, 36600);
        // The overview's choices, its check boxes as they were; the grouped list's defaults.
        const OverzichtInstellingen &ov = d.rapport.overzicht;
        EXPECT_EQ((std::array<int, 3>{ov.categorie, ov.periode, ov.per}), (std::array<int, 3>{1, 2, 3}));
        EXPECT_EQ(ov.watBTW, g.zakelijk ? 1 : 0);
        EXPECT_EQ(ov.chkPercentages, 0);
        EXPECT_EQ(ov.chkOrder, 1);
        const GegroepeerdInstellingen &gr = d.rapport.gegroepeerd;
        EXPECT_EQ((std::array<int, 7>{gr.categorie, gr.periode, gr.per, gr.watBTW, gr.chkOrder, gr.chkGroepsnaam,
                                      gr.chkOnderaanLijst}),
                  (std::array<int, 7>{2, 2, 3, 0, 1, 1, 0}));
        EXPECT_TRUE(d.rapport.groepPerPagina);
        for (int code = 0; code < aantalKolomCodes; ++code)
            EXPECT_EQ(d.kolommen.groepKolomZichtbaar[size_t(code)], code == 0 || code == 1 || (code >= 3 && code <= 5));

        // Written in the current layout it reads back the same.
        LijstDocument opslaan = d;
        // Works on the copy because d is const. An OudPlat password becomes a Controle one here,
        // from which the text can be checked but is no longer compared as stored.
        BeschermWachtwoord(opslaan.eigenschappen.lijstWachtwoord);
        const GelezenLijst terug = LeesLijstBytes(LijstNaarBytes(opslaan, taal, r.opslagDatum, 0), {}, taal, false, u'.');
        ASSERT_EQ(terug.soort, GelezenLijst::Soort::Lijst);
        EXPECT_EQ(terug.doc.aantalRekeningen(), 2);
        if (!g.wachtwoord.isEmpty()) {
            EXPECT_EQ(terug.doc.eigenschappen.lijstWachtwoord.soort, Wachtwoord::Soort::Controle);
            EXPECT_TRUE(WachtwoordKlopt(ansiNaarTekst(g.wachtwoord), terug.doc.eigenschappen.lijstWachtwoord));
        }
    }
}

TEST(OudeIndeling, VersionAboveOneIsNewerAndAPasswordIsAskedFirst)
{
    // Modulo 128 these are versions 2, 2 and 127, all above 1, the highest version the first test
    // opens. So the part that marks the kind of list must be taken off before versions are
    // compared.
    for (int versieSoort : {2, 130, 255}) {
        OudBestand f;
        f.versieSoort = versieSoort;
        EXPECT_EQ(lees(f.bytes()).soort, GelezenLijst::Soort::TeNieuw) << versieSoort;
        // The password comes before the version: it is asked for first.
        f.wachtwoord = "pw";
        const GelezenLijst g = lees(f.bytes(), true);
        EXPECT_EQ(g.soort, GelezenLijst::Soort::WachtwoordNodig) << versieSoort;
        EXPECT_EQ(g.wachtwoord, (Wachtwoord{Wachtwoord::Soort::OudPlat, "pw"}));
    }
}

TEST(OudeIndeling, PasswordScrambleHoldsAtEveryPosition)
{
    // Every character at every position of a 200-character password, and back.
    for (int p = 1; p <= 200; ++p)
        for (int c = 0; c < 256; ++c)
            ASSERT_EQ(oudWachtwoordTeken(oudWachtwoordByte(quint8(c), 200, p), 200, p), c) << p << " " << c;
    // The bytes run through 1 + (i * 37) % 255, so they lie between 1 and 255 and are never zero.
    // As 37 and 255 share no factor, all 200 differ: 1, 38, 75 and so on.
    QByteArray lang;
    for (int i = 0; i < 200; ++i)
        lang.append(char(1 + (i * 37) % 255));
    for (OudeIndeling indeling : {OudeIndeling::A, OudeIndeling::B}) {
        OudBestand f;
        f.indeling = indeling;
        f.wachtwoord = lang;
        const GelezenLijst g = lees(f.bytes(), true);
        ASSERT_EQ(g.soort, GelezenLijst::Soort::WachtwoordNodig);
        EXPECT_EQ(g.wachtwoord.tekst, ansiNaarTekst(lang));
        // Reading on to both entries shows that the body is found at the right place after a
        // password of 200 bytes.
        EXPECT_EQ(lees(f.bytes()).doc.aantalRekeningen(), 2);
    }
}

TEST(OudeIndeling, DescriptionOfLayoutAFromTheFileName)
{
    // Only the last dot of the file name counts, so "home.2004.kbxg" keeps its year. A dot in a
    // folder name is no extension, and a name that is nothing but an extension leaves an empty
    // description.
    const struct {
        const char *pad, *beschrijving;
    } gevallen[] = {
        {"/any/folder/home.2004.kbxg", "home.2004"},
        {"home.kbxr", "home"},
        {"/a.b/list", "list"},
        {"/x/.kbxg", ""},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(OudeBeschrijving(QString::fromUtf8(g.pad)), QString::fromUtf8(g.beschrijving)) << g.pad;
}

TEST(OudeIndeling, AnyOtherFileIsNoListFile)
{
    QByteArray willekeurig(4096, Qt::Uninitialized);
    // The fixed seed gives the same bytes in every run, so this case cannot fail by chance.
    QRandomGenerator gen(16);
    for (char &c : willekeurig)
        c = char(gen.bounded(256));
    OudBestand a;
    const QByteArray heel = a.bytes();
    OudBestand b;
    b.indeling = OudeIndeling::B;
    b.beschrijving = "desc";
    b.wachtwoord = "abcd";
    const QByteArray heelB = b.bytes();
    // Cases with zero bytes pass their size to QByteArray, which would otherwise stop at the first
    // zero. The lengths are two bytes, low byte first: ff 7f is 32767, far past the 14 bytes there
    // are, and ff ff is -1.
    const struct {
        const char *naam;
        QByteArray bytes;
    } gevallen[] = {
        {"empty", {}},
        {"JPEG header", QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01", 16)},
        {"random bytes", willekeurig},
        {"one zero byte", QByteArray(1, '\0')},
        {"marker cut short", heel.left(8)},
        {"password length beyond the end", QByteArray("\x01\xff\x7f Kobaluxar ", 14)},
        {"negative password length", QByteArray("\x01\xff\xff Kobaluxar ", 14)},
        {"description length beyond the end", QByteArray("\xff\x7f\0 Kobaluxar ", 14)},
        {"layout B marker cut short", heelB.left(heelB.indexOf("Kobaluxar") + 3)},
        {"marker misspelt", QByteArray("\0 Kobaluxor \x01", 13)},
    };
    for (const auto &g : gevallen) {
        EXPECT_EQ(TestOudeIndeling(g.bytes), OudeIndeling::Geen) << g.naam;
        // The outcome may not depend on whether a password is asked for: a file that is not
        // recognised has none to ask for.
        for (bool vraag : {true, false}) {
            GelezenLijst r;
            EXPECT_NO_THROW(r = lees(g.bytes, vraag)) << g.naam;
            EXPECT_EQ(r.soort, GelezenLijst::Soort::GeenLijst) << g.naam;
        }
    }
}

TEST(OudeIndeling, DamagedBodiesAreReadFailuresAndTrailingBytesChangeNothing)
{
    OudBestand goed;
    // The sound file that this test lengthens, cuts short and overwrites. From 12 bytes on it is
    // taken for a list, so a cut throws BestandFout, while the cut at 8 bytes in the test above
    // gives GeenLijst.
    const QByteArray bytes = goed.bytes();
    // Whatever follows the save date is not read.
    const GelezenLijst metStaart = lees(bytes + QByteArray("\x01\x02garbage\xff", 11));
    ASSERT_EQ(metStaart.soort, GelezenLijst::Soort::Lijst);
    EXPECT_EQ(metStaart.opslagDatum, 36600);

    // Every shorter file fails cleanly.
    for (qsizetype n = 12; n < bytes.size(); ++n)
        EXPECT_THROW(lees(bytes.left(n)), BestandFout) << n;

    struct Geval {
        const char *naam;
        void (*maak)(OudBestand &);
    };
    // Each case spoils one field of a file that is otherwise sound, so the exception can only come
    // from that field. There are two subcategories, with indexes 0 and 1, which makes 2 the first
    // one outside.
    const Geval gevallen[] = {
        {"category 5", [](OudBestand &f) { f.rijen[1].categorie = 5; }},
        {"subcategory index outside", [](OudBestand &f) { f.rijen[0].sub = 2; }},
        {"negative subcategory index", [](OudBestand &f) { f.rijen[0].sub = -1; }},
        {"sort item 17", [](OudBestand &f) { f.sorteerItem = 17; }},
        {"filter category 3", [](OudBestand &f) { f.filterCategorie = 3; }},
        {"choice below -1", [](OudBestand &f) { f.overzicht[0] = -2; }},
        {"invalid entry date", [](OudBestand &f) { f.rijen[0].datum = 1e12; }},
    };
    for (const Geval &g : gevallen) {
        OudBestand f;
        g.maak(f);
        EXPECT_THROW(lees(f.bytes()), BestandFout) << g.naam;
    }
    // Counts below 0 or beyond the file.
    QByteArray negatief = bytes;
    // The marker with its two spaces is 11 characters and one byte follows it, hence 12. The count
    // takes four bytes, low byte first: ff ff ff ff is -1 and ff ff ff 7f is 2147483647.
    const qsizetype telling = bytes.indexOf(" Kobaluxar ") + 12; // the subcategory count
    negatief.replace(telling, 4, QByteArray("\xff\xff\xff\xff", 4));
    EXPECT_THROW(lees(negatief), BestandFout);
    QByteArray teGroot = bytes;
    teGroot.replace(telling, 4, QByteArray("\xff\xff\xff\x7f", 4));
    EXPECT_THROW(lees(teGroot), BestandFout);
}

// A VAT percentage too large for the list of percentages (its tenths near the
// top of 64 bits) opens as in the current layout: the entry is read, the
// percentage gets no text.
TEST(OudeIndeling, AHugeVatPercentageOpensWithoutAText)
{
    OudBestand f;
    // Version 1 and zakelijk, as percentages are listed only for such a list.
    f.versieSoort = 129;
    // 6e15 against 1 is about 6e17 percent, or 6e18 tenths, still under the 64-bit limit of about
    // 9.2e18; the next row gives about -8e18. Starting from Bedrag keeps the product from being
    // worked out as int, where it would overflow.
    f.rijen.push_back({36002, 1, Bedrag(6) * 1000 * 1000 * 1000 * 1000 * 1000, 1, 0, "huge"});
    f.rijen.push_back({36003, 1, -Bedrag(8) * 1000 * 1000 * 1000 * 1000 * 1000, 1, 0, "huge below 0"});
    const GelezenLijst g = lees(f.bytes());
    ASSERT_EQ(g.soort, GelezenLijst::Soort::Lijst);
    ASSERT_EQ(g.doc.aantalRekeningen(), 4);
    EXPECT_EQ(g.doc.rekeningen[2].rekBedrag, Bedrag(6) * 1000 * 1000 * 1000 * 1000 * 1000);
    EXPECT_EQ(g.percentages, (QStringList{"21.0%", "0.0%"}));
}

// ------------------------------------------------------------ opening a file

TEST(OudeIndeling, OpenedFromTheMenuAfterItsPassword)
{
    QTemporaryDir map;
    const QString pad = QDir(map.path()).filePath("home.2004.kbxg");
    OudBestand f;
    f.versieSoort = 129;
    f.wachtwoord = "geheim";
    {
        // The block closes the file, so all bytes are on disk before it is opened for reading.
        QFile uit(pad);
        ASSERT_TRUE(uit.open(QIODevice::WriteOnly));
        uit.write(f.bytes());
    }
    // Stands in for the password dialog: it answers with getypt and counts how often it is asked.
    // A false answer makes the open fail.
    struct Vrager : WachtwoordVrager {
        QString getypt;
        int gevraagd = 0;
        bool vraagHet(const Wachtwoord &w, const QString &, bool invoegen) override
        {
            ++gevraagd;
            EXPECT_FALSE(invoegen);
            return WachtwoordKlopt(getypt, w);
        }
    } vrager;

    LijstDocument doc;
    doc.eigenschappen.lijstBeschrijving = "before";
    // The function from vernieuwing keeps a pointer to venster, so venster must live as long as
    // omg.
    WijzigingOpnemer venster;
    GescripteBerichten berichten;
    const Opmaak opmaak;
    LijstOmgeving omg{doc, taal, venster.vernieuwing(), berichten, opmaak};

    vrager.getypt = "wrong";
    EXPECT_FALSE(OpenLijstMetWachtwoord(omg, pad, vrager));
    EXPECT_EQ(doc.eigenschappen.lijstBeschrijving, "before");
    // As after every open of a list file: the grid takes the focus and the
    // due payments of the list still open are inserted.
    Wijziging naOpenen;
    naOpenen.focusOpLijst = true;
    naOpenen.regelmatig = true;
    ASSERT_EQ(venster.getoond.size(), 1);
    EXPECT_EQ(venster.getoond[0], naOpenen);
    // Emptied so that the size checked after the next open counts that open alone.
    venster.getoond.clear();

    vrager.getypt = "geheim";
    ASSERT_TRUE(OpenLijstMetWachtwoord(omg, pad, vrager));
    // Once for the wrong password and once for the right one: a refused password is not asked for
    // again within the same open.
    EXPECT_EQ(vrager.gevraagd, 2);
    EXPECT_EQ(doc.eigenschappen.lijstBeschrijving, "home.2004");
    EXPECT_EQ(doc.eigenschappen.lijstBestand, pad);
    EXPECT_TRUE(doc.eigenschappen.zakelijk);
    EXPECT_EQ(doc.aantalRekeningen(), 2);
    EXPECT_FALSE(doc.eigenschappen.lijstGewijzigd);
    ASSERT_EQ(venster.getoond.size(), 1); // shown once, with all that goes with it
    const Wijziging &lijst = venster.getoond[0];
    EXPECT_TRUE(lijst.andereLijst);
    EXPECT_EQ(lijst.keuzeLijst[0], (QStringList{"rent", "food"}));
    EXPECT_EQ(lijst.percentages.value_or(QStringList()).size(), 2);
    // Text 4 of the test table, followed by the save date read from the file.
    EXPECT_EQ(lijst.status, "L4 " + FormatDatum(36600, opmaak) + ".");
    EXPECT_TRUE(lijst.focusOpLijst);
    EXPECT_TRUE(lijst.regelmatig);

    // Saved, the password is kept as a verifier of the same password.
    ASSERT_TRUE(LijstOpslaan(omg));
    // Saving changes the password in the open document too, not just in the file.
    EXPECT_EQ(doc.eigenschappen.lijstWachtwoord.soort, Wachtwoord::Soort::Controle);
    vrager.getypt = "geheim";
    ASSERT_TRUE(OpenLijstMetWachtwoord(omg, pad, vrager));
    EXPECT_EQ(doc.eigenschappen.lijstBeschrijving, "home.2004");

    // A JPEG named like a list is refused with L(TaalTekst::GeenLijstbestand), the list left alone.
    const QString jpeg = QDir(map.path()).filePath("photo.kbxg");
    {
        QFile uit(jpeg);
        ASSERT_TRUE(uit.open(QIODevice::WriteOnly));
        uit.write(QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10));
    }
    EXPECT_FALSE(OpenLijstMetWachtwoord(omg, jpeg, vrager));
    // Must stop the test when no message was shown, since back() on an empty list is undefined.
    ASSERT_FALSE(berichten.getoond.empty());
    EXPECT_EQ(berichten.getoond.back().prompt, "L5");
    EXPECT_EQ(berichten.getoond.back().titel, jpeg);
    EXPECT_EQ(doc.eigenschappen.lijstBestand, pad);
}
