// File > Insert in the main window: the file dialog, the extra-column choice
// dialog driven as a user would, and the due payments after the insert.
#include "shell/frmmain.h"
#include "support/vensterkind.h"
#include "support/hoofdvelden.h"

#include "columns/kolommen.h"
#include "model/lijstbestand.h"
#include "model/nieuwelijst.h"
#include "platform/grid.h"
#include "recurring/regelmatig.h"
#include "shell/frminvoegenextra.h"
#include "support/modaal.h"
#include "support/gescripte_berichten.h"
#include "support/schemaplaatjes.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>

using namespace ab;

namespace {

struct Programma {
    Programma()
    {
        const QDir bin(QStringLiteral(AB_BIN_DIR));
        QFile::copy(bin.filePath(QStringLiteral("lang0.dat")), QDir(programma.path()).filePath("lang0.dat"));
        kopieerSchemaPlaatjes(programma.path());
    }
    QTemporaryDir programma, lijsten;
};

} // namespace

TEST(FileInsert, InsertsAListThroughTheMenuWithItsColumnAndPayments)
{
    Programma p;
    const QDateTime nu(QDate(2024, 6, 1), QTime(9, 0));
    GescripteBerichten berichten;
    StartOpties opties;
    opties.programmaMap = p.programma.path();
    opties.registreren = false;
    Form1 v(opties, &berichten);
    v.zetKlok([&] { return nu; });
    v.Form_Load();
    const proef::HoofdVelden hv(v);
    ProgrammaStaat &s = v.staat();
    LijstDocument &doc = s.lijst;
    const qint32 voor = doc.aantalRekeningen();

    // Another list: two entries, an extra amount column "Hours", a template due in May.
    const QString pad = QDir(p.lijsten.path()).filePath("other.kbxg");
    {
        LijstDocument ander;
        bool zakelijk = false;
        QString valuta;
        nieuweLijst(ander, 0, "Other", doc.eigenschappen.valuta, {}, 0, 0, zakelijk, valuta, s.taal);
        ander.rekeningen.clear();
        Rekening r;
        r.rekDatum = uitQDate(QDate(2024, 1, 2));
        r.rekBedrag = 50 * bedragEenheid;
        r.rekOmschrijving = "first & <b>second</b>";
        ander.voegRekeningToe(r);
        ander.voegRekeningToe(r);
        ander.zetKolomBestaat(kExtraBedrag1, true);
        ander.kolommen.kolomPositie[kExtraBedrag1] = ander.kolommen.aantalKolommen++;
        ander.kolommen.kolomTitel[kExtraBedrag1] = "Hours & <i>minutes</i>";
        ander.extraBedragPlek(0, 0) = 8 * bedragEenheid;
        RegelmatigToevoegen(ander, s.taal, QDateTime(QDate(2024, 5, 15), QTime(8, 0)));
        ander.regelmatig[0].regNaam = "Lease";
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(LijstNaarBytes(ander, s.taal, 45000, 0));
    }

    // Cancel in the file dialog ends the command silently (the toolbar's button).
    ASSERT_TRUE(hv.MMinvoeg->isEnabled());
    ASSERT_TRUE(hv.Toolbar1Knop[3]->isEnabled());
    hv.Toolbar1Knop[3]->trigger();
    EXPECT_EQ(berichten.dialoogTitels, QStringList{s.L(TaalTekst::InvoegenTitel)});
    EXPECT_TRUE(berichten.getoond.empty());
    EXPECT_EQ(doc.aantalRekeningen(), voor);

    // The file chosen; the choice dialog asks about "Hours"; a new column.
    berichten.paden = {pad};
    QString uitleg;
    bool nieuwAan = false, bestaandZichtbaar = true;
    Modaal m([&] {
        auto *d = v.findChild<frmInvoegenExtra *>("frmInvoegenExtra");
        ASSERT_TRUE(d && d->isVisible());
        uitleg = proef::kind<QLabel>(d, "lblUitleg")->text();
        nieuwAan = proef::kind<QPushButton>(d, "cmdNieuweKolom")->isEnabled();
        for (QPushButton *b : proef::kinderen<QPushButton, 3>(d, "cmdBestaandeKolom"))
            bestaandZichtbaar = bestaandZichtbaar && b->isVisible();
        proef::kind<QPushButton>(d, "cmdNieuweKolom")->click();
    });
    hv.MMinvoeg->trigger();

    EXPECT_EQ(uitleg,
              s.L(TaalTekst::ExtraKolomInleiding) + " Hours & <i>minutes</i> (" + s.L(TaalTekst::SoortBedrag) + ")\r\n"
                  + s.L(TaalTekst::ExtraKolomVraag));
    EXPECT_TRUE(nieuwAan);
    EXPECT_FALSE(bestaandZichtbaar);
    // Two inserted entries and the May payment of the inserted template.
    ASSERT_EQ(doc.aantalRekeningen(), voor + 3);
    EXPECT_EQ(doc.rekeningen[voor].rekOmschrijving, "first & <b>second</b>");
    EXPECT_TRUE(doc.kolommen.kolomBestaat[kExtraBedrag1]);
    EXPECT_EQ(doc.extraBedrag(0, voor), 8 * bedragEenheid);
    EXPECT_EQ(doc.extraBedrag(0, voor + 2), 0);
    EXPECT_EQ(doc.regelmatig.back().regDatum, uitQDate(QDate(2024, 6, 15)));
    EXPECT_TRUE(doc.eigenschappen.lijstGewijzigd);
    // The grid shows them, with the new column's heading.
    EXPECT_EQ(hv.Lijst->Rows(), 1 + doc.aantalRekeningen());
    const int kolom = gridKolom(doc.kolommen, kExtraBedrag1);
    ASSERT_GE(kolom, 0);
    EXPECT_EQ(hv.Lijst->TextMatrix(0, kolom), getKolomKop(doc, kExtraBedrag1));
    // The template notice, then the due-payment run's message.
    QStringList titels;
    for (const auto &b : berichten.getoond)
        titels << b.titel;
    EXPECT_EQ(titels, (QStringList{s.L(TaalTekst::RegelmatigTitel), s.L(TaalTekst::RegelmatigTitel)}));
    EXPECT_TRUE(berichten.getoond.back().prompt.startsWith(s.L(TaalTekst::BetalingIngevoegd)));

    // Again, the dialog closed without a choice: the column is ignored and
    // the open list's "Hours" is named as getting nothing.
    berichten.getoond.clear();
    berichten.paden = {pad};
    Modaal sluit([&] {
        auto *d = v.findChild<frmInvoegenExtra *>("frmInvoegenExtra");
        ASSERT_TRUE(d && d->isVisible());
        EXPECT_TRUE(proef::kind<QPushButton>(d, "cmdBestaandeKolom0")->isVisible());
        d->reject();
    });
    hv.MMinvoeg->trigger();
    EXPECT_EQ(doc.aantalRekeningen(), voor + 6); // the template came again, with its payment
    EXPECT_EQ(doc.extraBedrag(0, voor + 3), 0);
    ASSERT_GE(berichten.getoond.size(), 2u);
    EXPECT_EQ(berichten.getoond[1].titel, s.L(TaalTekst::LegeKolommenTitel));
    EXPECT_TRUE(berichten.getoond[1].prompt.endsWith("Hours & <i>minutes</i> (" + s.L(TaalTekst::SoortBedrag) + ")"));
}
