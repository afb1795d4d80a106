#pragma once
// The installed applications in the Applications menu: a popup menu of one
// submenu per main category (ApplicationGroups.h), each entry with its icon from
// the icon theme and its name. It reads the host's list anew after every change
// the host tells of; choosing an entry starts the application.
#include <QMenu>

namespace platform {
class DesktopEntries;
}

class InstalledMenu : public QMenu {
    Q_OBJECT
public:
    InstalledMenu(platform::DesktopEntries& entries, QWidget* parent);

    // Shows the menu with its top left corner at `place` (global); from the
    // keyboard, its first entry is highlighted.
    void showAt(QPoint place, bool byKeyboard);
    // The categories' submenus as they are now, read anew when something changed.
    QList<QMenu*> categoryMenus();

signals:
    void applicationStarted();

private:
    void rebuild();

    platform::DesktopEntries& entries_;
    bool stale_ = true;
};
