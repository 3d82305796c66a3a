/*
 * Keeps positions in points whatever scale unit the caller works in, converting on the way in and
 * out, and sends page set-up and page ends to either the printer or the preview calls.
 */
#include "platform/printdoel.h"

namespace ab {

void PrintDoel::setScaleMode(int modus)
{
    if (modus == vbTwips || modus == vbPoints || modus == vbPixels)
        scaleMode_ = modus;
}

double PrintDoel::eenhedenPerPunt() const
{
    // 20 twips make a point, so an x of 40 twips is kept as 2 points.
    switch (scaleMode_) {
    case vbTwips: return 20;
    case vbPixels: return pixelsPerPunt();
    default: return 1;
    }
}

void PrintDoel::Print(const QString &tekst)
{
    tekenTekst(xPt_, yPt_, tekst);
    xPt_ = 0;
    // Moved only after drawing, so a throw leaves the position unchanged.
    yPt_ += tekstHoogtePt(tekst);
}

void PrintDoel::PaintPicture(const QString &pad, double x, double y, double breedte, double hoogte)
{
    tekenPlaatje(pad, naarPunten(x), naarPunten(y), breedte < 0 ? -1 : naarPunten(breedte),
                 hoogte < 0 ? -1 : naarPunten(hoogte));
}

void ZetPagina(PrintDoel &doel, bool staand, bool voorbeeld)
{
    if (!voorbeeld)
        doel.setOrientation(staand ? vbPRORPortrait : vbPRORLandscape);
    else
        doel.ZetVoorbeeldPagina(staand);
}

void EindePagina(PrintDoel &doel, bool laatste, bool voorbeeld)
{
    if (voorbeeld)
        doel.EindeVoorbeeldPagina();
    else if (laatste)
        doel.EndDoc();
    else
        doel.NewPage();
}

} // namespace ab
