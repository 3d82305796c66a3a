#include "platform/schijf.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace ab {

bool MapVastleggen(const QString &map)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(map).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool gedaan = ::fsync(fd) == 0;
    ::close(fd);
    return gedaan;
#else
    Q_UNUSED(map);
    return false;
#endif
}

} // namespace ab
