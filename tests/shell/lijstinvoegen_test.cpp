// Inserting another list file, with the dialogs answered from a script.
#include "shell/lijstinvoegen.h"

#include "columns/kolommen.h"
#include "model/lijstbytes.h"
#include "model/nieuwelijst.h"
#include "model/opnemer.h"
#include "model/wachtwoord.h"
#include "support/gescripte_berichten.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <deque>
#include <gtest/gtest.h>

using namespace ab;
using proef::OudBestand;

namespace {

const Taaltabel taal = proefTaal();
const QString euro = QString(QChar(u'\u20ac'));

// The extra-column choice answered from a script: "0", "1", "2" an existing
// column's button, "n" a new column, "i" ignore, "x" closed.
class GescripteKeuze : public ExtraKolomKiezer {
public:
    std::deque<QString> antwoorden;
    QStringList gevraagd; // "title/kind"
    void toon(InvoegenExtra &keuze) override
    {
        gevraagd << QStringLiteral("%1/%2").arg(keuze.naam).arg(keuze.soort);
        const QString a = antwoorden.empty() ? QStringLiteral("x") : antwoorden.front();
        if (!antwoorden.empty())
            antwoorden.pop_front();
        if (a == "n")
            keuze.kiesNieuweKolom();
        else if (a == "i")
            keuze.negeer();
        else if (a != "x")
            keuze.kiesBestaandeKolom(a.toInt());
    }
};

// The end of an insert alone: the grid focused and the due payments run.
Wijziging focusEnBetalingen()
{
    Wijziging w;
    w.focusOpLijst = true;
    w.regelmatig = true;
    return w;
}

int betalingsRuns(const WijzigingOpnemer &venster)
{
    return int(std::count_if(venster.getoond.cbegin(), venster.getoond.cend(),
                             [](const Wijziging &w) { return w.regelmatig; }));
}

Rekening rekening(Datum datum, quint8 categorie, const QString &sub, const QString &omschrijving, Bedrag bedrag,
                  Bedrag excl)
{
    Rekening r;
    r.rekDatum = datum;
    r.rekCategorie = categorie;
    r.rekSubcategorie = sub;
    r.rekOmschrijving = omschrijving;
    r.rekBedrag = bedrag;
    r.rekBedragExcl = excl;
    return r;
}

void zetKolom(LijstDocument &d, int code, const QString &titel)
{
    KolomModel &k = d.kolommen;
    d.zetKolomBestaat(code, true);
    k.kolomPositie[size_t(code)] = k.aantalKolommen++;
    k.kolomTitel[size_t(code)] = titel;
    k.kolomBreedte[size_t(code)] = 1000;
}

// A new list of the kind with the given currency.
LijstDocument nieuw(bool zakelijk, const QString &valuta)
{
    LijstDocument doc;
    bool sz = false;
    QString sv;
    nieuweLijst(doc, zakelijk ? 1 : 0, "Open", valuta, {}, 0, 0, sz, sv, taal);
    doc.rekeningen.clear();
    return doc;
}

// The open list: standard, currency "€", two entries, an amount column
// "Km" (10) and a list column "Car" (13).
LijstDocument openLijst()
{
    LijstDocument doc = nieuw(false, euro);
    doc.voegRekeningToe(rekening(45000, 1, "rent", "own 1", 5000, 0));
    doc.voegRekeningToe(rekening(45001, 0, "pay", "own 2", 9000, 0));
    zetKolom(doc, kExtraBedrag1, "Km");
    zetKolom(doc, kExtraLijst1, "Car");
    doc.extraBedragPlek(0, 0) = 3;
    doc.extraLijstPlek(0, 1) = "blue";
    doc.eigenschappen.lijstBestand = "/lists/open.kbxg";
    doc.eigenschappen.lijstGewijzigd = false;
    return doc;
}

// The list to insert: business, "EUR"... with balances, a template, and
// extra columns amount "Hours" (10), list "Project" (13) and text "Note" (16).
LijstDocument andereLijst(const QString &valuta = euro)
{
    LijstDocument doc = nieuw(true, valuta);
    doc.eigenschappen.beginsaldo = 100;
    doc.voegRekeningToe(rekening(45100, 1, "rent", "in 1", 12100, 10000));
    doc.voegRekeningToe(rekening(45101, 0, "sales", "in 2", 5000, 5000));
    doc.voegRekeningToe(rekening(45102, 1, "rent", "in 3", 1000, 0));
    zetKolom(doc, kExtraBedrag1, "Hours");
    zetKolom(doc, kExtraLijst1, "Project");
    zetKolom(doc, kExtraTekst1, "Note");
    for (int i = 0; i < 3; ++i) {
        doc.extraBedragPlek(0, i) = 10 * (i + 1);
        doc.extraLijstPlek(0, i) = i == 1 ? "beta" : "alpha";
        doc.extraTekstPlek(0, i) = QStringLiteral("note %1").arg(i);
    }
    RegelmatigeBetaling t;
    t.regNaam = "Lease";
    t.regDatum = 60000;
    t.regExtraBedrag = {5, 6, 7};
    t.regExtraLijst = {"gamma", "", ""};
    doc.regelmatig.append(t);
    return doc;
}

struct Proef {
    QTemporaryDir map;
    LijstDocument doc = openLijst();
    WijzigingOpnemer venster;
    GescripteBerichten berichten;
    GescripteKeuze keuze;
    Opmaak opmaak;
    LijstOmgeving omg{doc, taal, venster.vernieuwing(), berichten, opmaak};

