#include "FolderWatch.h"

#include <QFileSystemWatcher>
#include <QWidget>

#include <utility>

FolderWatch::FolderWatch(QWidget& window, std::function<bool()> relist)
    : QObject(&window),
      window_(window),
      relist_(std::move(relist)),
      watcher_(new QFileSystemWatcher(this))
{
    gather_.setSingleShot(true);
    gather_.setInterval(kGatherMs);
    connect(&gather_, &QTimer::timeout, this, &FolderWatch::gathered);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &FolderWatch::changed);
}

// A listing just made is the folders as they are: nothing heard before it is left
// to list, and a watch resting since a change takes up again.
void FolderWatch::follow(const QStringList& folders)
{
    stale_ = false;
    gather_.stop();
    QStringList paths;
    for (const QString& folder : folders)
        paths << (folder.endsWith(QLatin1Char('/')) && folder.size() > 1 ? folder.chopped(1) : folder);
    followed_ = paths;
    if (paused_ || paths != watcher_->directories())
        watchAgain();
}

void FolderWatch::watchAgain()
{
    paused_ = false;
    if (const QStringList before = watcher_->directories(); !before.isEmpty())
        watcher_->removePaths(before);
    // Folders that cannot be followed (gone, unreadable) come back as not added.
    if (!followed_.isEmpty())
        watcher_->addPaths(followed_);
}

// The first change is all there is to know until the folders are listed again, so
// the watch rests till then: the changes after it cost nothing, however many.
void FolderWatch::changed()
{
    stale_ = true;
    if (!paused_) {
        paused_ = true;
        if (const QStringList watched = watcher_->directories(); !watched.isEmpty())
            watcher_->removePaths(watched);
    }
    if (window_.isVisible() && !gather_.isActive())
        gather_.start();
}

// Watching starts again before the listing: whatever changes from here on is
// either in the listing or heard of after it.
void FolderWatch::gathered()
{
    if (!window_.isVisible())
        return; // shown() lists it
    if (paused_)
        watchAgain();
    if (!relist_())
        gather_.start();
}

void FolderWatch::shown()
{
    if (stale_)
        gathered();
}
