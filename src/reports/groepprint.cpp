#include "reports/groepprint.h"

#include "columns/printkolommen.h"
#include "columns/rijen.h"
#include "reports/printtekst.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace ab {

namespace {

constexpr double rijenTop = 140;    // top of line 0
constexpr double ondermarge = 33;   // a line must start this far above the bottom
constexpr double labelX = 25;       // totals: labels
constexpr double bedragEinde = 245; // totals: amounts end here
constexpr quint32 zwart = RGB(0, 0, 0);

} // namespace

// Only venster is taken over; the list, the grid, the folder string and the message object are
// kept as references and must outlive this object.
GroepPrintout::GroepPrintout(Gegroepeerd &regels, const Grid &GridZooi, GroepPrintVenster venster,
                             const QString &programmaMap, Berichten &berichten)
    : regels_(regels), GridZooi_(GridZooi), venster_(std::move(venster)), programmaMap_(programmaMap),
      berichten_(berichten)
{
}

void GroepPrintout::verbergVenster()
{
    if (venster_.verberg)
        venster_.verberg();
}

void GroepPrintout::toonVensterWeer()
{
    if (venster_.toonWeer)
        venster_.toonWeer();
}

void GroepPrintout::PrintLijst(PrintDoel &doel, const QString &titel, const QString &subtitel, bool groeneTitel,
                               bool staand, bool voorbeeld, qint16 grootteSub, qint16 grootteTekst, qint16 regel)
{
    const Teksten &L = regels_.L();
    try {
        teken(doel, titel, subtitel, groeneTitel, staand, voorbeeld, grootteSub, grootteTekst, regel);
    } catch (const PrintFout &fout) {
        berichten_.MsgBox(fout.tekst(), vbCritical, L(TaalTekst::AfdrukkenFout));
    } catch (const std::exception &fout) {
        berichten_.MsgBox(QString::fromLocal8Bit(fout.what()), vbCritical, L(TaalTekst::AfdrukkenFout));
    }
}

QString GroepPrintout::VervangGroepsnaam(const QString &tekst, int g) const
{
    // An index without a group leaves the placeholder standing, so naamExtended gets valid indexes
    // only.
    if (g < 0 || g >= regels_.aantalGroepen())
        return tekst;
    // The ab:: is needed: inside the class the plain name finds this method, which hides the free
    // function.
    return ab::VervangGroepsnaam(tekst, regels_.L()(TaalTekst::GroepPlaatshouder), regels_.naamExtended(g));
}

void GroepPrintout::BepaalPrintKolommen(PrintDoel &doel)
{
    if (venster_.toonGeselecteerde)
        venster_.toonGeselecteerde();
    const auto &gridKolom = regels_.gridKolom();
    const std::vector<int> codes(gridKolom.begin(), gridKolom.end());
    BerekenPrintKolommen(kolommen_, GridZooi_, doel, codes);

    // Dates and amounts print whole: their columns take the room the texts
    // of every group to be printed need.
    std::vector<std::pair<int, int>> rijen; // group, position in it
    // The same ticks and the same order as in teken, so just the groups that will print count for
    // the widths. Without an aangevinkt callback no group does.
    for (int g = 0; g < regels_.aantalGroepen(); ++g) {
        if (!venster_.aangevinkt || !venster_.aangevinkt(g))
            continue;
        for (int i = 0; i < regels_.groep(g).getGrootte(); ++i)
            rijen.emplace_back(g, i);
    }
    const LijstDocument &doc = regels_.doc();
    VerbreedPrintKolommen(
        kolommen_, codes, int(std::min<size_t>(rijen.size() + 1, size_t(std::numeric_limits<int>::max()))),
        [&](int r, int k) {
            // Row 0 is the heading, taken from the grid; row r is entry r - 1 of the collected
            // pairs. With groups of 3 and 2 entries, row 4 is position 0 of the second group. The
            // grid shows one group at a time, so the entry texts come from the list.
            if (r == 0)
                return GridZooi_.TextMatrix(0, k);
            const auto [g, i] = rijen[size_t(r - 1)];
            return getCelTekst(doc, codes[size_t(k)], regels_.groep(g).getRij(i), regels_.opmaak());
        },
        doel);
}

void GroepPrintout::PrintKop(PrintDoel &doel, const QString &titel, const QString &subtitel, bool groeneTitel,
                             qint16 grootteSub, int g)
{
    QString t = titel, s = subtitel;
    // Only a page of its own belongs to one group; in a running printout the texts stay unchanged
    // and g is not used.
    if (regels_.doc().rapport.groepPerPagina) {
        t = VervangGroepsnaam(titel, g);
        s = VervangGroepsnaam(subtitel, g);
    }
    DrukKop(doel, t, s, groeneTitel, grootteSub, programmaMap_);
}

