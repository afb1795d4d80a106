#pragma once
// Preferences: the pictures of the four desktops.
#include "base/frame/FramedWindow.h"

class PreferencesWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit PreferencesWindow(DesktopSession& session);
};
