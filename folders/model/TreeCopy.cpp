/*
 * Copies a folder depth first and hands every failure up as a reason text, an empty one meaning
 * success. copyTree() measures the source for the progress total, lets a TreeCopier walk it, and
 * flushes the result only when the walk succeeded. Within the walk copyFolder() and copyEntry()
 * call each other for nested folders, and copyFile() advances the one byte count that progress is
 * told from. The first failure ends the walk.
 */
#include "TreeCopy.h"

#include "base/core/HostBytes.h"
#include "platform/FileCopy.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

QString reasonOf(const std::error_code& error)
{
    return systemReason(error);
}

class TreeCopier {
public:
    // The callback is held by reference, so it must outlive the copier.
    TreeCopier(qint64 total, const CopyProgress& progress) : total_(total), progress_(progress) {}

    QString copyFolder(const fs::path& from, const fs::path& to)
    {
        std::error_code error;
        // A folder that is already there gives false without an error; it is made a failure here,
        // so that the copy never merges into it.
        if (!fs::create_directory(to, error))
            return error ? reasonOf(error) : reasonOf(std::make_error_code(std::errc::file_exists));
        for (fs::directory_iterator entries(from, error); !error && entries != fs::directory_iterator();
             entries.increment(error)) {
            if (QString reason = copyEntry(entries->path(), to / entries->path().filename()); !reason.isEmpty())
                return reason;
        }
        // A failure to open or advance the listing also ends the loop, so without this check a
        // partly read folder would pass as whole.
        if (error)
            return reasonOf(error);
        // The folder's own permissions and time last: writing into it changed its time.
        fs::permissions(to, fs::status(from, error).permissions(), error);
        if (!error)
            fs::last_write_time(to, fs::last_write_time(from, error), error);
        return error ? reasonOf(error) : QString();
    }

private:
    QString copyEntry(const fs::path& from, const fs::path& to)
    {
        std::error_code error;
        // The entry's own type, not that of a link's target: a link to a folder above would
        // otherwise send the walk round in circles.
        const fs::file_status status = fs::symlink_status(from, error);
        if (error)
            return reasonOf(error);
        switch (status.type()) {
        case fs::file_type::directory:
            return copyFolder(from, to);
        case fs::file_type::symlink:
            fs::create_symlink(fs::read_symlink(from, error), to, error);
            return error ? reasonOf(error) : QString();
        case fs::file_type::regular:
            return copyFile(from, to);
        default:
            return QStringLiteral("\"%1\" is a special file, which cannot be moved to another file system")
                .arg(shownName(fromHostFsPath(from)));
        }
    }

    QString copyFile(const fs::path& from, const fs::path& to)
    {
        platform::PendingCopy out(to, platform::CopyFor::Move);
        const qint64 before = copied_;
        platform::CopiedSoFar told;
        // Progress covers the whole tree: with 300 of 1000 bytes copied by earlier files, 50 bytes
        // of this one are told as 350 of 1000.
        if (progress_)
            told = [&](std::int64_t bytes) { progress_(before + bytes, total_); };
        std::error_code error = out.write(from, told);
        if (!error && !out.sourceUnchanged(from))
            return QStringLiteral("the file changed while it was copied");
        // The tree goes to the disk whole once it is copied (copyTree()).
        if (!error)
            error = out.commit(platform::Durability::Cached, platform::Placing::New);
        copied_ = before + out.copied();
        return error ? reasonOf(error) : QString();
    }

    qint64 total_;
    const CopyProgress& progress_;
    qint64 copied_ = 0;
};

} // namespace

qint64 treeSize(const QString& folder)
{
    std::error_code error;
    qint64 size = 0;
    for (fs::recursive_directory_iterator entries(hostFsPath(folder), error);
         !error && entries != fs::recursive_directory_iterator(); entries.increment(error)) {
        std::error_code unknown;
        // is_regular_file() follows links, so a link to a file has to be ruled out separately or
        // its target's bytes would be counted.
        if (entries->is_regular_file(unknown) && !entries->is_symlink(unknown))
            size += static_cast<qint64>(entries->file_size(unknown));
    }
    return size;
}

QString copyTree(const QString& source, const QString& destination, const CopyProgress& progress)
{
    const fs::path to = hostFsPath(destination);
    platform::WrittenSince written(to.has_parent_path() ? to.parent_path() : fs::path("."));
    // Without a callback the total is never told, so the extra walk that measures the source is
    // spared.
    TreeCopier copier(progress ? treeSize(source) : 0, progress);
    if (QString reason = copier.copyFolder(hostFsPath(source), to); !reason.isEmpty())
        return reason;
    const std::error_code error = written.flush(to);
    return error ? reasonOf(error) : QString();
}
