#include "Wallpapers.h"

#include "base/core/ProgramFolder.h"
#include "base/core/TextFile.h"

void Wallpapers::read()
{
    const QStringList lines = readTextLines(programfolder::kWallpaperList);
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
