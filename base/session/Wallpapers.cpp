#include "Wallpapers.h"

#include "base/core/Places.h"
#include "base/core/TextFile.h"

Wallpapers::Wallpapers(const PlaceMap& places)
    : picturesFolder_(places.folder(PlaceFolder::Pictures)),
      listFile_(places.file(PlaceFile::WallpaperList))
{
}

void Wallpapers::read()
{
    // No name can be longer than a path: a longer line is cut there and then fails
    // to load like any missing picture, and a huge file costs nothing past line 4.
    constexpr qsizetype kLongestPath = 4096;
    const QStringList lines = readTextLines(listFile_, {kDesktops, kLongestPath});
    for (int k = 1; k <= kDesktops && k <= lines.size(); ++k)
        setName(k, lines[k - 1]);
}

void Wallpapers::write() const
{
    writeTextLines(listFile_, QStringList(names_.begin(), names_.end()));
}

QString Wallpapers::picture(int desktop) const
{
    return picturesFolder_ + name(desktop);
}