    QString bestand(const QString &naam, const QByteArray &bytes)
    {
        const QString pad = QDir(map.path()).filePath(naam);
        QFile f(pad);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return pad;
    }
    InvoegResultaat::Uitkomst voegIn(const QString &pad, bool vraagWachtwoord = true)
    {
        // As the main window does: the change shown once, after the insert.
        const InvoegResultaat r = VoegInLijst(omg, pad, vraagWachtwoord, keuze);
        if (!r.wijziging.leeg())
            omg.toon(r.wijziging);
        return r.uitkomst;
    }
    QStringList titels() const
    {
        QStringList t;
        for (const auto &b : berichten.getoond)
            t << b.titel;
        return t;
    }
};

// Nothing of the open list has changed.
void verwachtOngewijzigd(const LijstDocument &doc)
{
    const LijstDocument o = openLijst();
    EXPECT_EQ(doc.aantalRekeningen(), 2);
    EXPECT_EQ(doc.aantalRegelmatig(), 0);
    EXPECT_EQ(doc.kolommen.kolomBestaat, o.kolommen.kolomBestaat);
    EXPECT_EQ(doc.kolommen.aantalKolommen, o.kolommen.aantalKolommen);
    EXPECT_EQ(doc.rekExtraBedrag[0].size(), 2);
    EXPECT_FALSE(doc.eigenschappen.lijstGewijzigd);
}

} // namespace

