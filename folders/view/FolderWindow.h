#pragma once
// A folder window: the file manager's view of one folder as a grid of icons. The
// seven folder windows differ only in their row of the frame table and their root.
#include "shell/frame/FramedWindow.h"

class FolderWindow : public FramedWindow {
public:
    explicit FolderWindow(int form) : FramedWindow(frameSpec(form)) {}
};
