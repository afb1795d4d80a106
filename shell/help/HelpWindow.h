#pragma once
// The Help viewer: an index and four pages of help.
#include "base/frame/FramedWindow.h"

class HelpWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit HelpWindow(DesktopSession& session);
};
