/*
 * Turns each row of an icon table into a caption and a picture inside a given window, and routes
 * clicks to select and double-clicks to open. The row number is also the index into captions_ and
 * pictures_, and the handlers capture it.
 */
#include "PlaceIcons.h"

#include "base/widgets/Guard.h"
#include "base/frame/FramedWindow.h"
#include "base/session/DesktopSession.h"
#include "base/widgets/Picture.h"
#include "base/widgets/Theme.h"

namespace {
constexpr int PICTURE_SIZE = 64;
}

// The handlers capture this object, which itself keeps only a view of the icons, so both must live
// as long as the pictures can be clicked.
PlaceIcons::PlaceIcons(std::span<const PlaceIcon> icons, QWidget& window, DesktopSession& session)
    : icons_(icons), session_(session)
{
    for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
        const PlaceIcon& icon = icons[static_cast<std::size_t>(i)];
        auto* caption = new EventLabel(&window);
        caption->setText(QString::fromUtf8(icon.caption));
        caption->adjustSize();
        caption->move(icon.captionAt);
        auto* picture = new Picture(&window);
        picture->setPicture(artPixmap(icon.picture));
        picture->setGeometry(QRect(icon.pictureAt, QSize(PICTURE_SIZE, PICTURE_SIZE)));
        QObject::connect(picture, &EventLabel::clicked, picture, [this, i] { guard([&] { select(i); }); });
        QObject::connect(picture, &EventLabel::doubleClicked, picture, [this, i] { guard([&] { open(i); }); });
        captions_.push_back(caption);
        pictures_.push_back(picture);
    }
}

void PlaceIcons::select(int i)
{
    // Runs over all captions, so the previous selection need not be remembered.
    for (int j = 0; j < count(); ++j)
        caption(j)->setBackgroundColor(j == i ? theme::menuHighlight() : QColor());
}

void PlaceIcons::open(int i)
{
    // An icon with no window to open ignores the double-click.
    if (const std::optional<WindowId> target = icons_[static_cast<std::size_t>(i)].opens) {
        FramedWindow& window = windows(session_).window(*target);
        if (!window.isVisible())
            window.show();
    }
}
