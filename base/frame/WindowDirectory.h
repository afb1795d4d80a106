#pragma once
// Hands out the desktop's windows by identity, so that a window shows another
// without knowing its class. The composition root is the directory, and gives it
// to the session, which carries it for the windows.
#include "base/session/DesktopSession.h"
#include "base/session/WindowId.h"

class FramedWindow;
class QWidget;

class WindowDirectory : public WindowAccess {
public:
    virtual FramedWindow& window(WindowId id) = 0;
    virtual QWidget& menu(MenuId id) = 0;
};

// The directory the session carries; every window access the session holds is one.
inline WindowDirectory& windows(DesktopSession& session)
{
    return static_cast<WindowDirectory&>(session.windowAccess());
}