void GroepPrintout::teken(PrintDoel &doel, const QString &titel, const QString &subtitel, bool groeneTitel,
                          bool staand, bool voorbeeld, qint16 grootteSub, qint16 grootteTekst, qint16 regel)
{
    // A pitch below one point would never fill a page.
    if (regel < 1)
        regel = 1;
    BeginAfdruk(doel, staand, voorbeeld, grootteTekst);
    BepaalPrintKolommen(doel);

    const double H = doel.ScaleHeight();
    const Teksten &L = regels_.L();
    const LijstDocument &doc = regels_.doc();
    const GegroepeerdInstellingen &gr = doc.rapport.gegroepeerd;
    const bool perPagina = doc.rapport.groepPerPagina;

    // The footer: grey, italic, centred; the font name and weight stay.
    auto voettekst = [&] { DrukVoettekst(doel, L(TaalTekst::Voettekst), grootteTekst); };
    // Below the header of a page: the footer in the body font.
    auto onderKop = [&] {
        doel.setFontBold(false);
        voettekst();
    };
    int regelTeller = 0;
    auto regelY = [&](int teller) { return rijenTop + double(regel) * teller; };
    auto past = [&](int teller) { return regelY(teller) + ondermarge < H; };
    // A page break: no header, the next line near the top of the new page.
    auto nieuwePagina = [&] {
        EindePagina(doel, false, voorbeeld);
        voettekst();
        // The whole division keeps the first line on the page: regel 15 gives -9 and a height of
        // 5, regel 14 gives -10 and a height of 0.
        regelTeller = -(int(rijenTop) / regel);
    };

    // The grid can have another number of columns than the model; the smaller count keeps both
    // indexes in range.
    const int cols = std::min<int>(GridZooi_.Cols(), int(kolommen_.printKolomX.size()));
    auto cellen = [&](int rij) {
        const double y = regelY(regelTeller);
        for (int k = 0; k < cols; ++k) {
            const QString cel = GridZooi_.TextMatrix(rij, k);
            const qint16 b = kolommen_.printKolomBreedte[k];
            if (GridZooi_.ColAlignment(k) <= 0) {
                PrintOp(doel, kolommen_.printKolomX[k], y, PasTekstIn(cel, b, doel));
            } else {
                const QString t = PasTekstInLinks(cel, b, doel);
                PrintOp(doel, double(kolommen_.printKolomX[k]) + b - doel.TextWidth(t), y, t);
            }
        }
    };
    // A total's amount ends where the column it adds up ends; without that
    // column among the printed ones, at the block's own edge.
    auto totaalRegel = [&](int teller, const QString &label, Bedrag bedrag, int soort) {
        const double y = regelY(teller);
        PrintOp(doel, labelX, y, label);
        const QString b = FormatBedrag(bedrag, false, regels_.opmaak());
        const int k = regels_.TotaalKolom(soort);
        const double einde = k >= 0 && k < cols ? double(kolommen_.printKolomX[k]) + kolommen_.printKolomBreedte[k]
                                                : bedragEinde;
        PrintOp(doel, einde - doel.TextWidth(b), y, b);
    };

    if (!perPagina) {
        PrintKop(doel, titel, subtitel, groeneTitel, grootteSub, 0);
        onderKop();
        regelTeller = -3;
    }

    bool eerste = true;
    for (int g = 0; g < regels_.aantalGroepen(); ++g) {
        if (!venster_.aangevinkt || !venster_.aangevinkt(g))
            continue;
        if (perPagina) {
            // The page of the previous group is closed here and the last one after the loop, so no
            // empty page comes first.
            if (!eerste)
                EindePagina(doel, false, voorbeeld);
            PrintKop(doel, titel, subtitel, groeneTitel, grootteSub, g);
            onderKop();
            regelTeller = -3;
        } else {
            if (!past(regelTeller + 5))
                nieuwePagina();
            doel.SetBkMode(achtergrondTransparant);
            doel.setForeColor(zwart);
            doel.setFontBold(true);
            doel.setFontItalic(false);
            doel.setFontSize(1.5 * grootteTekst);
            PrintOp(doel, kolommen_.printKolomX.value(0, 10), regelY(regelTeller), regels_.naamExtended(g));
            doel.setFontSize(grootteTekst);
            regelTeller += 2;
        }
        eerste = false;

        doel.setForeColor(zwart);
        doel.setFontBold(true);
        doel.setFontItalic(false);
        // From here the grid is to hold group g; cellen and Rows below read it.
        if (venster_.kiesGroep)
            venster_.kiesGroep(g);

        // The heading row.
        doel.SetBkMode(achtergrondTransparant);
        cellen(0);
        regelTeller += 2;
        doel.SetBkMode(achtergrondDekkend);
        doel.setFontBold(false);

        // The entries, without the total lines the window adds below them.
        const int rijen = GridZooi_.Rows();
        if (rijen >= 2) {
            int laatste = rijen - 1;
            // The window's own total lines are left out, since the totals are drawn below from the
            // group itself. Of 20 rows the last one printed is 14 for categorie 2 and 16
            // otherwise. A result below 1 prints no entry.
            if (gr.chkOnderaanLijst == 1)
                laatste = rijen - (gr.categorie == 2 ? 6 : 4);
            for (int i = 1; i <= laatste; ++i) {
                ++regelTeller;
                // A break resets the counter after it was raised, so this entry takes the first
                // line of the new page.
                if (!past(regelTeller))
                    nieuwePagina();
                cellen(i);
            }
        }

        if (gr.chkOnderaanLijst == 1) {
            const clsGroep &groep = regels_.groep(g);
            regelTeller += 2;
            doel.setFontBold(true);
            const int w = gr.watBTW;
            if (gr.categorie == 2) {
                // Asks for the third line too, so income, expenses and balance stay on one page.
                if (!past(regelTeller + 2))
                    nieuwePagina();
                totaalRegel(regelTeller, KolomKop(doc, L, w, 0), groep.getInkomsten(), 0);
                ++regelTeller;
                totaalRegel(regelTeller, KolomKop(doc, L, w, 1), groep.getUitgaven(), 1);
                ++regelTeller;
                totaalRegel(regelTeller, KolomKop(doc, L, w, 2), groep.getTotaal(false), 2);
            } else {
                if (!past(regelTeller))
                    nieuwePagina();
                totaalRegel(regelTeller, KolomKop(doc, L, w, gr.categorie), groep.getTotaal(true), gr.categorie);
            }
            doel.setFontBold(false);
        }
        regelTeller += 3;
    }

    EindePagina(doel, true, voorbeeld);
}

} // namespace ab
