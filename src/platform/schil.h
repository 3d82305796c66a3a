#pragma once
// Opening a document or a web address with the desktop's own program, behind
// an interface so that tests can see what would have been opened.
#include <QUrl>

namespace ab {

class Schil {
public:
    virtual ~Schil() = default;
    // Opens url with the program the desktop chooses; false when that failed.
    virtual bool open(const QUrl &url) = 0;
};

} // namespace ab
