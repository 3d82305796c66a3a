/*
 * Builds the text lines and values of the totals panel and computes where the panel goes.
 * CijferRegels calls voegBlokToe once for the whole list and, with a filter active, once more for
 * the shown entries; both runs share the same line logic and differ in the Blok they pass, which
 * says where in the running totals each figure is found.
 */
#include "entry/cijfertjes.h"

#include <array>
#include <cmath>

namespace ab {

namespace {

struct Blok {
    bool alles;
    // Indices into the running totals: income incl. and excl., expenses incl. and excl., then an
    // income and expense pair for each of the three extra columns.
    std::array<int, 10> posities; // positions 1..10 of the block
    qint32 aantal;
};

void voegBlokToe(QVector<CijferRegel> &r, const LijstDocument &doc, const LopendeTotalen &tot,
                 const Taaltabel &taal, const Blok &b)
{
    const SysteemNamen &n = doc.systeemNamen;
    const LijstEigenschappen &e = doc.eigenschappen;
    // Takes a position from 1, not 0. The value is widened to 128 bits so that the sums and
    // differences below cannot overflow before begrensd turns them into a line's amount.
    auto t = [&](int positie) { return __int128(tot.totalen[size_t(b.posities[size_t(positie - 1)])]); };
    auto regel = [&r](const QString &label, __int128 waarde, const QString &onder = QString()) {
        r.push_back({CijferRegel::Waarde, label, onder, begrensd(waarde)});
    };
    const QString dp = QStringLiteral(":");

    r.push_back({CijferRegel::Aantal,
                 taal.L(TaalTekst::AantalBoekingen) + QStringLiteral(": ") + QString::number(b.aantal),
                 {},
                 0});
    if (e.zakelijk) {
        // One non-zero opening balance is enough to show both lines, so the pair stays complete.
        if (b.alles && (e.beginsaldo != 0 || e.beginsaldoExcl != 0)) {
            regel(taal.L(TaalTekst::Beginsaldo) + u' ' + n[naamInclusief] + dp, e.beginsaldo);
            regel(n[naamExclusief] + dp, e.beginsaldoExcl, taal.L(TaalTekst::Beginsaldo));
        }
        regel(n[naamInkomsten] + u' ' + n[naamInclusief] + dp, t(1));
        regel(n[naamExclusief] + dp, t(2), n[naamInkomsten]);
        regel(n[naamBTWKlein] + dp, t(1) - t(2), n[naamInkomsten]);
        regel(n[naamUitgaven] + u' ' + n[naamInclusief] + dp, t(3));
        regel(n[naamExclusief] + dp, t(4), n[naamUitgaven]);
        regel(n[naamBTWKlein] + dp, t(3) - t(4), n[naamUitgaven]);
        regel(taal.L(TaalTekst::Saldo) + u' ' + n[naamInclusief] + dp, t(1) - t(3) + e.beginsaldo);
        regel(n[naamExclusief] + dp, t(2) - t(4) + e.beginsaldoExcl, taal.L(TaalTekst::Saldo));
    } else {
        if (b.alles && e.beginsaldo != 0)
            regel(taal.L(TaalTekst::Beginsaldo) + dp, e.beginsaldo);
        regel(n[naamInkomsten] + dp, t(1));
        regel(n[naamUitgaven] + dp, t(3));
        // With income 50, expenses 20 and an opening balance of 100 this shows 130 over all
        // entries and 30 over the shown ones.
        regel(taal.L(TaalTekst::Saldo) + dp, t(1) - t(3) + (b.alles ? __int128(e.beginsaldo) : 0));
    }
    for (int k = 0; k < 3; ++k) {
        if (!doc.kolommen.kolomBestaat[size_t(kExtraBedrag1 + k)])
            continue;
        const QString &titel = doc.kolommen.kolomTitel[size_t(kExtraBedrag1 + k)];
        // Extra column k has its income at 5, 7 or 9 and its expenses one position further.
        const int i = 5 + 2 * k;
        regel(n[naamInkomsten] + u' ' + titel + dp, t(i));
        regel(n[naamUitgaven] + u' ' + titel + dp, t(i + 1));
        regel(taal.L(TaalTekst::Saldo) + u' ' + titel + dp, t(i) - t(i + 1));
    }
}

} // namespace

QVector<CijferRegel> CijferRegels(const LijstDocument &doc, const LopendeTotalen &t, const Taaltabel &taal,
                                  bool filterActief, qint32 getoondAantal)
{
    QVector<CijferRegel> r;
    r.push_back({CijferRegel::Kop, taal.L(TaalTekst::Totaal) + u':', {}, 0});
    r.push_back({});
    // This index list and the one for the shown entries together use 0 to 19 once each; a change
    // in the layout of the totals must be followed in both.
    voegBlokToe(r, doc, t, taal, {true, {0, 4, 2, 5, 8, 9, 12, 13, 16, 17}, doc.aantalRekeningen()});
    if (filterActief) {
        r.push_back({});
        r.push_back({CijferRegel::Kop, taal.L(TaalTekst::GetoondeBoekingen) + u':', {}, 0});
        r.push_back({});
        voegBlokToe(r, doc, t, taal, {false, {1, 6, 3, 7, 10, 11, 14, 15, 18, 19}, getoondAantal});
    }
    return r;
}

int CijfertjesTop(int P, int C, int B)
{
    double t = double(P) - 240 - C;
    if (B + 120 > t)
        t = B + 120;
    // Comes last, so it wins over the button: with P 2000, C 1500 and B 3000 the top goes from 260
    // to 3120 and then back to 1760.
    if (P - 240 < t)
        t = P - 240;
    return int(std::lround(t));
}

} // namespace ab
