#include "RegularFile.h"

#include <QFileInfo>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform::file {

bool openRegularFile(QFile& file)
{
#ifdef _WIN32
    // No pipe or device of Windows has a plain file's name.
    return QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly);
#else
    // Opened without waiting (a FIFO's open waits for a writer), then looked at
    // through the descriptor: a file swapped in after a check by name is seen too.
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#endif
}

} // namespace platform::file
