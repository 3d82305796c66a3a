#include "model/invoegen.h"

#include "model/opnemer.h"

#include <gtest/gtest.h>

using namespace ab;

namespace {

const Taaltabel taal = proefTaal();

// A column model with these extra columns shown after five fixed ones.
KolomModel kolommenMet(std::initializer_list<int> codes)
{
    KolomModel k;
    k.aantalKolommen = 5;
    for (int c = 0; c < 6; ++c) {
        k.kolomBestaat[size_t(c)] = true;
        k.kolomPositie[size_t(c)] = qint16(c == 5 ? 4 : c);
        k.kolomBreedte[size_t(c)] = 1500;
    }
    for (int code : codes) {
        k.kolomBestaat[size_t(code)] = true;
        k.kolomPositie[size_t(code)] = k.aantalKolommen++;
        k.kolomTitel[size_t(code)] = QStringLiteral("col%1").arg(code);
        k.kolomBreedte[size_t(code)] = 1200;
    }
    k.kolomRuimte = 9000;
    return k;
}

} // namespace

TEST(InvoegenExtra, OffersFreeColumnsOfTheKindOnlyAndStacksThem)
{
    struct Geval {
        const char *naam;
        std::initializer_list<int> bestaat;
        std::initializer_list<int> bezet;
        int soort;
        bool nieuw;             // new-column button enabled (and focused)
        std::array<int, 3> top; // per existing-column button; -1 hidden
        int hoogte;
    };
    const Geval gevallen[] = {
        {"no column of the kind", {kExtraLijst1, kExtraTekst1}, {}, kExtraBedrag1, true, {-1, -1, -1}, 1920},
        {"all three taken", {10, 11, 12}, {10, 11, 12}, kExtraBedrag1, false, {-1, -1, -1}, 1920},
        {"10 taken, 11 free", {10, 11}, {10}, kExtraBedrag1, true, {-1, 1920, -1}, 2400},
        {"all three free", {16, 17, 18}, {}, kExtraTekst1, false, {1920, 2400, 2880}, 3360},
        {"13 and 15", {13, 15}, {}, kExtraLijst1, true, {1920, -1, 2400}, 2880},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        InvoegRouting r;
        r.kolommen = kolommenMet(g.bestaat);
        for (int c : g.bezet)
            r.invoegKolomBezet[size_t(c)] = true;
        InvoegenExtra keuze(r, taal);
        keuze.invoegExtraKeuze = 12;
        keuze.stelVraag("Km", g.soort);
        EXPECT_EQ(keuze.invoegExtraKeuze, -1); // closing without a choice: ignore
        EXPECT_EQ(keuze.nieuweKolomMogelijk(), g.nieuw);
        EXPECT_EQ(keuze.focusOpNieuweKolom(), g.nieuw);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(keuze.bestaandeKolomTop(k), g.top[size_t(k)]) << k;
        EXPECT_EQ(keuze.hoogte(), g.hoogte);
    }
}

