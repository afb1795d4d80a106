/*
 * Fills a framed window with six icons in two rows of three, leaving the widgets and their clicks
 * to PlaceIcons.
 */
#include "HomeWindow.h"

#include "PlaceIcons.h"
#include "data/artwork/ArtPaths.h"
#include "folders/view/FrameGrip.h"

namespace {
using enum WindowId;
// PlaceIcons keeps a span over this table, not a copy, so the table needs static lifetime.
constexpr PlaceIcon HOME_ICONS[] = {
    {art::FolderDownload, {37, 72}, "Download", {48, 136}, DownloadFolder},
    {art::FolderMusic, {162, 72}, "Musica", {176, 136}, MusicFolder},
    {art::FolderVideo, {290, 72}, "Video", {304, 136}, VideoFolder},
    {art::FolderDocuments, {37, 176}, "Documenti", {48, 248}, DocumentsFolder},
    {art::FolderWeb, {162, 176}, "Web", {176, 248}, WebFolder},
    {art::FolderImages, {290, 176}, "Immagini", {304, 248}, ImagesFolder},
};
} // namespace

HomeWindow::HomeWindow(DesktopSession& session)
    : FramedWindow(WindowId::Home, session), icons_(std::make_unique<PlaceIcons>(HOME_ICONS, *this, session))
{
    new FrameGrip(*this);
}

HomeWindow::~HomeWindow() = default;
