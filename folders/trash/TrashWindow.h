#pragma once
// The Trash: removed files, copied back out or deleted.
#include "base/frame/FramedWindow.h"

class TrashWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit TrashWindow(DesktopSession& session);
};