TEST(InvoegenExtra, TextsAndAnswers)
{
    InvoegRouting r;
    r.kolommen = kolommenMet({kExtraBedrag1, kExtraBedrag3});
    InvoegenExtra keuze(r, taal);
    keuze.stelVraag("Km", kExtraBedrag1);
    EXPECT_EQ(keuze.uitleg(), "L92 Km (L302)\r\nL93");
    EXPECT_EQ(keuze.bestaandeKolomTekst(2), "L96 \"col12\"");
    keuze.kiesBestaandeKolom(2);
    EXPECT_EQ(keuze.invoegExtraKeuze, kExtraBedrag3);
    keuze.kiesBestaandeKolom(1); // hidden: no answer of it
    EXPECT_EQ(keuze.invoegExtraKeuze, kExtraBedrag3);
    keuze.negeer();
    EXPECT_EQ(keuze.invoegExtraKeuze, -1);

    // Codes 10 and 12 exist: the new column is 11, shown at the right end.
    keuze.kiesNieuweKolom();
    EXPECT_EQ(keuze.invoegExtraKeuze, kExtraBedrag2);
    const KolomModel &k = r.kolommen;
    EXPECT_TRUE(k.kolomBestaat[kExtraBedrag2]);
    EXPECT_EQ(k.kolomPositie[kExtraBedrag2], 7);
    EXPECT_EQ(k.aantalKolommen, 8);
    EXPECT_EQ(k.kolomTitel[kExtraBedrag2], "Km");
    ASSERT_EQ(r.nieuweKolommen.size(), 1);
    EXPECT_EQ(r.nieuweKolommen[0], (std::pair<int, QString>{kExtraBedrag2, "Km"}));
    // Widths: the new one 119 pixels, then every shown column times
    // 9000 / (1785 + 9000), to the nearest twip; the reference width stays.
    EXPECT_EQ(k.kolomBreedte[kExtraBedrag2], 1490); // 1785 x 9000 / 10785 = 1489.57
    EXPECT_EQ(k.kolomBreedte[kDatum], 1252);        // 1500 x 9000 / 10785 = 1251.74
    EXPECT_EQ(k.kolomBreedte[kExtraBedrag1], 1001); // 1200 x 9000 / 10785 = 1001.39
    EXPECT_EQ(k.kolomRuimte, 9000);
    EXPECT_EQ(keuze.uitleg().count("L302"), 1);
    keuze.stelVraag("More", kExtraTekst1);
    EXPECT_EQ(keuze.uitleg(), "L92 More (L304)\r\nL93");

    // Every amount column now exists: no new one can be made.
    keuze.stelVraag("Again", kExtraBedrag1);
    EXPECT_FALSE(keuze.nieuweKolomMogelijk());
    keuze.kiesNieuweKolom();
    EXPECT_EQ(keuze.invoegExtraKeuze, -1);
    EXPECT_EQ(r.nieuweKolommen.size(), 1);

    r.invoegKolomBezet[kExtraBedrag2] = true;
    EXPECT_EQ(LegeKolommenTekst(r, taal), "\r\ncol10 (L302)\r\ncol12 (L302)");
}

