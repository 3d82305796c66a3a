#pragma once
// The rules behind the Help menu and the intro screen: which document or web
// address a command opens, what happens when that fails, the about text and
// the about command's click counter. No windows here.
#include <QString>
#include <QUrl>

namespace ab {

class Berichten;
class Schil;
struct Taaltabel;

// The program's own home page, opened by the first web item of the Help menu
// and named in the about box. The program has none: the item is hidden and
// the about box names no address.
inline constexpr char thuisPagina[] = "";
// The version shown in the about box.
inline constexpr char programmaVersie[] = " v3.1.3";

// A name that stands for a file in the program folder itself: not empty, no
// folder separator, not "." or "..", no ".." inside and no control character.
bool isGewoneBestandsnaam(const QString &naam);

// The local address of document naam in programmaMap; an empty address when
// the name is no plain file name or no such file exists.
QUrl documentAdres(const QString &programmaMap, const QString &naam);

// "http://" followed by tekst, accepted only when it makes a valid http or
// https address with a host; otherwise an empty address.
QUrl webAdres(const QString &tekst);

// Opens document naam (a language text) from the program folder; when it is
// refused or cannot be opened, the information box L(TaalTekst::DocumentNietGeopend) with titel.
void openDocument(Schil &schil, Berichten &berichten, const Taaltabel &taal, const QString &programmaMap,
                  const QString &naam, const QString &titel);

// Opens a web address; an empty or refused address, or one that cannot be
// opened, gives the critical box L(TaalTekst::WebpaginaNietGeopend) with titel.
void openWebPagina(Schil &schil, Berichten &berichten, const Taaltabel &taal, const QUrl &adres,
                   const QString &titel);

// The about box's message, its lines joined by line breaks. thuis: the home
// page; without one the box names no address and no way to reach it.
QString infoTekst(const Taaltabel &taal, const QString &thuis = QLatin1String(thuisPagina));

// The titles of the boxes that say the help document or the version
// history could not be opened: the program's name and the document's.
QString helpFoutTitel(const Taaltabel &taal);
QString versieFoutTitel(const Taaltabel &taal);

// Counts the about command's clicks up to 10; the fourth reveals the hidden item.
class InfoTeller {
public:
    // One more click; true when this is the click that reveals the item.
    bool klik()
    {
        if (aantal_ < 10)
            ++aantal_;
        return aantal_ == 4;
    }
    quint8 aantal() const { return aantal_; }

private:
    quint8 aantal_ = 0;
};

} // namespace ab
