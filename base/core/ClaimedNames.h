#pragma once
// The entries that copies and moves still queued or under way will make: a name
// claimed here counts as taken when the next Paste or Remove picks its name,
// though nothing of it is on the disk yet. The session holds the one that all
// windows share; names are claimed and given up on the interface thread.
#include <QHash>
#include <QString>

// `path` with its folder made canonical and its own name as it is, so that two
// ways of writing one folder name one entry, also a link that leads nowhere.
QString canonicalEntry(const QString& path);

class ClaimedNames {
public:
    // `path` as the host names it; one path may be claimed by several transfers.
    // Returns the claim's key, which gives it up again without a look at the disk.
    QString claim(const QString& path);
    void release(const QString& path);
    void releaseKey(const QString& key);
    bool holds(const QString& path) const;

private:
    QHash<QString, int> claims_;
};
