#include "TrashCans.h"

#include "base/core/HostBytes.h"
#include "base/core/Places.h"
#include "platform/Volumes.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
std::string onHost(const QString& path)
{
    return toHostBytes(path).toStdString();
}

TrashCan trashAt(const QString& trash, const QString& top)
{
    return {.files = trash + QStringLiteral("files/"), .info = trash + QStringLiteral("info/"), .top = top};
}

QString withSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString withoutSeparator(const QString& folder)
{
    return folder.size() > 1 && folder.endsWith(QLatin1Char('/')) ? folder.chopped(1) : folder;
}

// The folder itself when it is there, else the nearest one above it that is.
std::string existingFolderAt(const QString& folder)
{
    std::error_code unknown;
    fs::path at = hostFsPath(folder).lexically_normal();
    while (!at.empty() && !fs::exists(fs::symlink_status(at, unknown)) && at != at.parent_path())
        at = at.parent_path();
    return at.string();
}

// A folder in one form for comparing, links resolved.
fs::path folderKey(const QString& folder)
{
    std::error_code unknown;
    return (fs::weakly_canonical(hostFsPath(folder), unknown) / "").lexically_normal();
}

bool isTrashFolder(const QString& trash)
{
    return platform::isOwnFolder(onHost(withoutSeparator(trash)));
}

// A .Trash that is a link or not sticky is never used: anyone could have made it.
bool sharedTrashAllowed(const QString& top)
{
    return platform::isStickyFolder(onHost(top + QStringLiteral(".Trash")));
}

QString topFolder(const std::string& top)
{
    return withSeparator(fromHostFsPath(fs::path(top)));
}

// The Trashes of the volume at `top` the rules allow, the shared one's first.
std::vector<TrashCan> allowedVolumeTrashes(const QString& top, const QString& user)
{
    std::vector<TrashCan> cans;
    if (sharedTrashAllowed(top))
        cans.push_back(sharedVolumeTrash(top, user));
    cans.push_back(ownVolumeTrash(top, user));
    return cans;
}
} // namespace

TrashCan sharedVolumeTrash(const QString& top, const QString& user)
{
    return trashAt(top + QStringLiteral(".Trash/") + user + QLatin1Char('/'), top);
}

TrashCan ownVolumeTrash(const QString& top, const QString& user)
{
    return trashAt(top + QStringLiteral(".Trash-") + user + QLatin1Char('/'), top);
}

std::optional<TrashCan> usableVolumeTrash(const QString& top, const QString& user)
{
    // Nothing is made before the Trash is known to be the user's own folder: made
    // through a link, it could be anywhere.
    const auto usable = [&](const TrashCan& can) {
        const QString trash = QString(can.files).chopped(QStringLiteral("files/").size());
        std::error_code unknown;
        const bool there = fs::exists(fs::symlink_status(hostFsPath(withoutSeparator(trash)), unknown));
        if (there && !isTrashFolder(trash))
            return false;
        return makeTrashFolders(can.files, can.info) && isTrashFolder(trash) && isTrashFolder(can.files) &&
               isTrashFolder(can.info);
    };
    for (const TrashCan& can : allowedVolumeTrashes(top, user))
        if (usable(can))
            return can;
    return std::nullopt;
}

TrashCan trashFor(const QString& source, const TrashCan& home)
{
    const std::string entry = onHost(source);
    // An entry that is not there (gone meanwhile) has no volume: its removal fails
    // on the home Trash's way, and no volume's Trash is made for it.
    std::error_code unknown;
    if (!fs::exists(fs::symlink_status(hostFsPath(source), unknown)) ||
        platform::onOneFileSystem(entry, existingFolderAt(home.files)))
        return home;
    const fs::path parent = hostFsPath(source).parent_path();
    const std::string top = platform::topFolderOf(parent.empty() ? std::string(".") : parent.string());
    const QString user = QString::fromStdString(platform::userNumber());
    if (top.empty() || user.isEmpty())
        return home;
    return usableVolumeTrash(topFolder(top), user).value_or(home);
}

std::vector<TrashCan> mountedTrashes(const TrashCan& home)
{
    std::vector<TrashCan> trashes{home};
    const QString user = QString::fromStdString(platform::userNumber());
    if (user.isEmpty())
        return trashes;
    const fs::path homeFiles = folderKey(home.files);
    for (const std::string& point : platform::userMountPoints()) {
        for (const TrashCan& can : allowedVolumeTrashes(topFolder(point), user)) {
            if (!isTrashFolder(can.files) || folderKey(can.files) == homeFiles)
                continue;
            if (std::find(trashes.begin(), trashes.end(), can) == trashes.end())
                trashes.push_back(can);
        }
    }
    return trashes;
}

std::optional<TrashCan> trashHolding(const QString& entry, const TrashCan& home)
{
    const fs::path parent = hostFsPath(entry).parent_path();
    const QString folder = fromHostFsPath(parent / "");
    if (folderKey(folder) == folderKey(home.files))
        return home;
    const std::string top = platform::topFolderOf(parent.string());
    const QString user = QString::fromStdString(platform::userNumber());
    if (top.empty() || user.isEmpty())
        return std::nullopt;
    for (const TrashCan& can : {sharedVolumeTrash(topFolder(top), user), ownVolumeTrash(topFolder(top), user)})
        if (folderKey(can.files) == folderKey(folder))
            return can;
    return std::nullopt;
}
