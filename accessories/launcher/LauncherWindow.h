#pragma once
// The program launcher: starts a program by its path.
#include "base/frame/FramedWindow.h"

class LauncherWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit LauncherWindow(DesktopSession& session);
};
