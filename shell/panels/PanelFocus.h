#pragma once
// The panels by the keyboard: Ctrl+Alt+Tab moves the focus to the top panel, then
// to the bottom panel, then back to the window that had it (PanelFocusOrder.h);
// Escape on either panel gives it back at once. The window to go back to is the
// last of ours that had the focus, other than a panel or a menu, or else the other
// program's window that was active when the panels took the keys.
#include "PanelFocusOrder.h"
#include "platform/OtherWindows.h"

#include <QObject>
#include <QPointer>

#include <optional>

class BottomPanel;
class DesktopSession;
class TopPanel;
class QWidget;

class PanelFocus : public QObject {
    Q_OBJECT
public:
    PanelFocus(DesktopSession& session, TopPanel& top, BottomPanel& bottom);

    // Ctrl+Alt+Tab: the focus goes on to the next stop.
    void moveOn();
    // The panels let go of the keys: the window that had them takes them back.
    void giveBack();

    FocusStop stopNow() const;

private:
    bool isPanelOrMenu(const QWidget* window) const;
    // The focus is about to leave where it is for the panels.
    void rememberWhereFocusIs();
    bool windowToGoBackTo() const;
    // The window system moved the keys: to a window of ours, another program's, or none.
    void noteFocusWindow();

    DesktopSession& session_;
    TopPanel& top_;
    BottomPanel& bottom_;
    QPointer<QWidget> ownWindow_;
    std::optional<platform::WindowHandle> otherWindow_;
    // Where the last move sent the keys, until the window system says where they
    // went: a second press may come before the first one's focus has arrived.
    std::optional<FocusStop> sentTo_;
};