TEST(VoegLijstSamen, EntriesTemplatesAndExtraValuesFollowTheRouting)
{
    // The open list: two entries, amount column 10 and list column 14.
    LijstDocument doc;
    doc.kolommen = kolommenMet({kExtraBedrag1, kExtraLijst2});
    doc.eigenschappen.zakelijk = true;
    for (int i = 0; i < 2; ++i) {
        Rekening r;
        r.rekBedrag = 100 + i;
        r.rekBedragExcl = 80 + i;
        doc.voegRekeningToe(r);
        doc.extraBedragPlek(0, i) = 7;
    }
    doc.extraLijstPlek(1, 0) = "open";
    doc.regelmatig.append(RegelmatigeBetaling{});
    doc.filter.filterExtraLijst[2] = "left over"; // a criterion for a column that does not exist

    // The inserted standard list: three entries; amount columns 10 and 11,
    // list column 13, text column 18; one template.
    LijstDocument in;
    in.kolommen = kolommenMet({kExtraBedrag1, kExtraBedrag2, kExtraLijst1, kExtraTekst3});
    for (int i = 0; i < 3; ++i) {
        Rekening r;
        r.rekBedrag = 1000 * (i + 1);
        r.rekBedragExcl = 0;
        r.rekOmschrijving = QStringLiteral("in %1").arg(i);
        in.voegRekeningToe(r);
        in.extraBedragPlek(0, i) = 10 + i;
        in.extraBedragPlek(1, i) = 20 + i;
        in.extraLijstPlek(0, i) = QStringLiteral("v%1").arg(i);
        in.extraTekstPlek(2, i) = QStringLiteral("t%1").arg(i);
    }
    RegelmatigeBetaling t;
    t.regNaam = "rent";
    t.regExtraBedrag = {1, 2, 3};
    t.regExtraLijst = {"a", "b", "c"};
    t.regExtraTekst = {"x", "y", "z"};
    in.regelmatig.append(t);

    // File amount 1 ignored, amount 2 into the open list's 10, list 1 into a
    // new list column (13, the lowest free one), text 3 ignored.
    InvoegRouting routing;
    routing.kolommen = doc.kolommen;
    InvoegenExtra keuze(routing, taal);
    routing.doel[1] = kExtraBedrag1;
    routing.invoegKolomBezet[kExtraBedrag1] = true;
    keuze.stelVraag("List", kExtraLijst1);
    keuze.kiesNieuweKolom();
    ASSERT_EQ(keuze.invoegExtraKeuze, kExtraLijst1);
    routing.doel[3] = kExtraLijst1;
    doc.filter.filterExtraLijst[0] = "stale"; // the new list column starts without a criterion

    // Copies sharing the data of either list are not touched.
    const LijstDocument openKopie = doc;
    const LijstDocument inKopie = in;
    VoegLijstSamen(doc, std::move(in), routing);
    EXPECT_EQ(openKopie.aantalRekeningen(), 2);
    EXPECT_EQ(openKopie.extraLijst(1, 0), "open");
    EXPECT_EQ(inKopie.rekeningen[0].rekOmschrijving, "in 0");
    EXPECT_EQ(inKopie.extraLijst(0, 2), "v2");

    ASSERT_EQ(doc.aantalRekeningen(), 5);
    EXPECT_EQ(doc.rekeningen[1].rekBedragExcl, 81); // the open list's own stay
    for (int i = 0; i < 3; ++i) {
        const RekeningVelden &r = doc.rekeningen[2 + i];
        EXPECT_EQ(r.rekOmschrijving, QStringLiteral("in %1").arg(i));
        EXPECT_EQ(r.rekBedragExcl, r.rekBedrag); // a standard list's entries: no VAT
        EXPECT_EQ(doc.extraBedrag(0, 2 + i), 20 + i);
        EXPECT_EQ(doc.extraLijst(0, 2 + i), QStringLiteral("v%1").arg(i));
        EXPECT_EQ(doc.extraLijst(1, 2 + i), ""); // the open list's column 14 gets nothing
    }
    EXPECT_EQ(doc.extraBedrag(0, 1), 7);
    EXPECT_EQ(doc.extraLijst(0, 0), ""); // the new column is empty for the entries already there
    EXPECT_EQ(doc.extraLijst(1, 0), "open");
    for (int k = 0; k < 3; ++k) {
        const auto lengte = [&](int code) { return doc.kolommen.kolomBestaat[size_t(code)] ? 5 : 0; };
        EXPECT_EQ(doc.rekExtraBedrag[size_t(k)].size(), lengte(kExtraBedrag1 + k)) << k;
        EXPECT_EQ(doc.rekExtraLijst[size_t(k)].size(), lengte(kExtraLijst1 + k)) << k;
        EXPECT_EQ(doc.rekExtraTekst[size_t(k)].size(), lengte(kExtraTekst1 + k)) << k;
    }
    EXPECT_TRUE(doc.kolommen.kolomBestaat[kExtraLijst1]);
    EXPECT_EQ(doc.kolommen.kolomTitel[kExtraLijst1], "List");
    EXPECT_EQ(doc.filter.filterExtraLijst[0], doc.filter.filterAlles);
    EXPECT_EQ(doc.filter.filterExtraLijst[2], "left over");

    ASSERT_EQ(doc.aantalRegelmatig(), 2);
    const RegelmatigeBetaling &m = doc.regelmatig[1];
    EXPECT_EQ(m.regNaam, "rent");
    EXPECT_EQ(m.regExtraBedrag, (std::array<Bedrag, 3>{2, 0, 0}));
    EXPECT_EQ(m.regExtraLijst, (std::array<QString, 3>{"a", "", ""}));
    EXPECT_EQ(m.regExtraTekst, (std::array<QString, 3>{"", "", ""}));
}
