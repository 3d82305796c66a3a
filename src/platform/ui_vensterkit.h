#pragma once
// What every window of the program does with its controls: place them by
// their design position in twips, let a text field select its whole text when
// it gets the focus, and show outside text in labels as it stands.
#include <QRect>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace ab {

// The rectangle at (links, boven) of size breedte by hoogte, all in twips, in pixels.
QRect twipsVlak(int links, int boven, int breedte, int hoogte);
// Places w at (links, boven) with size breedte by hoogte, all in twips.
void plaatsTwips(QWidget *w, int links, int boven, int breedte, int hoogte);
// Moves w to the top boven (twips), keeping its left edge.
void zetTopTwips(QWidget *w, int boven);

// A label that shows tekst as plain text, never as markup.
QLabel *platLabel(QWidget *ouder, const QString &tekst = {});

// veld selects its whole text each time it gets the focus, once the event
// that gave the focus is done (a click would otherwise place the cursor).
// direct: it also selects at once, so that typing straight after the focus
// replaces the text; the later selection then only happens while the field
// still has the focus.
void selecteerBijFocus(QLineEdit *veld, bool direct = false);
// The same for the text of an editable combo box, which takes the focus itself.
void selecteerBijFocus(QComboBox *keuze);

} // namespace ab
