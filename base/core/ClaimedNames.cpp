#include "ClaimedNames.h"

#include <QDir>
#include <QFileInfo>

QString canonicalEntry(const QString& path)
{
    const QFileInfo entry(path);
    const QString folder = QFileInfo(entry.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? QDir::cleanPath(entry.absolutePath()) : folder) + QLatin1Char('/') + entry.fileName();
}

void ClaimedNames::claim(const QString& path)
{
    ++claims_[canonicalEntry(path)];
}

void ClaimedNames::release(const QString& path)
{
    const auto claim = claims_.find(canonicalEntry(path));
    if (claim != claims_.end() && --*claim == 0)
        claims_.erase(claim);
}

bool ClaimedNames::holds(const QString& path) const
{
    return claims_.contains(canonicalEntry(path));
}
