#pragma once
#include "platform/schil.h"

namespace ab {

// The desktop's own opener (QDesktopServices).
class QtSchil : public Schil {
public:
    bool open(const QUrl &url) override;
};

} // namespace ab
