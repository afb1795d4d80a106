#pragma once
// Administration: installs the desktop to start instead of the host's, and back.
#include "base/frame/FramedWindow.h"

class AdministrationWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit AdministrationWindow(DesktopSession& session);
};
