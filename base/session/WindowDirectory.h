#pragma once
// Hands out the desktop's windows by identity, so that a window shows another
// without knowing its class. The composition root is the directory and gives it to
// the session, which carries it for the windows: session.windows(). The windows'
// classes stand on higher floors; what uses one includes its header.
#include "WindowId.h"

class FramedWindow;
class MenuWindow;

class WindowDirectory {
public:
    virtual ~WindowDirectory() = default;
    virtual FramedWindow& window(WindowId id) = 0;
    virtual MenuWindow& menu(MenuId id) = 0;
};
