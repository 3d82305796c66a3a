#include "platform/stopsignalen.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ab {

namespace {

// The write end of the socket pair. A signal handler can reach nothing but
// a global; it is set before the handlers are installed and cleared after
// they are taken away.
volatile sig_atomic_t schrijfKant = -1;

constexpr int stopSignalen[] = {SIGTERM, SIGINT};

extern "C" void opSignaal(int signaal)
{
    // Only async-signal-safe calls: write(2), with errno kept.
    const int bewaard = errno;
    const int fd = schrijfKant;
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(signaal);
        [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
    }
    errno = bewaard;
}

} // namespace

StopSignalen::StopSignalen(QObject *ouder) : QObject(ouder)
{
    if (schrijfKant >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds_) != 0)
        return;
    melder_ = std::make_unique<QSocketNotifier>(fds_[1], QSocketNotifier::Read);
    connect(melder_.get(), &QSocketNotifier::activated, this, [this] { gelezen(); });
    schrijfKant = fds_[0];

    struct sigaction actie = {};
    actie.sa_handler = opSignaal;
    sigemptyset(&actie.sa_mask);
    actie.sa_flags = SA_RESTART;
    actief_ = true;
    for (int s : stopSignalen)
        actief_ = ::sigaction(s, &actie, nullptr) == 0 && actief_;
}

StopSignalen::~StopSignalen()
{
    if (fds_[0] < 0)
        return;
    struct sigaction standaard = {};
    standaard.sa_handler = SIG_DFL;
    sigemptyset(&standaard.sa_mask);
    for (int s : stopSignalen)
        ::sigaction(s, &standaard, nullptr);
    schrijfKant = -1;
    melder_.reset();
    ::close(fds_[0]);
    ::close(fds_[1]);
}

void StopSignalen::gelezen()
{
    unsigned char byte = 0;
    int signaal = 0;
    while (::read(fds_[1], &byte, 1) == 1)
        signaal = byte;
    if (signaal != 0) {
        code_ = 128 + signaal;
        QCoreApplication::exit(code_);
    }
}

} // namespace ab
