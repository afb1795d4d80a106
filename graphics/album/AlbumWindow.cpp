#include "AlbumWindow.h"

AlbumWindow::AlbumWindow(DesktopSession& session) : FramedWindow(WindowId::Album, session) {}
