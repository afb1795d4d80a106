#pragma once
// The Pacman game.
#include "base/frame/FramedWindow.h"

class PacmanWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit PacmanWindow(DesktopSession& session);
};
