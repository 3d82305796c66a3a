#pragma once
// Ending the program by a signal as by its own Exit: SIGTERM and SIGINT stop
// the event loops, so the program winds down the normal way and its clean-up
// runs (its temporary folder is removed). The handler only writes a byte to a
// socket; the event loop reads it and does the rest.
#include <QObject>
#include <memory>

class QSocketNotifier;

namespace ab {

class StopSignalen : public QObject {
public:
    // Installs the handlers; one instance at a time. The program's event
    // loops end with exit code 128 + the signal's number.
    explicit StopSignalen(QObject *ouder = nullptr);
    ~StopSignalen() override;

    // False when the handlers could not be installed (the signals then end
    // the program as they would without us).
    bool actief() const { return actief_; }
    // A signal came: the exit code it asked for (128 + its number), else 0.
    // An event loop started afterwards runs anew, so whoever starts one
    // checks this first.
    int gestopt() const { return code_; }

private:
    void gelezen();

    int fds_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> melder_;
    bool actief_ = false;
    int code_ = 0;
};

} // namespace ab
