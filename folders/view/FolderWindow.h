#pragma once
// A folder window: the file manager's view of one folder as a grid of icons. The
// seven folder windows differ only in their row of the window catalog and their
// root folder.
#include "base/frame/FramedWindow.h"

class FolderWindow : public FramedWindow {
    Q_OBJECT
public:
    FolderWindow(WindowId id, DesktopSession& session);

    const QString& root() const { return root_; }

private:
    QString root_;
};

// The folder a folder window starts in.
QString folderRoot(WindowId id);
