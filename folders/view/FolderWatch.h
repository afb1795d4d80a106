#pragma once
// Follows the folders a window lists on disk: whatever other programs make, remove
// or rename there while the window is shown reaches its listing within a moment.
// Changes are gathered: a burst of thousands a second lists the folder again a few
// times, never once per change, and after the first change the watch rests until
// that listing. While the window is hidden a change is only noted, and showing the
// window lists the folder again.
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class QFileSystemWatcher;
class QWidget;

class FolderWatch : public QObject {
    Q_OBJECT
public:
    // How long changes are gathered before the folder is listed again.
    static constexpr int kGatherMs = 150;

    // `relist` lists the window's folders again; it answers false when the window
    // cannot take a new listing just now (a rename or a menu open), and is asked
    // again a moment later.
    FolderWatch(QWidget& window, std::function<bool()> relist);

    // After a listing: the folders it listed (as the host's file system names
    // them) are followed, in place of the ones before. Folders that do not exist
    // are left out.
    void follow(const QStringList& folders);
    // Lists again when something changed while the window was hidden; for its show.
    void shown();

private:
    void changed();
    void gathered();
    void watchAgain();

    QWidget& window_;
    std::function<bool()> relist_;
    QFileSystemWatcher* watcher_;
    QTimer gather_;
    QStringList followed_;
    bool paused_ = false; // a change was heard: nothing is watched until the next listing
    bool stale_ = false;
};
