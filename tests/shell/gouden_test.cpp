// Files made once by the program and kept in tests/data: a list file of each
// version the program writes (4, and 5 for a list in order of entry) and a
// settings file. Each is read and checked against the values it was made
// from, and written again byte for byte, so a change of the format that
// changes writer and reader alike cannot go unnoticed.
//
// To make them again after a deliberate change of a format, run the tests
// with AB_GOUDEN_MAKEN=1 and check the new files in.
#include "model/lijsthulp.h"
#include "shell/instellingen.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace ab;
using namespace ab::lijsthulp;

namespace {

constexpr qint32 vulling = 1234;

QString gouden(const char *naam) { return QStringLiteral(AB_TEST_DATA "/") + QLatin1String(naam); }

bool maken() { return qEnvironmentVariableIsSet("AB_GOUDEN_MAKEN"); }

QByteArray leesGouden(const char *naam)
{
    QFile f(gouden(naam));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << naam;
    return f.readAll();
}

void maakGouden(const char *naam, const QByteArray &bytes)
{
    QFile f(gouden(naam));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << naam;
    f.write(bytes);
}

// The list the list files were made from: a business list with extra columns,
// a template and report settings; version 5 only differs in its sort item.
LijstDocument goudenLijst(bool inVolgorde)
{
    LijstDocument doc = volleLijst();
    doc.eigenschappen.valuta = QStringLiteral("EUR");
    doc.sorteer.sorteerItem = inVolgorde ? 16 : 3;
    return doc;
}

} // namespace

TEST(GoudenBestanden, ListFilesOfVersionFourAndFive)
{
    struct Geval { const char *naam; bool inVolgorde; int versie; };
    for (const Geval &g : {Geval{"lijst-v4.kbxg", false, 4}, Geval{"lijst-v5.kbxg", true, 5}}) {
        SCOPED_TRACE(g.naam);
        if (maken()) {
            maakGouden(g.naam, LijstNaarBytes(goudenLijst(g.inVolgorde), taal, opslagDatum, vulling));
            continue;
        }
        const QByteArray bytes = leesGouden(g.naam);
        ASSERT_GT(bytes.size(), 14);
        EXPECT_EQ(int(bytes[13]), g.versie);

        const GelezenLijst gelezen = lees(bytes);
        ASSERT_EQ(gelezen.soort, GelezenLijst::Soort::Lijst);
        EXPECT_EQ(gelezen.versie, g.versie);
        EXPECT_EQ(gelezen.opslagDatum, 45300);
        const LijstDocument &d = gelezen.doc;
        EXPECT_EQ(d.eigenschappen.lijstBeschrijving, "Household");
        EXPECT_EQ(d.eigenschappen.valuta, "EUR");
        EXPECT_TRUE(d.eigenschappen.zakelijk);
        EXPECT_EQ(d.eigenschappen.beginsaldo, 123456789);
        EXPECT_EQ(d.eigenschappen.beginsaldoExcl, -5);
        EXPECT_EQ(d.systeemNamen[naamBTW], "Tax");
        EXPECT_EQ(d.sorteer.sorteerItem, g.inVolgorde ? 16 : 3);
        EXPECT_FALSE(d.sorteer.oplopend);
        ASSERT_EQ(d.aantalRekeningen(), 4);
        EXPECT_EQ(d.rekeningen[0].rekDatum, 45000.5);
        EXPECT_EQ(d.rekeningen[0].rekSubcategorie, "Rent");
        EXPECT_EQ(d.rekeningen[0].rekBedrag, 7500000);
        EXPECT_EQ(d.rekeningen[0].rekBedragExcl, 6198347);
        EXPECT_EQ(d.rekeningen[1].rekOmschrijving, QStringLiteral("Firm \u00e9\u20ac"));
        EXPECT_EQ(d.rekeningen[2].rekSubcategorie, "rent");
        EXPECT_EQ(d.extraBedrag(0, 3), 150);
        EXPECT_EQ(d.extraLijst(0, 1), "Car");
        EXPECT_EQ(d.extraTekst(1, 2), "text 2");
        EXPECT_EQ(d.extraTekst(0, 2), ""); // its column does not exist
        EXPECT_EQ(d.kolommen.kolomTitel[kExtraLijst3], "Extra 2");
        EXPECT_EQ(d.kolommen.kolomRuimte, 12345);
        EXPECT_EQ(d.filter.filterSubcategorie, "Rent");
        EXPECT_EQ(d.filter.filterPercentage, 210000);
        ASSERT_EQ(d.aantalRegelmatig(), 2);
        EXPECT_EQ(d.regelmatig[0].regNaam, "Insurance");
        EXPECT_EQ(d.regelmatig[0].regIntervalNr, 99);
        EXPECT_EQ(d.rapport.gegroepeerd.periode, 3);
        EXPECT_FALSE(d.rapport.groepPerPagina);
        EXPECT_EQ(gelezen.lijsten.subcategorieen, (QStringList{"", "Rent", "rent", "salary"}));

        // The writer gives the same bytes for what the reader made of them.
        EXPECT_EQ(LijstNaarBytes(d, taal, gelezen.opslagDatum, vulling), bytes);
    }
}

