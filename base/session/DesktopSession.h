#pragma once
// What the windows of one desktop run share: the taskbar list, the file clipboard,
// the picture handed to the Album, the cascade of menu-opened windows, the
// wallpapers, the program-wide random generator, and the directory of windows.
// It lives as long as the desktop; a new session starts from scratch.
#include "AlbumRequest.h"
#include "Cascade.h"
#include "Taskbar.h"
#include "Wallpapers.h"
#include "WindowDirectory.h"
#include "base/core/FileClipboard.h"
#include "base/core/Places.h"
#include "base/core/Random.h"

#include <QObject>

class DesktopSession : public QObject {
    Q_OBJECT
public:
    Taskbar& taskbar() { return taskbar_; }
    FileClipboard& clipboard() { return clipboard_; }
    AlbumRequest& album() { return album_; }
    Cascade& cascade() { return cascade_; }
    Wallpapers& wallpapers() { return wallpapers_; }
    RandomGenerator& random() { return random_; }
    // Where the desktop's folders and files are.
    const PlaceMap& places() const { return places_; }

    WindowDirectory& windows() { return *windows_; }
    void setWindows(WindowDirectory* directory) { windows_ = directory; }

    // Ends the desktop program (after the host's desktop has been given back).
    void requestEnd() { emit endRequested(); }

signals:
    void endRequested();

private:
    PlaceMap places_ = PlaceMap::programFolder();
    Taskbar taskbar_;
    FileClipboard clipboard_;
    AlbumRequest album_;
    Cascade cascade_;
    Wallpapers wallpapers_;
    RandomGenerator random_;
    WindowDirectory* windows_ = nullptr;
};
