#pragma once
// Acting in a modal window from a test: the window's own event loop runs the
// given steps once it is shown.
#include <QObject>
#include <QTimer>

#include <functional>

namespace ab {

// While a command shows a modal window, gebruiker acts in it.
class Modaal {
public:
    explicit Modaal(std::function<void()> gebruiker) : gebruiker_(std::move(gebruiker))
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] { gebruiker_(); });
        timer_.start(0);
    }

private:
    std::function<void()> gebruiker_;
    QTimer timer_;
};

} // namespace ab
