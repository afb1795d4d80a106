#pragma once
// The desktop icons "Computer", "Home" and "Trash": small windows at the left edge
// of the screen, each showing as its background the part of the wallpaper that lies
// under it, so the icon seems to lie on the wallpaper.
#include <QPixmap>
#include <QWidget>

#include <array>

class EventLabel;
class Picture;

struct DesktopIconSpec {
    int form;
    QPoint place;
    const char* caption;
    const char* iconArt;
    int whiteLeft; // the caption; its black shadow stands one pixel lower
    int blackLeft;
    int opens;     // the framed window a click shows
};

class DesktopIcon : public QWidget {
public:
    explicit DesktopIcon(const DesktopIconSpec& row);

    Picture* Image1;       // background: the wallpaper as it lies on the screen under the icons
    Picture* IconPicture;  // Image2 (Computer), Image3 (Home), Image4 (Trash)
    EventLabel* Caption;
    EventLabel* CaptionShadow;

    void FormCreate();
    // The wallpaper, stretched to the screen, cut to desktopIconsArea().
    void setBackground(const QPixmap& iconsArea);
    // Image2Click, Image3Click, Image4Click: shows the icon's window plainly.
    void IconClick();

private:
    const DesktopIconSpec& row_;
};

// TForm35: the desktop icon "Computer".
class TForm35 : public DesktopIcon { public: TForm35(); };
// TForm36: the desktop icon "Home".
class TForm36 : public DesktopIcon { public: TForm36(); };
// TForm37: the desktop icon "Trash".
class TForm37 : public DesktopIcon { public: TForm37(); };

// Computer, Home, Trash.
std::array<DesktopIcon*, 3> desktopIcons();

// The part of the screen the three icons stand on.
QRect desktopIconsArea();
// That part of a picture stretched to the screen's size; raises EError when the
// picture cannot be loaded.
QPixmap loadDesktopBackground(const QString& path);
