/*
 * Builds windows of fixed icons from a table, where the row of a window's id supplies its icons.
 * buildOwnContents() makes a PlaceIconList for the keyboard focus, then a caption and a picture
 * for each icon. Clicks and arrow keys lead to select(), double-clicks and the open key to open().
 * One index serves icons_, captions_ and pictures_ alike, so the three must keep the same order,
 * and selected_ stays empty until something is selected.
 */
#include "PlaceWindow.h"

#include "PlaceIconList.h"
#include "base/session/DesktopSession.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Picture.h"
#include "base/widgets/ArtPictures.h"
#include "base/widgets/Theme.h"
#include "data/artwork/ArtPaths.h"
#include "folders/view/FrameGrip.h"
#include "folders/view/IconKeys.h"

#include <QAccessible>
#include <QKeyEvent>

#include <stdexcept>

namespace {
using enum WindowId;

constexpr int kPictureSize = 64;
// Room around the pictures for the list's focus mark.
constexpr int kListMargin = 2;

constexpr PlaceIcon kHomeIcons[] = {
    {.picture = art::kFolderDownload,
     .pictureAt = {37, 72},
     .caption = "Download",
     .captionAt = {48, 136},
     .opens = DownloadFolder},
    {.picture = art::kFolderMusic,
     .pictureAt = {162, 72},
     .caption = "Musica",
     .captionAt = {176, 136},
     .opens = MusicFolder},
    {.picture = art::kFolderVideo,
     .pictureAt = {290, 72},
     .caption = "Video",
     .captionAt = {304, 136},
     .opens = VideoFolder},
    {.picture = art::kFolderDocuments,
     .pictureAt = {37, 176},
     .caption = "Documenti",
     .captionAt = {48, 248},
     .opens = DocumentsFolder},
    {.picture = art::kFolderWeb,
     .pictureAt = {162, 176},
     .caption = "Web",
     .captionAt = {176, 248},
     .opens = WebFolder},
    {.picture = art::kFolderImages,
     .pictureAt = {290, 176},
     .caption = "Immagini",
     .captionAt = {304, 248},
     .opens = ImagesFolder},
};

// The desktop's places Home, Computer and Trash.
constexpr PlaceIcon kDesktopIcons[] = {
    {.picture = art::kFolderHome, .pictureAt = {37, 72}, .caption = "Home", .captionAt = {56, 136}, .opens = Home},
    {.picture = art::kFolderComputer,
     .pictureAt = {162, 72},
     .caption = "Computer",
     .captionAt = {168, 136},
     .opens = ComputerFolder},
    {.picture = art::kFolderTrash, .pictureAt = {290, 72}, .caption = "Trash", .captionAt = {304, 136}, .opens = Trash},
};

// Each id given to a PlaceWindow needs a row here, or the constructor throws. A row without icons
// yields a window without a list, so its keys go straight to FramedWindow.
constexpr PlaceWindowRow kPlaceWindows[] = {
    {.id = Home, .icons = kHomeIcons},
    {.id = DesktopPlace, .icons = kDesktopIcons},
    // An empty framed window: its frame, the two strips and "Help", which does nothing.
    {.id = CdDvd, .icons = {}},
};

const PlaceWindowRow& placeWindowRow(WindowId id)
{
    for (const PlaceWindowRow& row : kPlaceWindows)
        if (row.id == id)
            return row;
    throw std::out_of_range("not a place window");
}
} // namespace

PlaceWindow::PlaceWindow(WindowId id, DesktopSession& session)
    : FramedWindow(id, session),
      icons_(placeWindowRow(id).icons)
{
}

void PlaceWindow::buildOwnContents()
{
    if (!icons_.empty()) {
        QRect pictures;
        // The list spans the box round all pictures: for Home they reach from (37, 72) to 290 + 64
        // = 354 across and 176 + 64 = 240 down, so with the margin the list stands at (35, 70) and
        // measures 321 x 172.
        for (const PlaceIcon& icon : icons_)
            pictures |= QRect(icon.pictureAt, QSize(kPictureSize, kPictureSize));
        list_ = new PlaceIconList(windowTitle(), this);
        list_->setGeometry(pictures.adjusted(-kListMargin, -kListMargin, kListMargin, kListMargin));
        // The icons taking the focus select the first one, so the focus shows.
        connect(list_, &PlaceIconList::focusTaken, this, [this] {
            if (!selected_)
                select(0);
        });
        list_->setFocus(Qt::OtherFocusReason); // the keys and a screen reader start at the icons
    }
    for (int i = 0; i < static_cast<int>(icons_.size()); ++i)
        addIcon(i, icons_[static_cast<std::size_t>(i)]);
    new FrameGrip(*this);
}

