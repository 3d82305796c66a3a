/*
 * Passes valid URLs to the desktop; an invalid one returns false.
 */
#include "platform/ui_schil.h"

#include <QDesktopServices>

namespace ab {

bool QtSchil::open(const QUrl &url)
{
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace ab
