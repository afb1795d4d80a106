#include "MemoWindow.h"

MemoWindow::MemoWindow(DesktopSession& session) : FramedWindow(WindowId::Memo, session) {}
