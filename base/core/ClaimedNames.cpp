/*
 * Counts claims per directory entry, keyed by a canonical path so that different spellings of one
 * folder share a count.
 */
#include "ClaimedNames.h"

#include "HostBytes.h"

#include <filesystem>

namespace fs = std::filesystem;

QString canonicalEntry(const QString& path)
{
    std::error_code unknown;
    const fs::path entry = fs::absolute(hostFsPath(path), unknown);
    // Only the folder is resolved: resolving the whole path would replace a link by its target.
    fs::path folder = fs::canonical(entry.parent_path(), unknown);
    if (unknown)
        folder = entry.parent_path().lexically_normal(); // a folder that is not there yet
    return fromHostFsPath(folder / entry.filename());
}

QString ClaimedNames::claim(const QString& path)
{
    QString key = canonicalEntry(path);
    ++claims_[key];
    return key;
}

void ClaimedNames::release(const QString& path)
{
    releaseKey(canonicalEntry(path));
}

void ClaimedNames::releaseKey(const QString& key)
{
    const auto claim = claims_.find(key);
    // Two claims count down 2, 1, 0, and the entry goes at 0; an unknown key is ignored.
    if (claim != claims_.end() && --*claim == 0)
        claims_.erase(claim);
}

bool ClaimedNames::holds(const QString& path) const
{
    return claims_.contains(canonicalEntry(path));
}
