#pragma once
// What every window of the program does with its controls: place them by
// their design position in twips, let a text field select its whole text when
// it gets the focus, and show outside text in labels as it stands.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <vector>

class QComboBox;
class QImage;
class QGroupBox;
class QLabel;
class QListWidget;
class QLineEdit;
class QWidget;

namespace ab {

// The face the windows were designed in, Arial, is taken by the face with
// its metrics (Liberation Sans), so that texts fit where the design made
// room for them. punten: the size in points; vet: bold.
QFont arialLetter(qreal punten, bool vet = false);
// The dialogs' design face, 8 points, made the application's font: every
// window that does not choose its own takes it.
void zetOntwerpLettertype();

// What a top-level window's frame and title bar add around its inside. A
// window the window manager has not framed yet gets what its style gives a
// title bar and a frame.
QMargins vensterRand(const QWidget &venster);

// The rectangle at (links, boven) of size breedte by hoogte, all in twips, in pixels.
QRect twipsVlak(int links, int boven, int breedte, int hoogte);
// Places w at (links, boven) with size breedte by hoogte, all in twips.
void plaatsTwips(QWidget *w, int links, int boven, int breedte, int hoogte);
// Moves w to the top boven (twips), keeping its left edge.
void zetTopTwips(QWidget *w, int boven);

// A label that shows tekst as plain text, never as markup.
QLabel *platLabel(QWidget *ouder, const QString &tekst = {});

// Shows tekst in label; a text wider than the label (for a label that wraps:
// taller than the lines it holds) is cut at its end with an ellipsis and the
// whole text becomes the label's tooltip (none when it fits). The label
// keeps the whole text, so a later resize shows more of it.
void zetIngekort(QLabel *label, const QString &tekst);
// The whole text last given to zetIngekort.
QString heleTekst(const QLabel *label);

// A list whose items are never wider than the list: a longer text ends in
// an ellipsis and is whole in the item's tooltip. Call after the items changed.
void kortItemsIn(QListWidget *lijst);
// A frame title cut with an ellipsis to the frame's width; the whole title
// is the frame's tooltip when it is cut.
void zetIngekorteTitel(QGroupBox *frame, const QString &titel);

// A button picture 1335 twips wide and hoogte pixels high on achter: beeld
// centred 3 pixels from the top (none when it is null), and tekst centred
// below with its top at tekstBoven, in bold Arial 8.25 in vulling with a
// black outline.
QPixmap knopPlaatjeMetTekst(const QImage &beeld, int hoogte, const QString &tekst, int tekstBoven,
                            const QColor &vulling, const QColor &achter);

// Column widths: each column as gevraagd, but at least as wide as nodig
// says. What the narrow ones lack is taken from the columns that have more
// than they need, in proportion to what they have over; when that is not
// enough every column gets just what it needs (and the whole is wider than
// asked for). Both lists have one width per column.
std::vector<int> verdeelBreedtes(const std::vector<int> &gevraagd, const std::vector<int> &nodig);

// Widens veld, when needed, so that voorbeeld (the widest text it takes)
// is shown whole in it; its left edge stays.
void maakBreedGenoeg(QLineEdit *veld, const QString &voorbeeld);

// veld selects its whole text each time it gets the focus, once the event
// that gave the focus is done (a click would otherwise place the cursor).
// direct: it also selects at once, so that typing straight after the focus
// replaces the text; the later selection then only happens while the field
// still has the focus.
void selecteerBijFocus(QLineEdit *veld, bool direct = false);
// The same for the text of an editable combo box, which takes the focus itself.
void selecteerBijFocus(QComboBox *keuze);

} // namespace ab
