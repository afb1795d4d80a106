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

void FolderWatch::follow(const QStringList& folders)
{
    stale_ = false;
    QStringList paths;
    for (const QString& folder : folders)
        paths << (folder.endsWith(QLatin1Char('/')) && folder.size() > 1 ? folder.chopped(1) : folder);
    if (paths == watcher_->directories())
        return;
    if (const QStringList before = watcher_->directories(); !before.isEmpty())
        watcher_->removePaths(before);
    // Folders that cannot be followed (gone, unreadable) come back as not added.
    if (!paths.isEmpty())
        watcher_->addPaths(paths);
}

// The timer is not started again by later changes: the first change of a burst
// decides when it is listed, so a steady stream still lists every few moments.
void FolderWatch::changed()
{
    stale_ = true;
    if (window_.isVisible() && !gather_.isActive())
        gather_.start();
}

void FolderWatch::gathered()
{
    if (!window_.isVisible())
        return; // shown() lists it
    if (!relist_())
        gather_.start();
}

void FolderWatch::shown()
{
    if (stale_)
        gathered();
}
