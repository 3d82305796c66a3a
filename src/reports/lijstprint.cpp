/*
 * Prints the shown rows of the list page after page and closes with a block of totals, all in one
 * pass through teken, which PrintLijst wraps to turn errors into a message. The columns are
 * measured on the print target after BeginAfdruk, then headings, rows and totals are drawn from
 * those widths. One line counter places both rows and totals, and a page break sets it back.
 * TelPrintTotalen supplies the sums, and BlokHoogte must reserve at least as many lines as teken
 * writes for them, because the block is checked for room only once.
 */
#include "reports/lijstprint.h"

#include "columns/filter.h"
#include "columns/printkolommen.h"
#include "entry/totalen.h"
#include "reports/printtekst.h"

#include <algorithm>
#include <vector>

namespace ab {

namespace {

// Line n starts at rijenTop + n * regel. Later pages carry no headings, so there n starts below
// zero to use the space above this point.
constexpr double rijenTop = 140;   // top of line 0
constexpr double kopTop = 120;     // column headings
constexpr double ondermarge = 33;  // a line must start this far above the bottom
constexpr double labelX = 25;      // totals block: labels
constexpr double bedragEinde = 245; // totals block: amounts end here
constexpr double totaalAfstand = 10; // totals block: the least room between a label and its amount

// One line's cells (tekst(n) the text of column n, or the headings):
// left-aligned columns start at their x, the others end at their right edge,
// each cut to its width.
template <typename Tekst>
void tekenCellen(PrintDoel &doel, const LijstRijen &rijen, const KolomModel &k, Tekst &&tekst, double y)
{
    // Columns beyond the computed print positions are not drawn. The widths are read with the same
    // index, so printKolomBreedte must be at least as long as printKolomX.
    const int cols = std::min<int>(rijen.Kolommen(), int(k.printKolomX.size()));
    for (int n = 0; n < cols; ++n) {
        const QString cel = tekst(n);
        const qint16 b = k.printKolomBreedte[n];
        if (rijen.Uitlijning(n) == 0) {
            PrintOp(doel, k.printKolomX[n], y, PasTekstIn(cel, b, doel));
        } else {
            const QString t = PasTekstInLinks(cel, b, doel);
            // The text is measured after it has been cut, so that it ends exactly at the right
            // edge: with x 100, width 60 and a text 45 wide it starts at 115.
            PrintOp(doel, double(k.printKolomX[n]) + b - doel.TextWidth(t), y, t);
        }
    }
}

} // namespace

// Adds up in 128 bits, so that a long list of large amounts cannot overflow. Slots 3 to 6 stay
// zero in a list that is not zakelijk, and so do the slots of an extra amount whose column does
// not exist.
PrintTotalen TelPrintTotalen(const LijstRijen &rijen)
{
    const LijstDocument &doc = rijen.doc();
    PrintTotalen t{};
    const bool zakelijk = doc.eigenschappen.zakelijk;
    std::array<bool, 3> extra{};
    for (int k = 0; k < 3; ++k)
        extra[size_t(k)] = doc.kolommen.kolomBestaat[size_t(kExtraBedrag1 + k)];
    rijen.voorRijen(1, rijen.Rijen(), [&](qsizetype, qint32 e) {
        // A row without a valid entry adds nothing to the sums, though teken still draws it.
        if (e < 0 || e >= doc.aantalRekeningen())
            return;
        const RekeningVelden &rek = doc.rekeningen[e];
        // uit picks the slot: income goes to 1, 3, 4 and 7, expenses to 2, 5, 6 and 8. The second
        // extra amount (k = 1) of an expense lands in 7 + 2 + 1 = 10.
        const int uit = IsUitgave(doc.rekeningen.categorie(e)) ? 1 : 0;
        t[size_t(1 + uit)] += rek.rekBedrag;
        if (zakelijk) {
            t[size_t(3 + 2 * uit)] += rek.rekBedragExcl;
            // VAT is the difference of the two amounts, widened before the subtraction so that it
            // cannot overflow.
            t[size_t(4 + 2 * uit)] += __int128(rek.rekBedrag) - rek.rekBedragExcl;
        }
        for (int k = 0; k < 3; ++k) {
            if (extra[size_t(k)])
                t[size_t(7 + 2 * k + uit)] += doc.extraBedrag(k, e);
        }
    });
    return t;
}

// Counts the blank lines between the groups too, but not the one after the last. It has to follow
// the branches in teken: a line added there needs room here, or the block can run off the page.
int BlokHoogte(const LijstDocument &doc, bool gefilterd)
{
    const int cat = doc.filter.filterCategorie;
    const auto &e = doc.eigenschappen;
    int h;
    if (e.zakelijk) {
        // With both sides shown: three lines and a blank for income, the same for expenses, then
        // two balance lines, together 10. A filter on one side leaves only its three lines.
        if (gefilterd)
            h = cat == 2 ? 10 : 3;
        else
            h = e.beginsaldo == 0 && e.beginsaldoExcl == 0 ? 10 : 12;
    } else {
        if (gefilterd)
            h = cat == 2 ? 3 : 1;
        else
            h = e.beginsaldo != 0 ? 4 : 3;
    }
    // Income, expenses, balance and a blank line make 4. A business list without opening balance
    // and with one extra amount thus reserves 14.
    for (int k = kExtraBedrag1; k <= kExtraBedrag3; ++k) {
        if (doc.kolommen.kolomBestaat[size_t(k)])
            h += gefilterd && cat != 2 ? 2 : 4;
    }
    return h;
}

// Apart from rijNummer the arguments are kept as references, so the objects behind them, the
// programmaMap string included, must outlive this printout.
LijstPrintout::LijstPrintout(LijstDocument &doc, const Grid &Lijst, const Taaltabel &taal, const Opmaak &opmaak,
                             const QString &programmaMap, Berichten &berichten, std::function<bool()> rijNummer)
    : doc_(doc), Lijst_(Lijst), taal_(taal), opmaak_(opmaak), programmaMap_(programmaMap), berichten_(berichten),
      rijNummer_(std::move(rijNummer))
{
}

void LijstPrintout::PrintLijst(PrintDoel &doel, const QString &titel, const QString &subtitel, bool groeneTitel,
                               bool staand, bool voorbeeld, qint16 grootteSub, qint16 grootteTekst, qint16 regel)
{
    // Neither kind of error is passed on, so the caller cannot tell from this call that the
    // printout was broken off.
    try {
        teken(doel, titel, subtitel, groeneTitel, staand, voorbeeld, grootteSub, grootteTekst, regel);
    } catch (const PrintFout &fout) {
        berichten_.MsgBox(fout.tekst(), vbCritical, taal_.L(TaalTekst::AfdrukkenFout));
    } catch (const std::exception &fout) {
        berichten_.MsgBox(QString::fromLocal8Bit(fout.what()), vbCritical, taal_.L(TaalTekst::AfdrukkenFout));
    }
}

void LijstPrintout::teken(PrintDoel &doel, const QString &titel, const QString &subtitel, bool groeneTitel,
                          bool staand, bool voorbeeld, qint16 grootteSub, qint16 grootteTekst, qint16 regel)
{
    // A pitch below one point would never fill a page.
    if (regel < 1)
        regel = 1;
    BeginAfdruk(doel, staand, voorbeeld, grootteTekst);
    KolomModel &kolommen = doc_.kolommen;
    // kolommen refers to the document's own column model, so the print positions and widths worked
    // out here are stored in the document.
    BerekenPrintKolommen(kolommen, Lijst_, doel);
    // The shown rows and their texts, as the list shows them now.
    const LijstRijen rijen(doc_, RijOpmaak{opmaak_, rijNummer_ && rijNummer_()});
    // Dates, categories, amounts and numbers print whole: their columns
    // take the room their texts need from the text columns.
    std::vector<int> codes(size_t(std::max(0, rijen.Kolommen())), -1);
    // codes says per printed column what it holds: the numbering columns come first, and a column
    // that gets no code keeps -1.
    for (int n = 0; n < kolommen.nummering && n < int(codes.size()); ++n)
        codes[size_t(n)] = printNummerKolom;
    for (int c = 0; c < aantalKolomCodes; ++c) {
        // Positions count from the first column after the numbering: with one numbering column,
        // position 2 is printed column 3. A negative position is refused before it can serve as an
        // index.
        const int n = kolommen.kolomPositie[size_t(c)] + kolommen.nummering;
        if (kolommen.kolomBestaat[size_t(c)] && kolommen.kolomPositie[size_t(c)] >= 0 && n < int(codes.size()))
            codes[size_t(n)] = c;
    }
    VerbreedPrintKolommen(kolommen, codes, rijen.Rijen(), [&](int r, int k) { return rijen.Tekst(r, k); }, doel);

    const double H = doel.ScaleHeight();
    const bool zakelijk = doc_.eigenschappen.zakelijk;

    // The footer; bold and from the left edge on the page the totals block of
    // a standard list starts.
    auto voettekst = [&](bool vet, bool links) {
        doel.setFontName(QStringLiteral("Arial"));
        // The weight fits what is printed next: plain when a page break falls among the rows, bold
        // when it comes before the totals.
        doel.setFontBold(vet);
        DrukVoettekst(doel, taal_.L(TaalTekst::Voettekst), grootteTekst,
                      links ? std::optional<double>(labelX) : std::nullopt);
    };
    // The highest line that still starts on the page. A pitch of 20 gives -7 and y = 0; a pitch of
    // 18 also gives -7 and y = 14. The division relies on regel being at least 1.
    const int eersteVanPagina = -int(rijenTop) / regel; // truncated toward zero
    int regelTeller = 0;
    auto nieuwePagina = [&](bool vet, bool links) {
        EindePagina(doel, false, voorbeeld);
        voettekst(vet, links);
        regelTeller = eersteVanPagina;
    };
    // Reads the counter at the moment of the call, so it gives the new position right after a page
    // break.
    auto regelY = [&] { return double(regel) * regelTeller + rijenTop; };

    DrukKop(doel, titel, subtitel, groeneTitel, grootteSub, programmaMap_);
    voettekst(false, false);
    doel.setFontBold(true);

    // Column headings.
    doel.SetBkMode(achtergrondTransparant);
    // Drawn outside nieuwePagina, hence on the first page only. The transparent background keeps
    // the texts from painting over what lies beneath them.
    tekenCellen(doel, rijen, kolommen, [&](int n) { return rijen.Tekst(0, n); }, kopTop);
    doel.SetBkMode(achtergrondDekkend);
    doel.setFontBold(false);

    // Rows.
    PrintTotalen som = TelPrintTotalen(rijen);
    regelTeller = -1;
    rijen.voorRijen(1, rijen.Rijen(), [&](qsizetype r, qint32 e) {
        ++regelTeller;
        if (regelY() + ondermarge >= H)
            nieuwePagina(false, false);
        tekenCellen(doel, rijen, kolommen, [&](int n) { return rijen.CelTekst(int(r), e, n); }, regelY());
    });

    // Totals block, never split over two pages.
    regelTeller += 3;
    doel.setFontBold(true);
    // Both conditions must hold. The result decides which lines appear below and must be the same
    // one that BlokHoogte gets.
    const bool gefilterd = LijstVoldoetAanFilter(doc_, rijen.Rijen()) && IsFilterActief(doc_);
    const int hoogte = BlokHoogte(doc_, gefilterd);
    // Tests the end of the whole block at once, since totaalRegel does not look for the page end
    // itself.
    if (double(regel) * regelTeller + double(hoogte) * regel + rijenTop + ondermarge >= H)
        nieuwePagina(true, !zakelijk);

    // The lines are gathered first: the amounts end at 245, or further
    // right when a label and its amount would otherwise run into each other.
    struct TotaalRegel {
        QString label, bedrag;
        double y;
    };
    std::vector<TotaalRegel> totaalRegels;
    // Fixes the line's position now and moves the counter on, so the order of the calls is the
    // order on paper. An extra step of the counter between calls leaves a blank line.
    auto totaalRegel = [&](const QString &label, __int128 waarde) {
        totaalRegels.push_back({label, FormatBedrag(begrensd(waarde), false, opmaak_), regelY()});
        ++regelTeller;
    };
    const int cat = doc_.filter.filterCategorie;
    // Category 0 keeps income, 1 expenses and 2 both. Without a filter in force all three flags
    // are true, whatever category is set.
    const bool inkomsten = !(gefilterd && cat == 1);
    const bool uitgaven = !(gefilterd && cat == 0);
    const bool saldo = cat == 2 || !gefilterd;
    const SysteemNamen &nm = doc_.systeemNamen;
    const Bedrag bs = doc_.eigenschappen.beginsaldo;
    const Bedrag bsExcl = doc_.eigenschappen.beginsaldoExcl;
    const QString spatie = QStringLiteral(" ");
    const QString dp = QStringLiteral(":");

    if (zakelijk) {
        if (inkomsten) {
            totaalRegel(nm[naamInkomsten] + spatie + nm[naamInclusief] + dp, som[1]);
            totaalRegel(nm[naamInkomsten] + spatie + nm[naamExclusief] + dp, som[3]);
            totaalRegel(nm[naamBTW] + spatie + taal_.L(TaalTekst::Op) + spatie + nm[naamInkomstenKlein] + dp, som[4]);
            regelTeller += 1;
        }
        if (uitgaven) {
            totaalRegel(nm[naamUitgaven] + spatie + nm[naamInclusief] + dp, som[2]);
            totaalRegel(nm[naamUitgaven] + spatie + nm[naamExclusief] + dp, som[5]);
            totaalRegel(nm[naamBTW] + spatie + taal_.L(TaalTekst::Op) + spatie + nm[naamUitgavenKlein] + dp, som[6]);
            regelTeller += 1;
        }
        // One opening balance other than zero is enough to print both, which is the case of 12
        // lines in BlokHoogte. The balances then include it: income 500, expenses 200 and opening
        // balance 100 give 400.
        if (!gefilterd && (bs != 0 || bsExcl != 0)) {
            totaalRegel(taal_.L(TaalTekst::Beginsaldo) + spatie + nm[naamInclusief] + dp, bs);
            totaalRegel(taal_.L(TaalTekst::Beginsaldo) + spatie + nm[naamExclusief] + dp, bsExcl);
            totaalRegel(taal_.L(TaalTekst::Saldo) + spatie + nm[naamInclusief] + dp, som[1] - som[2] + bs);
            totaalRegel(taal_.L(TaalTekst::Saldo) + spatie + nm[naamExclusief] + dp, som[3] - som[5] + bsExcl);
            regelTeller += 1;
        } else if (saldo) {
            totaalRegel(taal_.L(TaalTekst::Saldo) + spatie + nm[naamInclusief] + dp, som[1] - som[2]);
            totaalRegel(taal_.L(TaalTekst::Saldo) + spatie + nm[naamExclusief] + dp, som[3] - som[5]);
            regelTeller += 1;
        }
    } else {
        // Here the opening balance comes first and only the amount including VAT counts; the same
        // flag adds it to the balance, so the two cannot disagree.
        const bool metBeginsaldo = !gefilterd && bs != 0;
        if (metBeginsaldo)
            totaalRegel(taal_.L(TaalTekst::Beginsaldo) + dp, bs);
        if (inkomsten)
            totaalRegel(nm[naamInkomsten] + dp, som[1]);
        if (uitgaven)
            totaalRegel(nm[naamUitgaven] + dp, som[2]);
        if (saldo) {
            totaalRegel(taal_.L(TaalTekst::Saldo) + dp, som[1] - som[2] + (metBeginsaldo ? bs : 0));
            regelTeller += 1;
        }
    }

    // The extra amounts have no opening balance. Their sums sit in pairs: slots 7 and 8 for the
    // first, 11 and 12 for the last.
    for (int k = 0; k < 3; ++k) {
        if (!doc_.kolommen.kolomBestaat[size_t(kExtraBedrag1 + k)])
            continue;
        const QString &T = doc_.kolommen.kolomTitel[size_t(kExtraBedrag1 + k)];
        const __int128 in = som[size_t(7 + 2 * k)];
        const __int128 uit = som[size_t(8 + 2 * k)];
        if (inkomsten)
            totaalRegel(nm[naamInkomsten] + spatie + T + dp, in);
        if (uitgaven)
            totaalRegel(nm[naamUitgaven] + spatie + T + dp, uit);
        if (saldo) {
            totaalRegel(taal_.L(TaalTekst::Saldo) + spatie + T + dp, in - uit);
            regelTeller += 1;
        }
    }

    // One right edge serves all lines, so the amounts stay aligned. A label of 180 with an amount
    // of 60 needs 25 + 180 + 10 + 60 = 275, and every amount then ends there. The widths must be
    // measured in the font the lines are drawn in.
    double einde = bedragEinde;
    for (const TotaalRegel &t : totaalRegels)
        einde = std::max(einde, labelX + doel.TextWidth(t.label) + totaalAfstand + doel.TextWidth(t.bedrag));
    for (const TotaalRegel &t : totaalRegels) {
        PrintOp(doel, labelX, t.y, t.label);
        PrintOp(doel, einde - doel.TextWidth(t.bedrag), t.y, t.bedrag);
    }

    EindePagina(doel, true, voorbeeld);
}

} // namespace ab
