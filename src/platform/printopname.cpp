/*
 * Records text, pictures, orientation and page calls in opnamen instead of carrying them out, and
 * gives them back as call names, readable lines or the texts of one page. Print and PaintPicture
 * arrive through the overridden drawing hooks, with positions already converted to points. Each
 * record also takes the font, background, colour and page number in force at that moment, so later
 * changes to the target leave it as it was.
 */
#include "platform/printopname.h"

#include <QDir>
#include <QFileInfo>

namespace ab {

void OpnameDoel::neemOp(const QString &wat, const QString &tekst, double x, double y, double b, double h)
{
    // The values follow the field order of PrintOpname; a field moved there must move here too.
    opnamen.push_back({wat, tekst, x, y, b, h, letter(), FontTransparent(), ForeColor(), pagina_});
}

QStringList OpnameDoel::oproepen() const
{
    QStringList uit;
    for (const PrintOpname &o : opnamen)
        uit << o.wat;
    return uit;
}

QString PrintOpname::regel(bool metKleur) const
{
    if (wat == QLatin1String("Print")) {
        QString kleurTekst;
        if (metKleur) {
            // Six hex digits with blue first and red last: RGB(255, 0, 0) gives 0000ff.
            kleurTekst = QStringLiteral(" %1 %2")
                             .arg(transparant ? QStringLiteral("transparent") : QStringLiteral("opaque"))
                             .arg(kleur, 6, 16, QLatin1Char('0'));
        }
        // The text is filled in last, so a %1 inside it is not taken for a place marker.
        return QStringLiteral("Print %1,%2 %3 %4%5%6%7: %8")
            .arg(x)
            .arg(y)
            .arg(letter.naam)
            .arg(letter.grootte)
            .arg(letter.vet ? QStringLiteral(" B") : QString())
            .arg(letter.cursief ? QStringLiteral(" I") : QString())
            .arg(kleurTekst)
            .arg(tekst);
    }
    if (wat == QLatin1String("PaintPicture"))
        return QStringLiteral("PaintPicture %1,%2 %3x%4: %5").arg(x).arg(y).arg(b).arg(h).arg(tekst);
    return tekst.isEmpty() ? wat : wat + u' ' + tekst;
}

QStringList OpnameDoel::regels() const
{
    QStringList uit;
    for (const PrintOpname &o : opnamen)
        uit << o.regel();
    return uit;
}

QStringList OpnameDoel::teksten(int pagina) const
{
    QStringList uit;
    for (const PrintOpname &o : opnamen) {
        if (o.wat == QLatin1String("Print") && o.pagina == pagina)
            uit << o.tekst;
    }
    return uit;
}

void OpnameDoel::setOrientation(int orientatie)
{
    PrintDoel::setOrientation(orientatie);
    neemOp(QStringLiteral("Orientation"), QString::number(orientatie));
}

void OpnameDoel::NewPage()
{
    neemOp(QStringLiteral("NewPage"));
    open_ = true;
    // Raised after recording, so the NewPage record still carries the number of the page it
    // closes.
    ++pagina_;
}

void OpnameDoel::EndDoc()
{
    neemOp(QStringLiteral("EndDoc"));
    open_ = false;
}

void OpnameDoel::Afbreken()
{
    neemOp(QStringLiteral("Afbreken"));
    open_ = false;
}

void OpnameDoel::ZetVoorbeeldPagina(bool staand)
{
    // Set directly, because setOrientation would add an Orientation record of its own.
    orientatie_ = staand ? vbPRORPortrait : vbPRORLandscape;
    neemOp(QStringLiteral("ZetVoorbeeldPagina"), QString::number(orientatie_));
}

void OpnameDoel::EindeVoorbeeldPagina()
{
    neemOp(QStringLiteral("EindeVoorbeeldPagina"));
    ++pagina_;
}

double OpnameDoel::paginaBreedtePt() const
{
    return orientatie_ == vbPRORLandscape ? hoogte_ : breedte_;
}

double OpnameDoel::paginaHoogtePt() const
{
    return orientatie_ == vbPRORLandscape ? breedte_ : hoogte_;
}

void OpnameDoel::tekenTekst(double xPt, double yPt, const QString &tekst)
{
    neemOp(QStringLiteral("Print"), tekst, xPt, yPt);
    open_ = true;
}

double OpnameDoel::tekstBreedtePt(const QString &tekst)
{
    // Four characters at size 10 measure 4 x 0.5 x 10 = 20 points.
    return double(tekst.size()) * breedtePerTeken * letter().grootte;
}

double OpnameDoel::tekstHoogtePt(const QString &)
{
    return hoogtePerPunt * letter().grootte;
}

void OpnameDoel::tekenPlaatje(const QString &pad, double xPt, double yPt, double bPt, double hPt)
{
    // Checked before recording, so a failed picture leaves no record and does not open the
    // document.
    if (!QFileInfo(pad).isFile())
        throw PrintFout(QStringLiteral("File not found: %1").arg(QDir::toNativeSeparators(pad)));
    neemOp(QStringLiteral("PaintPicture"), pad, xPt, yPt, bPt, hPt);
    open_ = true;
}

} // namespace ab
