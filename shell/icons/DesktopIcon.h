#pragma once
// The desktop icons "Computer", "Home" and "Trash": small windows at the left edge
// of the screen, each showing as its background the part of the wallpaper that lies
// under it, so the icon seems to lie on the wallpaper. A click on the picture shows
// the icon's window.
#include "base/session/WindowId.h"
#include "base/widgets/OnDemandWindow.h"

#include <QPixmap>

#include <array>

class DesktopSession;
class EventLabel;
class Picture;
class PictureCache;

struct DesktopIconRow {
    const char* name; // object name
    QPoint place;
    const char* caption;
    const char* iconArt;
    int captionLeft; // the white caption; its black shadow stands one pixel lower
    int shadowLeft;
    WindowId opens;
};

// Computer, Home and Trash, in the order start-up creates them.
const std::array<DesktopIconRow, 3>& desktopIconTable();

class DesktopIcon : public OnDemandWindow {
    Q_OBJECT
public:
    DesktopIcon(const DesktopIconRow& row, DesktopSession& session);

    // The wallpaper, stretched to the screen, cut to desktopIconsArea().
    void setBackground(const QPixmap& iconsArea);
    // Shows the icon's window plainly, where it is.
    void openWindow();

    Picture* background() const { return built(background_); }
    Picture* picture() const { return built(picture_); }
    EventLabel* caption() const { return built(caption_); }

protected:
    void buildOwnContents() override;
    void showEvent(QShowEvent* event) override;

private:
    const DesktopIconRow& row_;
    DesktopSession& session_;
    Picture* background_ = nullptr;
    Picture* picture_ = nullptr;
    EventLabel* caption_ = nullptr;
    EventLabel* captionShadow_ = nullptr;
};

// The part of the primary screen the three icons stand on, from its top-left corner.
QRect desktopIconsArea();
// That part of a picture stretched to the screen's size; raises EError when the
// picture cannot be loaded.
QPixmap loadDesktopBackground(PictureCache& pictures, const QString& path);
// Starts decoding that part on a worker thread, for the icons built next to take.
void decodeDesktopBackgroundAhead(PictureCache& pictures, const QString& path);