Picture* PlaceWindow::picture(int i) const
{
    // select() comes through here for each icon, so repeated calls to buildContents() must leave
    // contents already built as they are.
    buildContents();
    return pictures_.at(static_cast<std::size_t>(i));
}

EventLabel* PlaceWindow::caption(int i) const
{
    buildContents();
    return captions_.at(static_cast<std::size_t>(i));
}

void PlaceWindow::addIcon(int i, const PlaceIcon& icon)
{
    // The caption belongs to the window, not to the list: it may lie outside the list's box, and
    // selectedIcon() searches only the list's own children.
    auto* caption = new EventLabel(this);
    caption->setText(QString::fromUtf8(icon.caption));
    caption->adjustSize();
    caption->move(icon.captionAt);
    auto* picture = new Picture(list_);
    picture->setPicture(artPixmap(icon.picture));
    // Table positions count from the window's corner, a child's from its parent's: Home's first
    // picture at (37, 72), in a list at (35, 70), goes to (2, 2).
    picture->setGeometry(QRect(icon.pictureAt - list_->pos(), QSize(kPictureSize, kPictureSize)));
    picture->makeControl({.role = ControlRole::ListItem,
                          .name = QStringLiteral("%1, folder").arg(caption->text()), // every place is one
                          .reach = Reach::ByItsOwner,
                          .press = Press::OwnAction});
    bindEvent(picture, &EventLabel::clicked, picture, [this, i] { select(i); });
    bindEvent(picture, &EventLabel::doubleClicked, picture, [this, i] { open(i); });
    bindEvent(picture, &EventLabel::activated, picture, [this, i] { open(i); });
    captions_.push_back(caption);
    pictures_.push_back(picture);
}

// Needs an index within the icons and a window that has some, as list_ is used without a check.
void PlaceWindow::select(int i)
{
    // Every icon is set, not just the old and new one, so exactly one stays checked for
    // selectedIcon() to find. The invalid colour takes the highlight off the others.
    for (int j = 0; j < iconCount(); ++j) {
        caption(j)->setBackgroundColor(j == i ? theme::menuHighlight() : QColor());
        picture(j)->setChecked(j == i);
    }
    selected_ = i;
    // The list paints the focus mark round the selected picture, so it must be redrawn when the
    // selection moves.
    list_->update();
    QAccessibleEvent selection(picture(i), QAccessible::Selection);
    QAccessible::updateAccessibility(&selection);
    // Moving between icons leaves the keyboard focus on the list and causes no focus event there,
    // so the newly selected icon is announced here.
    if (list_->hasFocus()) {
        QAccessibleEvent focus(picture(i), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void PlaceWindow::keyPressEvent(QKeyEvent* event)
{
    // The icons take their keys only while they have the focus: elsewhere ("Help")
    // the arrows and Enter are that control's.
    const bool onIcons = list_ && list_->hasFocus();
    const std::optional<IconKey> key = onIcons ? iconKeyFor(*event) : std::nullopt;
    const std::optional<GridMove> move = key ? gridMoveFor(*key) : std::nullopt;
    if (move) {
        const auto place = [this](int i) { return icons_[static_cast<std::size_t>(i)].pictureAt; };
        // With nothing selected yet, a move in any direction selects the first icon instead of
        // stepping from one.
        select(selected_ ? movedIcon(*selected_, *move, iconCount(), place) : 0);
    } else if (key == IconKey::Open && selected_) {
        guard([&] { open(*selected_); });
    } else {
        // The open key also ends up here while no icon is selected.
        FramedWindow::keyPressEvent(event);
    }
}

void PlaceWindow::open(int i)
{
    // An icon without a target ignores the request.
    if (const std::optional<WindowId> target = icons_[static_cast<std::size_t>(i)].opens) {
        FramedWindow& window = session().windows().window(*target);
        if (!window.isVisible())
            window.show();
    }
}
