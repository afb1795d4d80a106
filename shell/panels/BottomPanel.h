#pragma once
// The bottom panel: the minimize-all picture, the taskbar with a button for every
// window on the session's taskbar list, and the four desktop buttons that switch
// the wallpaper.
#include "base/session/WindowId.h"
#include "base/widgets/OnDemandWindow.h"

#include <QPixmap>

#include <map>

class DesktopSession;
class EventLabel;
class Picture;
class TaskbarButton;

class BottomPanel : public OnDemandWindow {
    Q_OBJECT
public:
    explicit BottomPanel(DesktopSession& session);

    // Hides every shown framed window plainly, in minimize-all order, listing each
    // on the taskbar.
    void minimizeAll();
    // Brings the window back and takes its button off the taskbar.
    void restore(WindowId window);
    // Makes Desktop 1 to 4's picture the wallpaper and the icons' background.
    void showDesktop(int desktop);

    TaskbarButton* taskbarButton(WindowId window) const;
    EventLabel* desktopButton(int desktop) const;
    Picture* minimizeAllPicture() const { return built(minimizeAll_); }

signals:
    // The part of the new wallpaper that lies under the desktop icons.
    void desktopBackgroundChanged(const QPixmap& iconsArea);

protected:
    void buildOwnContents() override;

private:
    void layOutTaskbar();

    DesktopSession& session_;
    Picture* minimizeAll_ = nullptr;
    std::map<WindowId, TaskbarButton*> buttons_;
    std::map<int, EventLabel*> desktopButtons_;
};
