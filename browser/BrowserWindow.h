#pragma once
// The web browser with its eleven tabs.
#include "base/frame/FramedWindow.h"

class BrowserWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit BrowserWindow(DesktopSession& session);
};
