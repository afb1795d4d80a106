#include "FolderNames.h"

#include <QDir>

namespace {
// Any absolute folder does: the name is only followed on paper.
constexpr const char* kFolder = "/folder";

// "C:", with or without a separator after it, starts on a drive of its own.
bool startsWithDrive(const QString& name)
{
    return name.size() >= 2 && name.at(0).isLetter() && name.at(1) == QLatin1Char(':');
}
} // namespace

bool leadsIntoFolder(const QString& name)
{
    const QString relative = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (relative.startsWith(QLatin1Char('/')) || startsWithDrive(relative))
        return false;
    const QString inside = QDir::cleanPath(kFolder + QLatin1Char('/') + relative);
    return inside.startsWith(kFolder + QLatin1Char('/'));
}

QString outsideFolderText(const QString& refusal, const QString& path, const QString& folder)
{
    return QStringLiteral("%1 \"%2\": the name must lead into the %3").arg(refusal, path, folder);
}
