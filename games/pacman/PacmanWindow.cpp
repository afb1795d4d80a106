#include "PacmanWindow.h"

PacmanWindow::PacmanWindow(DesktopSession& session) : FramedWindow(WindowId::Pacman, session) {}
