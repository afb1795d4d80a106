#pragma once
// The bottom panel: the minimize-all picture, the taskbar with a button for every
// window on the session's taskbar list, and the four desktop buttons that switch
// the wallpaper. The buttons of other programs' windows follow the desktop's own,
// narrower when they would reach the desktop buttons; a click on one activates its
// window, or minimizes it when it is the active one. With the keys (Ctrl+Alt+Tab
// brings them here) every button is a stop, left to right: Tab and the arrows move
// between them, Enter or Space press the focused one as a click does, and Escape
// gives the keys back to the window that had them.
#include "base/session/Wallpapers.h"
#include "base/session/WindowId.h"
#include "base/widgets/OnDemandWindow.h"
#include "platform/OtherWindows.h"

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
    // The button of another program's window; null when it has none.
    TaskbarButton* otherWindowButton(platform::WindowHandle window) const;
    // A click on that button.
    void switchOtherWindow(platform::WindowHandle window);
    EventLabel* desktopButton(int desktop) const;
    int shownDesktop() const { return shownDesktop_; }
    Picture* minimizeAllPicture() const { return built(minimizeAll_); }

    // The panel takes the keyboard focus on the button that had it last, else on
    // its first button.
    void takeKeys();
    // The keys go elsewhere: no button keeps the focus.
    void letGoOfKeys();
    // The buttons the keys stop on now, left to right.
    std::vector<QWidget*> keyStops() const;

signals:
    // Escape: the window that had the keys before the panel should have them again.
    void keysGivenBack();
    // The part of the new wallpaper that lies under the desktop icons.
    void desktopBackgroundChanged(const QPixmap& iconsArea);

protected:
    void buildOwnContents() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Across the primary screen's foot, whichever screen that is now.
    void placeOnScreen();
    int firstDesktopButtonLeft() const;
    void placeDesktopButtons();
    // Shows the shown desktop again, its picture fitted to the screens as they are now.
    void redrawDesktop();
    int slotSpacing() const;
    void layOutTaskbar();
    // Makes, updates and places the other programs' buttons from `left` on.
    void layOutOtherWindows(int left);

    DesktopSession& session_;
    Picture* minimizeAll_ = nullptr;
    std::map<WindowId, TaskbarButton*> buttons_;
    struct OtherButton {
        TaskbarButton* button;
        platform::OtherWindow shown; // what the button shows now
    };
    std::map<platform::WindowHandle, OtherButton> otherButtons_;
    std::map<int, EventLabel*> desktopButtons_;
    int shownDesktop_ = Wallpapers::kStartDesktop;
};