TEST(GoudenBestanden, SettingsFile)
{
    if (maken()) {
        Instellingen ins;
        ins.toonIntro = false;
        ins.datumFormaat = 2;
        ins.kleurSchema = QStringLiteral("Night");
        ins.standaardValuta = QStringLiteral("\u20ac");
        ins.standaardZakelijk = true;
        ins.recentBestand = {"/home/a/Huis.kbxg", "/home/a/huis.kbxg", "", "", ""};
        ins.recentNaam = {"Home", "home", "", "", ""};
        ins.slotStand = 1;
        ins.csvDatumFormaat = QStringLiteral("yyyy-mm-dd");
        ins.bedragItem = 3;
        ins.nummeringItem = 2;
        ins.vensterLinks = 1500;
        ins.vensterBoven = 750.5f;
        ins.vensterBreedte = 12000;
        ins.vensterHoogte = 9000;
        ins.vensterStand = 2;
        maakGouden("zooi.cfg", schrijfInstellingenBytes(ins));
        return;
    }
    const QByteArray bytes = leesGouden("zooi.cfg");
    Instellingen ins;
    ASSERT_TRUE(leesInstellingenBytes(bytes, taal, ins));
    EXPECT_FALSE(ins.toonIntro);
    EXPECT_EQ(ins.datumFormaat, 2);
    EXPECT_EQ(ins.kleurSchema, "Night");
    EXPECT_EQ(ins.standaardValuta, QStringLiteral("\u20ac"));
    EXPECT_TRUE(ins.standaardZakelijk);
    EXPECT_EQ(ins.recentBestand[0], "/home/a/Huis.kbxg");
    EXPECT_EQ(ins.recentBestand[1], "/home/a/huis.kbxg");
    EXPECT_EQ(ins.recentNaam[1], "home");
    EXPECT_TRUE(ins.recentBestand[2].isEmpty());
    EXPECT_EQ(ins.slotStand, 1);
    EXPECT_EQ(ins.csvDatumFormaat, "yyyy-mm-dd");
    EXPECT_EQ(ins.bedragItem, 3);
    EXPECT_EQ(ins.nummeringItem, 2);
    EXPECT_TRUE(ins.plaatsingGelezen);
    EXPECT_EQ(ins.vensterLinks, 1500.0f);
    EXPECT_EQ(ins.vensterBoven, 750.5f);
    EXPECT_EQ(ins.vensterBreedte, 12000.0f);
    EXPECT_EQ(ins.vensterHoogte, 9000.0f);
    EXPECT_EQ(ins.vensterStand, std::optional<qint16>(2));

    EXPECT_EQ(schrijfInstellingenBytes(ins), bytes);
}