TEST(LijstInvoegen, EveryVersionOfTheCurrentLayout)
{
    for (int versie = 0; versie <= 5; ++versie) {
        SCOPED_TRACE(testing::Message() << "version " << versie);
        Proef p;
        // Amount column to the open list's "Km", list column to a new one, text ignored.
        p.keuze.antwoorden = {"0", "n", "i"};
        const QString pad = p.bestand("other.kbxg", proef::lijstVersie(andereLijst(), versie));
        ASSERT_EQ(p.voegIn(pad), InvoegResultaat::Uitkomst::Ingevoegd);
        const LijstDocument &d = p.doc;
        const bool extra = versie >= 3;

        // Notices: balances (from version 1), templates (from version 3), the
        // kind, and the open list's columns that get nothing.
        QStringList titels;
        if (versie >= 1)
            titels << "L100";
        if (extra)
            titels << "L174";
        titels << "L136" << "L88";
        EXPECT_EQ(p.titels(), titels);
        EXPECT_EQ(p.berichten.getoond.back().prompt,
                  extra ? QString("L89\r\n\r\nCar (L303)") : QString("L89\r\n\r\nKm (L302)\r\nCar (L303)"));
        EXPECT_EQ(p.keuze.gevraagd, extra ? QStringList({"Hours/10", "Project/13", "Note/16"}) : QStringList());

        ASSERT_EQ(d.aantalRekeningen(), 5);
        EXPECT_EQ(d.rekeningen[2].rekOmschrijving, "in 1");
        EXPECT_EQ(d.rekeningen[2].rekBedragExcl, 10000); // kept by a standard list
        EXPECT_EQ(d.rekeningen[4].rekSubcategorie, "rent");
        EXPECT_EQ(d.extraBedrag(0, 0), 3);
        EXPECT_EQ(d.extraBedrag(0, 3), extra ? 20 : 0);
        EXPECT_EQ(d.kolommen.kolomBestaat[kExtraLijst2], extra);
        EXPECT_FALSE(d.kolommen.kolomBestaat[kExtraTekst2]);
        if (extra) {
            EXPECT_EQ(d.kolommen.kolomTitel[kExtraLijst2], "Project");
            EXPECT_EQ(d.extraLijst(1, 3), "beta");
            EXPECT_EQ(d.extraLijst(1, 1), "");
            ASSERT_EQ(p.venster.getoond.size(), 1);
            const Wijziging &w = p.venster.getoond[0];
            EXPECT_EQ(w.keuzeLijst[2], QStringList()); // the new list column's choices emptied
            EXPECT_EQ(w.keuzeLijstErbij[2], (QStringList{"alpha", "beta"}));
        }
        EXPECT_EQ(d.extraLijst(0, 3), ""); // "Car" gets nothing from the file
        EXPECT_EQ(d.aantalRegelmatig(), extra ? 1 : 0);
        if (extra) {
            EXPECT_EQ(d.regelmatig[0].regExtraBedrag, (std::array<Bedrag, 3>{5, 0, 0}));
            EXPECT_EQ(d.regelmatig[0].regExtraLijst, (std::array<QString, 3>{"", "gamma", ""}));
        }
        // The open list keeps its own properties.
        EXPECT_EQ(d.eigenschappen.beginsaldo, 0);
        EXPECT_FALSE(d.eigenschappen.zakelijk);
        EXPECT_EQ(d.eigenschappen.lijstBeschrijving, "Open");
        EXPECT_EQ(d.eigenschappen.lijstBestand, "/lists/open.kbxg");
        EXPECT_TRUE(d.eigenschappen.lijstGewijzigd);

        // Choice lists: the subcategories appended as they are, percentages offered.
        // The pane's fields and the grid follow, then the focus and the due payments.
        ASSERT_EQ(p.venster.getoond.size(), 1);
        const Wijziging &w = p.venster.getoond[0];
        EXPECT_EQ(w.keuzeLijstErbij[0], (QStringList{"rent", "sales"}));
        EXPECT_EQ(w.percentagesErbij.size(), 2);
        EXPECT_EQ(w.status, QString("L137"));
        EXPECT_TRUE(w.invulVelden);
        EXPECT_TRUE(w.rijen);
        EXPECT_FALSE(w.andereLijst);
        EXPECT_TRUE(w.focusOpLijst);
        EXPECT_TRUE(w.regelmatig);
    }
}

TEST(LijstInvoegen, OldLayoutsJoinLikeAnyList)
{
    for (OudeIndeling indeling : {OudeIndeling::A, OudeIndeling::B}) {
        Proef p;
        p.doc.eigenschappen.zakelijk = true; // a business list takes the standard entries with excl = incl
        OudBestand f;
        f.indeling = indeling;
        f.versieSoort = 1;
        const QString pad = p.bestand("old.kbxg", f.bytes());
        ASSERT_EQ(p.voegIn(pad), InvoegResultaat::Uitkomst::Ingevoegd);
        EXPECT_TRUE(p.keuze.gevraagd.isEmpty());
        EXPECT_EQ(p.titels(), (QStringList{"L135", "L88"})); // no currency question for "€"
        ASSERT_EQ(p.doc.aantalRekeningen(), 4);
        EXPECT_EQ(p.doc.rekeningen[2].rekSubcategorie, "food");
        EXPECT_EQ(p.doc.rekeningen[2].rekBedragExcl, 121000);
        EXPECT_EQ(p.doc.rekExtraLijst[0].size(), 4);
        ASSERT_EQ(p.venster.getoond.size(), 1);
        EXPECT_EQ(p.venster.getoond[0].keuzeLijstErbij[0], (QStringList{"rent", "food"}));
        EXPECT_EQ(p.doc.eigenschappen.lijstBeschrijving, "Open");
    }
}

