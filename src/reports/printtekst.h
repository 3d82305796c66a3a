#pragma once
// What the printouts share: fitting a text into a printed width (cut at the
// end or at the start and marked with "...", measured on the target in its
// current font), the start of a printout, the head of a page with its title
// and the footer.
#include "model/kolommodel.h"
#include "platform/printdoel.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace ab {

// True when tekst is wider than breedte on doel; a text that cannot be
// measured counts as too wide.
bool TekstTeBreed(const QString &tekst, qint16 breedte, PrintDoel &doel);

// tekst when it fits; otherwise its first k characters and "..." for the
// largest k that fits (the candidates measured from the longest down);
// the empty text when not even "..." fits.
QString PasTekstIn(const QString &tekst, qint16 breedte, PrintDoel &doel);

// The same with "..." and the last k characters: the end of the text stays.
QString PasTekstInLinks(const QString &tekst, qint16 breedte, PrintDoel &doel);

// tekst with its top-left corner at (x, y), in the target's current font.
void PrintOp(PrintDoel &doel, double x, double y, const QString &tekst);

// The start of a printout: the scale in points, the page set up for the
// orientation (ZetPagina), and the body font: Arial, grootteTekst points,
// regular, black.
void BeginAfdruk(PrintDoel &doel, bool staand, bool voorbeeld, qint16 grootteTekst);

// The head of a page. With groeneTitel the banner picture
// (programmaMap + "afdruk.gif") at (0, 0) in its own size, and the title in
// green over nine black copies around it; otherwise the title in black on
// the background as it is. The title is Arial 28 points bold at (21, 21),
// the subtitle grootteSub points bold at (20, 69) on a transparent
// background, both cut to the page width less 25 (rounded, halves to even).
// Afterwards the text background is opaque; the font stays bold and black.
// A banner picture that cannot be read is a PrintFout.
void DrukKop(PrintDoel &doel, const QString &titel, const QString &subtitel, bool groeneTitel, qint16 grootteSub,
             const QString &programmaMap);

// The footer: tekst in grootteTekst points, grey and italic, 15 points
// above the page's bottom, centred or from x when given; then black and not
// italic again. The font name and weight are the caller's.
void DrukVoettekst(PrintDoel &doel, const QString &tekst, qint16 grootteTekst, std::optional<double> x = {});

// The code of a printed column that is no grid column of the list: the
// numbering column.
inline constexpr int printNummerKolom = -2;

// Whether a printed column of that code shares the room the others leave and
// may have its texts cut: subcategory, description, the extra lists and
// texts, and a column without a code.
bool IsFlexibelePrintKolom(int code);

// The widest of the texts, in doel's current font (points).
double BreedsteTekst(PrintDoel &doel, int aantal, const std::function<QString(int)> &tekst);

// Widens the printed columns whose texts are never to be cut (every column
// but the flexible ones: dates, categories, amounts, percentages, numbers)
// to their widest text, the heading (row 0) measured in bold and the cells
// of rows 1 .. rijen - 1 in doel's current font. The room comes from the
// flexible columns, in proportion to their widths and as far as each keeps
// 20 points. A flexible column narrower than its heading (or 40 points)
// then gets room the others have beyond their texts' needs. The columns are
// placed anew from x = 10, 5 points apart.
// codes[n] is the code of printed column n.
void VerbreedPrintKolommen(KolomModel &kolommen, const std::vector<int> &codes, int rijen,
                           const std::function<QString(int rij, int kolom)> &cel, PrintDoel &doel);

} // namespace ab
