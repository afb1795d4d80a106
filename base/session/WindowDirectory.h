#pragma once
// Hands out the desktop's windows by identity, so that a window shows another
// without knowing its class.
#include "WindowId.h"

class FramedWindow;
class QWidget;

class WindowDirectory {
public:
    virtual ~WindowDirectory() = default;
    virtual FramedWindow& window(WindowId id) = 0;
    virtual QWidget& menu(MenuId id) = 0;
};
