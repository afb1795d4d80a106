#pragma once
// The Desktop window: the desktop's places as icons.
#include "base/frame/FramedWindow.h"

class DesktopPlaceWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit DesktopPlaceWindow(DesktopSession& session);
};
