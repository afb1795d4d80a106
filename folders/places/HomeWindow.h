#pragma once
// The Home window: the user's folders as icons.
#include "base/frame/FramedWindow.h"

class HomeWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit HomeWindow(DesktopSession& session);
};
