#pragma once
// The fixed icons of the Home and Desktop windows: a picture with its caption, a
// click selects it, a double-click shows the window it stands for.
#include "base/session/WindowId.h"

#include <QPoint>

#include <optional>
#include <span>
#include <vector>

class DesktopSession;
class EventLabel;
class Picture;
class QWidget;

struct PlaceIcon {
    const char* picture;          // 64 x 64 art
    QPoint pictureAt;
    const char* caption;
    QPoint captionAt;
    std::optional<WindowId> opens; // shown on a double-click
};

class PlaceIcons {
public:
    PlaceIcons(std::span<const PlaceIcon> icons, QWidget& window, DesktopSession& session);

    Picture* picture(int i) const { return pictures_[static_cast<std::size_t>(i)]; }
    EventLabel* caption(int i) const { return captions_[static_cast<std::size_t>(i)]; }
    int count() const { return static_cast<int>(pictures_.size()); }

    // Highlights this icon's caption and no other.
    void select(int i);
    // Shows the icon's window where it stands, without a fade; a shown one stays as it is.
    void open(int i);

private:
    std::span<const PlaceIcon> icons_;
    DesktopSession& session_;
    std::vector<Picture*> pictures_;
    std::vector<EventLabel*> captions_;
};