TEST(LijstInvoegen, CurrencyQuestionNoLeavesTheListAsItWas)
{
    // Current layout: asked with the file's currency; No ends it at once.
    {
        Proef p;
        p.berichten.antwoorden = {vbOK, vbNo};
        const QString pad = p.bestand("usd.kbxg", proef::lijstVersie(andereLijst("USD"), 4));
        EXPECT_EQ(p.voegIn(pad), InvoegResultaat::Uitkomst::Gestopt);
        ASSERT_EQ(p.berichten.getoond.size(), 2u);
        EXPECT_EQ(p.berichten.getoond[1].prompt, "L130 USDL131");
        EXPECT_EQ(p.berichten.getoond[1].stijl, vbYesNo);
        EXPECT_EQ(p.berichten.getoond[1].titel, "L132");
        verwachtOngewijzigd(p.doc);
        EXPECT_TRUE(p.venster.getoond.isEmpty());
    }
    // Differing only in capitals counts as different.
    {
        Proef p;
        p.doc.eigenschappen.valuta = "EUR";
        p.berichten.antwoorden = {vbOK, vbNo};
        EXPECT_EQ(p.voegIn(p.bestand("x.kbxg", proef::lijstVersie(andereLijst("eur"), 4))),
                  InvoegResultaat::Uitkomst::Gestopt);
        EXPECT_EQ(p.doc.aantalRekeningen(), 2);
    }
    // Old layout: asked with "€" before the file is read; No still focuses
    // the grid and runs the due payments.
    {
        Proef p;
        p.doc.eigenschappen.valuta = "EUR";
        p.berichten.antwoorden = {vbNo};
        OudBestand f;
        EXPECT_EQ(p.voegIn(p.bestand("old.kbxg", f.bytes())), InvoegResultaat::Uitkomst::Gestopt);
        ASSERT_EQ(p.berichten.getoond.size(), 1u);
        EXPECT_EQ(p.berichten.getoond[0].prompt, "L130 " + euro + "L131");
        ASSERT_EQ(p.venster.getoond.size(), 1);
        EXPECT_TRUE(p.venster.getoond[0] == focusEnBetalingen());
        p.doc.eigenschappen.valuta = euro;
        verwachtOngewijzigd(p.doc);
    }
}

TEST(LijstInvoegen, RefusalsAndDamagedFilesLeaveTheListAsItWas)
{
    const QByteArray goed = proef::lijstVersie(andereLijst(), 4);
    QByteArray nieuwer = goed;
    nieuwer[13] = 6;
    OudBestand oudNieuwer;
    oudNieuwer.versieSoort = 2;
    const struct {
        const char *naam;
        QByteArray bytes;
        QString prompt;
        bool titelIsPad;
    } gevallen[] = {
        {"JPEG", QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10), "L5", true},
        {"empty", {}, "L5", true},
        {"newer version", nieuwer, "L3", true},
        {"old layout of a newer version", oudNieuwer.bytes(), "L3", true},
        {"cut short in the entries", goed.left(goed.size() - 60), {}, false},
        {"old layout cut short", OudBestand{}.bytes().chopped(3), {}, false},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.naam);
        Proef p;
        p.keuze.antwoorden = {"n", "n", "n"};
        const QString pad = p.bestand("f.kbxg", g.bytes);
        EXPECT_NE(p.voegIn(pad), InvoegResultaat::Uitkomst::Ingevoegd);
        ASSERT_FALSE(p.berichten.getoond.empty());
        const auto &b = p.berichten.getoond.front();
        EXPECT_EQ(b.stijl, vbCritical | vbOKOnly);
        if (g.titelIsPad) {
            EXPECT_EQ(b.prompt, g.prompt);
            EXPECT_EQ(b.titel, pad);
        } else {
            EXPECT_EQ(b.titel, "L23");
            EXPECT_TRUE(b.prompt.contains("damaged") || b.prompt.contains("ends unexpectedly")) << b.prompt.toStdString();
        }
        EXPECT_TRUE(p.keuze.gevraagd.isEmpty());
        verwachtOngewijzigd(p.doc);
    }
    Proef p;
    EXPECT_EQ(p.voegIn(QDir(p.map.path()).filePath("missing.kbxg")), InvoegResultaat::Uitkomst::Geweigerd);
    EXPECT_EQ(p.berichten.getoond.at(0).prompt, "L5");
}

