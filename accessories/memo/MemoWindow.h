#pragma once
// The Memo, a small text editor over the Documents folder.
#include "base/frame/FramedWindow.h"

class MemoWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit MemoWindow(DesktopSession& session);
};
