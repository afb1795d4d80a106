#pragma once
// What the windows of one desktop run share: the host they work on, the taskbar
// list, the file clipboard, the names that transfers under way will take, the picture handed to the Album, the cascade
// of menu-opened windows, the wallpapers, the decoded pictures, the program-wide random generator, the limits of the
// browser's downloads, and the way to the other windows. It lives as long as the desktop; a new session starts from
// scratch.
#include "AlbumRequest.h"
#include "Cascade.h"
#include "DownloadLimits.h"
#include "PictureCache.h"
#include "Taskbar.h"
#include "Wallpapers.h"
#include "WindowDirectory.h"
#include "WindowId.h"
#include "base/core/ClaimedNames.h"
#include "base/core/FileClipboard.h"
#include "base/core/Places.h"
#include "base/core/Random.h"
#include "platform/Host.h"

#include <QObject>

#include <functional>

class DesktopSession : public QObject {
    Q_OBJECT
public:
    // What the program's end does to the host's desktop it took over.
    enum class HostAtEnd {
        GivenBack,  // its taskbar and desktop icons show again
        LeftHidden, // nothing: only "Return to Windows" gives them back
    };
    Q_ENUM(HostAtEnd)

    // How the framed windows stand among the other programs' windows.
    enum class FramedWindows {
        KeptAbove, // over a host's desktop: above every other program's window
        Ordinary,  // as the log-in session: other programs' windows are raised above them
    };

    // The host is the native one in the program, a recording one in the tests; the
    // places are the layout the program found itself in.
    explicit DesktopSession(platform::Host host, PlaceMap places = PlaceMap::programFolder(),
                            FramedWindows framed = FramedWindows::KeptAbove)
        : host_(std::move(host)),
          places_(std::move(places)),
          framed_(framed)
    {
    }

    platform::Host& host() { return host_; }
    Taskbar& taskbar() { return taskbar_; }
    FileClipboard& clipboard() { return clipboard_; }
    ClaimedNames& claimedNames() { return claimedNames_; }
    AlbumRequest& album() { return album_; }
    Cascade& cascade() { return cascade_; }
    Wallpapers& wallpapers() { return wallpapers_; }
    PictureCache& pictures() { return pictures_; }
    RandomGenerator& random() { return random_; }
    DownloadLimits& downloadLimits() { return downloadLimits_; }
    // The width of a caption in the icon windows' font, shared by the windows that
    // place captions so that what one measured the others need not; empty until the
    // first of them fills it in.
    std::function<int(const QString&)>& captionMeasure() { return captionMeasure_; }
    // Where the desktop's folders and files are.
    const PlaceMap& places() const { return places_; }
    FramedWindows framedWindows() const { return framed_; }
    // The desktop is the user's log-in session: its framed windows are ordinary ones.
    bool logInSession() const { return framed_ == FramedWindows::Ordinary; }

    // The desktop's windows by identity, for the windows to reach each other.
    WindowDirectory& windows() { return *windows_; }
    void setWindows(WindowDirectory& windows) { windows_ = &windows; }

    // Ends the desktop program.
    void requestEnd(HostAtEnd host) { emit endRequested(host); }

    // Hands a file (as the host's file system names it) to one of the desktop's own
    // programs to open, when the host has no program of the user's for it; the one
    // handing it over shows the program's window.
    void handOver(WindowId program, const QString& fileOnHost) { emit handedOver(program, fileOnHost); }

signals:
    void endRequested(DesktopSession::HostAtEnd host);
    void handedOver(WindowId program, const QString& fileOnHost);

private:
    platform::Host host_;
    PlaceMap places_;
    FramedWindows framed_;
    Taskbar taskbar_;
    FileClipboard clipboard_;
    ClaimedNames claimedNames_;
    AlbumRequest album_;
    Cascade cascade_;
    Wallpapers wallpapers_{places_};
    PictureCache pictures_;
    RandomGenerator random_;
    DownloadLimits downloadLimits_;
    std::function<int(const QString&)> captionMeasure_;
    WindowDirectory* windows_ = nullptr;
};
