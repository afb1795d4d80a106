// Menu entries, taskbar glyphs, desktop icons and the Home window's folders.
#include "Draw.h"
#include "Emblems.h"
#include "Motifs.h"
#include "Output.h"
#include "Palette.h"
#include "Sets.h"
#include "Shapes.h"

#include "data/artwork/ArtPaths.h"

#include <stdexcept>
#include <string>

namespace {

motif::Motif required(std::string_view name)
{
    if (const motif::Motif m = motif::named(name))
        return m;
    throw std::runtime_error("no pictogram named " + std::string(name));
}

// The pictogram drawn at `side` pixels inside a `margin` of free pixels.
QImage pictogram(motif::Motif m, int side, int margin = 0)
{
    const qreal inner = side - 2 * margin;
    return draw::picture(side, side * 48.0 / inner, [&](QPainter& p, qreal px) {
        p.translate(margin * px, margin * px);
        m(p, px);
    });
}

// The folder with a white emblem on its front, lifted by a thin dark shadow.
QImage folderWithEmblem(std::string_view name, int side)
{
    const QPainterPath mark = emblem::named(name);
    if (mark.isEmpty())
        throw std::runtime_error("no emblem named " + std::string(name));
    return draw::picture(side, 48, [&](QPainter& p, qreal px) {
        shape::folder(p, px);
        QTransform place;
        place.translate(14, 20.5);
        place.scale(20.0 / 24, 20.0 / 24);
        const QPainterPath front = place.map(mark);
        p.fillPath(front.translated(0, px), palette::kLeafDark.darker(120));
        p.fillPath(front, QColor(255, 255, 255, 240));
    });
}

} // namespace

void drawMenuIcons(Output& out)
{
    for (const char* path : art::kMenuIcons) {
        const QImage icon = pictogram(required(art::pictureName(path)), 48, 1);
        out.art(QString::fromLatin1(path), draw::withShadow(icon, 2, {0, 1}, 0.35));
    }
    for (const char* path : art::kTaskbarGlyphs)
        out.art(QString::fromLatin1(path), pictogram(required(art::pictureName(path)), 16));
}

void drawPlaces(Output& out)
{
    // Desktop icons stand on any wallpaper: a pale rim and a soft dark shadow
    // keep their outline visible on light and on dark pictures alike.
    const std::pair<const char*, std::string_view> desktop[] = {{art::kDesktopComputer, "computer"},
                                                                {art::kDesktopHome, "home"},
                                                                {art::kDesktopTrash, "trash"}};
    for (const auto& [path, name] : desktop) {
        QImage icon = pictogram(required(name), 72, 5);
        icon = draw::withHalo(icon, 2, 1.2, QColor(255, 255, 255, 200));
        out.art(QString::fromLatin1(path), draw::withShadow(icon, 5, {0, 2}, 0.6));
    }

    const std::pair<const char*, std::string_view> folders[] = {
        {art::kFolderDownload, "download"}, {art::kFolderMusic, "music"},
        {art::kFolderVideo, "video"},       {art::kFolderDocuments, "documents"},
        {art::kFolderWeb, "web"},           {art::kFolderImages, "images"},
        {art::kFolderHome, "home"},         {art::kFolderComputer, "computer"},
        {art::kFolderTrash, "trash"}};
    for (const auto& [path, emblem] : folders)
        out.art(QString::fromLatin1(path),
                draw::withShadow(folderWithEmblem(emblem, 64), 2, {0, 1}, 0.3));
}
