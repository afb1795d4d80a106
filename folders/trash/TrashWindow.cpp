#include "TrashWindow.h"

TrashWindow::TrashWindow(DesktopSession& session) : FramedWindow(WindowId::Trash, session) {}
