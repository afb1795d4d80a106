#include "PlaceWindow.h"

#include "base/widgets/Guard.h"
#include "base/frame/WindowDirectory.h"
#include "base/session/DesktopSession.h"
#include "base/widgets/Picture.h"
#include "base/widgets/Theme.h"
#include "data/artwork/ArtPaths.h"
#include "folders/view/FrameGrip.h"

#include <stdexcept>

namespace {
using enum WindowId;

constexpr int PICTURE_SIZE = 64;

constexpr PlaceIcon HOME_ICONS[] = {
    {.picture = art::FolderDownload,
     .pictureAt = {37, 72},
     .caption = "Download",
     .captionAt = {48, 136},
     .opens = DownloadFolder},
    {.picture = art::FolderMusic,
     .pictureAt = {162, 72},
     .caption = "Musica",
     .captionAt = {176, 136},
     .opens = MusicFolder},
    {.picture = art::FolderVideo,
     .pictureAt = {290, 72},
     .caption = "Video",
     .captionAt = {304, 136},
     .opens = VideoFolder},
    {.picture = art::FolderDocuments,
     .pictureAt = {37, 176},
     .caption = "Documenti",
     .captionAt = {48, 248},
     .opens = DocumentsFolder},
    {.picture = art::FolderWeb, .pictureAt = {162, 176}, .caption = "Web", .captionAt = {176, 248}, .opens = WebFolder},
    {.picture = art::FolderImages,
     .pictureAt = {290, 176},
     .caption = "Immagini",
     .captionAt = {304, 248},
     .opens = ImagesFolder},
};

// The desktop's places Home, Computer and Trash.
constexpr PlaceIcon DESKTOP_ICONS[] = {
    {.picture = art::FolderHome, .pictureAt = {37, 72}, .caption = "Home", .captionAt = {56, 136}, .opens = Home},
    {.picture = art::FolderComputer,
     .pictureAt = {162, 72},
     .caption = "Computer",
     .captionAt = {168, 136},
     .opens = ComputerFolder},
    {.picture = art::FolderTrash, .pictureAt = {290, 72}, .caption = "Trash", .captionAt = {304, 136}, .opens = Trash},
};

constexpr PlaceWindowRow PLACE_WINDOWS[] = {
    {.id = Home, .icons = HOME_ICONS},
    {.id = DesktopPlace, .icons = DESKTOP_ICONS},
    // An empty framed window: its frame, the two strips and "Help", which does nothing.
    {.id = CdDvd, .icons = {}},
};

const PlaceWindowRow& placeWindowRow(WindowId id)
{
    for (const PlaceWindowRow& row : PLACE_WINDOWS)
        if (row.id == id)
            return row;
    throw std::out_of_range("not a place window");
}
} // namespace

PlaceWindow::PlaceWindow(WindowId id, DesktopSession& session)
    : FramedWindow(id, session),
      icons_(placeWindowRow(id).icons)
{
    for (int i = 0; i < static_cast<int>(icons_.size()); ++i)
        addIcon(i, icons_[static_cast<std::size_t>(i)]);
    new FrameGrip(*this);
}

void PlaceWindow::addIcon(int i, const PlaceIcon& icon)
{
    auto* caption = new EventLabel(this);
    caption->setText(QString::fromUtf8(icon.caption));
    caption->adjustSize();
    caption->move(icon.captionAt);
    auto* picture = new Picture(this);
    picture->setPicture(artPixmap(icon.picture));
    picture->setGeometry(QRect(icon.pictureAt, QSize(PICTURE_SIZE, PICTURE_SIZE)));
    bindEvent(picture, &EventLabel::clicked, picture, [this, i] { select(i); });
    bindEvent(picture, &EventLabel::doubleClicked, picture, [this, i] { open(i); });
    captions_.push_back(caption);
    pictures_.push_back(picture);
}

void PlaceWindow::select(int i)
{
    for (int j = 0; j < iconCount(); ++j)
        caption(j)->setBackgroundColor(j == i ? theme::menuHighlight() : QColor());
}

void PlaceWindow::open(int i)
{
    if (const std::optional<WindowId> target = icons_[static_cast<std::size_t>(i)].opens) {
        FramedWindow& window = windows(session()).window(*target);
        if (!window.isVisible())
            window.show();
    }
}
