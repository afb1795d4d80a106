#pragma once
// Tria, noughts and crosses against the computer.
#include "base/frame/FramedWindow.h"

class TriaWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit TriaWindow(DesktopSession& session);
};