TEST(LijstInvoegen, ProtectedFilesAfterTheirPassword)
{
    struct Vrager : WachtwoordVrager {
        QString getypt;
        int gevraagd = 0;
        bool vraagHet(const Wachtwoord &w, const QString &, bool invoegen) override
        {
            ++gevraagd;
            EXPECT_TRUE(invoegen);
            return !getypt.isEmpty() && WachtwoordKlopt(getypt, w);
        }
    };
    // Current layout: cancelled, nothing happens; the right password inserts.
    {
        Proef p;
        Vrager v;
        const QString pad = p.bestand("pw.kbxg", proef::lijstVersie(andereLijst(), 4, MaakWachtwoordControle("pw")));
        EXPECT_FALSE(VoegInLijstMetWachtwoord(p.omg, pad, v, p.keuze));
        verwachtOngewijzigd(p.doc);
        EXPECT_TRUE(p.venster.getoond.isEmpty());
        v.getypt = "pw";
        EXPECT_TRUE(VoegInLijstMetWachtwoord(p.omg, pad, v, p.keuze));
        EXPECT_EQ(v.gevraagd, 2);
        EXPECT_EQ(p.doc.aantalRekeningen(), 5);
        EXPECT_TRUE(p.doc.eigenschappen.lijstWachtwoord.leeg()); // the open list's own password stays
    }
    // Old layout into a list of another currency: the question comes before
    // the prompt and again after it; the window shows the outcome once, with
    // one run of the due payments.
    {
        Proef p;
        p.doc.eigenschappen.valuta = "EUR";
        Vrager v;
        v.getypt = "oud";
        OudBestand f;
        f.wachtwoord = "oud";
        const QString pad = p.bestand("oldpw.kbxg", f.bytes());
        EXPECT_TRUE(VoegInLijstMetWachtwoord(p.omg, pad, v, p.keuze));
        EXPECT_EQ(p.titels().count("L132"), 2);
        EXPECT_EQ(p.doc.aantalRekeningen(), 4);
        EXPECT_EQ(p.venster.getoond.size(), 1);
        EXPECT_EQ(betalingsRuns(p.venster), 1);
    }
}

TEST(LijstInvoegen, FileMenuInsertCancelledEndsSilently)
{
    Proef p;
    struct GeenVraag : WachtwoordVrager {
        bool vraagHet(const Wachtwoord &, const QString &, bool) override { return false; }
    } vrager;
    KiesEnVoegLijstIn(p.omg, vrager, p.keuze);
    EXPECT_EQ(p.berichten.dialoogTitels, QStringList{"L110"});
    EXPECT_TRUE(p.berichten.getoond.empty());
    verwachtOngewijzigd(p.doc);

    p.berichten.paden = {p.bestand("own.kbxg", proef::lijstVersie(openLijst(), 4))};
    KiesEnVoegLijstIn(p.omg, vrager, p.keuze);
    EXPECT_EQ(p.doc.aantalRekeningen(), 4); // the open list's own file: its entries a second time
}
