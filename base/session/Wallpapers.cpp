#include "Wallpapers.h"

#include "base/core/Places.h"
#include "base/core/TextFile.h"
#include "data/artwork/ArtPaths.h"

#include <QDir>
#include <QFileInfo>

Wallpapers::Wallpapers(const PlaceMap& places)
    : picturesFolder_(places.folder(PlaceFolder::Pictures)),
      dataPicturesFolder_(places.folder(PlaceFolder::DataPictures)),
      listFile_(places.file(PlaceFile::WallpaperList))
{
    for (int k = 1; k <= kDesktops; ++k)
        setName(k, QString::fromLatin1(art::kDefaultWallpapers.at(static_cast<std::size_t>(k - 1))));
}

void Wallpapers::read()
{
    takeLines(readTextLines(listFile_, kListLimits));
}

void Wallpapers::takeLines(const QStringList& lines)
{
    for (int k = 1; k <= kDesktops && k <= lines.size(); ++k)
        setName(k, lines[k - 1]);
}

void Wallpapers::write() const
{
    writeTextLines(listFile_, QStringList(names_.begin(), names_.end()));
}

QString Wallpapers::pictureFile(const QString& name) const
{
    QString own = picturesFolder_ + name;
    QString shipped = dataPicturesFolder_ + name;
    if (dataPicturesFolder_ != picturesFolder_ && !name.isEmpty() && !QFileInfo::exists(hostPath(own)) &&
        QFileInfo::exists(hostPath(shipped)))
        return shipped;
    return own;
}

namespace {
// Every kind of entry, in the order the folder gives them, as names.
QStringList entryNames(const QString& folder)
{
    return QDir(hostPath(folder))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
}
} // namespace

QStringList Wallpapers::pictureNames() const
{
    QStringList names = entryNames(picturesFolder_);
    if (dataPicturesFolder_ == picturesFolder_)
        return names;
    for (const QString& name : entryNames(dataPicturesFolder_))
        if (!names.contains(name))
            names.append(name);
    return names;
}
