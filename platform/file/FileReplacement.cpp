#include "FileReplacement.h"

#include <QSaveFile>

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform::file {

namespace {
// Whether the new file's bytes are on the disk. Some file systems (a quota, a
// network share) refuse them only here. One that cannot sync at all says so,
// which is no failure of the bytes.
bool synced(int handle)
{
#ifdef _WIN32
    return _commit(handle) == 0;
#else
    return ::fsync(handle) == 0 || errno == EINVAL || errno == ENOTSUP || errno == ENOSYS;
#endif
}

// Asks the disk to begin writing these bytes now, without waiting for it: the sync
// at the commit then finds most of a large file written already. Only a hint, so
// its failure is none of the file's.
void startWriting([[maybe_unused]] int handle, [[maybe_unused]] qint64 from, [[maybe_unused]] qint64 length)
{
#ifdef __linux__
    ::sync_file_range(handle, from, length, SYNC_FILE_RANGE_WRITE);
#endif
}
} // namespace

FileReplacement::FileReplacement(const QString& path) : file_(std::make_unique<QSaveFile>(path)) {}

FileReplacement::~FileReplacement() = default;

bool FileReplacement::fail()
{
    if (reason_.isEmpty())
        reason_ = file_->errorString();
    failed_ = true;
    // QSaveFile puts the file in place after a failed flush all the same: told to
    // cancel, its commit removes the temporary file instead.
    file_->cancelWriting();
    return false;
}

bool FileReplacement::open()
{
    return file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered) || fail();
}

bool FileReplacement::write(const char* data, qint64 size)
{
    if (failed_ || !file_->isOpen())
        return false;
    if (file_->write(data, size) != size)
        return fail();
    written_ += size;
    if (written_ - writingFrom_ >= kWritingSpan) {
        startWriting(file_->handle(), writingFrom_, written_ - writingFrom_);
        writingFrom_ = written_;
    }
    return true;
}

bool FileReplacement::commit()
{
    if (!failed_ && (!file_->flush() || file_->error() != QFileDevice::NoError))
        fail();
    if (!failed_ && !synced(file_->handle())) {
        reason_ = qt_error_string(errno);
        fail();
    }
    if (failed_) {
        if (file_->isOpen())
            file_->commit(); // cancelled: it removes the temporary file
        return false;
    }
    if (!file_->commit()) {
        reason_ = file_->errorString();
        failed_ = true;
        return false;
    }
    return true;
}

bool replaceWholeFile(const QString& path, const QByteArray& bytes, QString* reason)
{
    FileReplacement file(path);
    const bool replaced = file.open() && file.write(bytes) && file.commit();
    if (!replaced && reason)
        *reason = file.errorString();
    return replaced;
}

} // namespace platform::file
