#include "TrashRecords.h"

#include "FileTransfer.h"
#include "TrashInfo.h"
#include "base/core/Error.h"
#include "base/core/HostBytes.h"
#include "base/core/Places.h"
#include "platform/NewFile.h"

#include <filesystem>
#include <fstream>

namespace {
constexpr const char* kRecordEnding = ".trashinfo";

namespace fs = std::filesystem;

fs::path folderKey(const fs::path& folder)
{
    std::error_code unknown;
    return (fs::absolute(folder, unknown) / "").lexically_normal();
}
} // namespace

QString TrashRecords::recordOf(const QString& name) const
{
    return infoFolder_ + name + kRecordEnding;
}

QString TrashRecords::recordedOrigin(const QString& name) const
{
    std::ifstream record(hostFsPath(recordOf(name)), std::ios::binary);
    std::string text(std::size_t(trashinfo::kLongestRecord), '\0');
    record.read(text.data(), trashinfo::kLongestRecord);
    text.resize(std::size_t(record.gcount()));
    return trashinfo::originIn(QByteArray::fromStdString(text), top_);
}

// Below a volume's top folder, relative to it (the folder as the system resolves
// it, links and all); anywhere else whole, as the rules ask.
QString TrashRecords::recordedPath(const QString& originalPath) const
{
    if (top_.isEmpty())
        return originalPath;
    std::error_code unknown;
    const fs::path original = hostFsPath(originalPath);
    const fs::path resolved = fs::weakly_canonical(original.parent_path(), unknown) / original.filename();
    fs::path top = hostFsPath(top_);
    if (!top.has_filename())
        top = top.parent_path();
    const fs::path relative = resolved.lexically_relative(fs::weakly_canonical(top, unknown));
    if (relative.empty() || *relative.begin() == "..")
        return originalPath;
    return fromHostFsPath(relative);
}

QString TrashRecords::claim(const QString& filesFolder, const QString& name, const QString& originalPath,
                            const QDateTime& removedAt) const
{
    const auto unable = [](const QString& record, const QString& reason) {
        return EError(QStringLiteral("Unable to create file \"%1\": %2").arg(record, reason));
    };
    if (!makeTrashFolders(filesFolder, infoFolder_))
        throw unable(infoFolder_, QStringLiteral("the Trash cannot be made"));
    // A copy of an entry of this Trash comes from where that entry came from.
    const fs::path original = hostFsPath(originalPath);
    QString origin;
    if (folderKey(original.parent_path()) == folderKey(hostFsPath(filesFolder)))
        origin = recordedOrigin(fromHostFsPath(original.filename()));
    const QByteArray text = trashinfo::recordText(recordedPath(origin.isEmpty() ? originalPath : origin), removedAt);
    // A name is free when neither its entry nor its record exists; the record is
    // created only if no other removal made it first.
    return firstFreeName(name, [&](const QString& candidate) {
        const QString record = recordOf(candidate);
        if (entryExists(filesFolder + candidate))
            return false;
        const std::error_code error = platform::writeNewFile(hostFsPath(record), text.toStdString());
        if (error == std::errc::file_exists)
            return false; // another program's record, or another removal was quicker
        if (error)
            throw unable(shownName(record), systemReason(error));
        return true;
    });
}

void TrashRecords::forget(const QString& name) const
{
    std::error_code unknown;
    if (kept())
        std::filesystem::remove(hostFsPath(recordOf(name)), unknown);
}
