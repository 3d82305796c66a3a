/*
 * Names and removes the preview's page images and works out the strip's starting state and
 * caption.
 */
#include "reports/printvoorbeeld.h"

#include "model/binair.h"

#include <QFile>

namespace ab {

namespace {

// A whole number as the preview writes it: a blank before a number of 0 or more.
QString metTeken(int n)
{
    return n >= 0 ? u' ' + QString::number(n) : QString::number(n);
}

} // namespace

QString PaginaAfbeeldingNaam(int index)
{
    return QStringLiteral("MNV Print Preview") + metTeken(index) + QStringLiteral(".bmp");
}

void VerwijderPaginaAfbeeldingen(const QString &map)
{
    for (int n = 0;; ++n) {
        const QString pad = map + PaginaAfbeeldingNaam(n);
        if (BestaandeBestandsnaam(pad).isEmpty() || !QFile::remove(pad))
            break;
    }
}

void VoorbeeldStrook::begin(bool staand)
{
    staand_ = staand;
    // Width 1 stands for no pages: divided by the step it gives 0, and groei replaces it by one
    // full step.
    breedte_ = 1;
    links_ = 0;
}

QString VoorbeeldStrook::caption(const QString &titel, const QString &pagina, const QString &van) const
{
    // links_ goes negative as pages advance: upright, with a step of 350, -700 gives 1 + 2, page
    // 3.
    const int p = 1 - links_ / paginaStap();
    const int c = breedte_ / paginaStap();
    return titel + QStringLiteral(" (") + pagina + metTeken(p) + u' ' + van + metTeken(c) + u')';
}

} // namespace ab
