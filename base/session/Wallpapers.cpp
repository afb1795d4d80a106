#include "Wallpapers.h"

#include "base/core/ProgramFolder.h"
#include "base/core/TextFile.h"

void Wallpapers::read()
{
    // No name can be longer than a path: a longer line is cut there and then fails
    // to load like any missing picture, and a huge file costs nothing past line 4.
    constexpr qsizetype kLongestPath = 4096;
    const QStringList lines = readTextLines(programfolder::kWallpaperList, {kDesktops, kLongestPath});
    for (int k = 1; k <= kDesktops && k <= lines.size(); ++k)
        setName(k, lines[k - 1]);
}

void Wallpapers::write() const
{
    writeTextLines(programfolder::kWallpaperList, QStringList(names_.begin(), names_.end()));
}

QString Wallpapers::picture(int desktop) const
{
    return programfolder::kPictures + name(desktop);
}
