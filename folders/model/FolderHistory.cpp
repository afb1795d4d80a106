/*
 * Keeps the path walked down from the root in a fixed row of slots, with depth_ marking the
 * current one; back() leaves deeper slots filled for forward().
 */
#include "FolderHistory.h"

#include "base/core/TextFile.h"

FolderHistory::FolderHistory(const QString& root)
{
    restartAt(root);
}

bool FolderHistory::enter(const QString& name)
{
    if (depth_ + 1 >= kSlots)
        return false;
    const Place& here = place(depth_);
    // Both forms end in a separator, so the next name can be appended directly.
    const Place deeper{here.path + name + kSubfolderSeparator,
                       here.onHost + name + hostPath(QString(kSubfolderSeparator))};
    ++depth_;
    slots_[static_cast<std::size_t>(depth_)] = deeper;
    return true;
}

bool FolderHistory::back()
{
    if (depth_ == 0)
        return false;
    --depth_;
    return true;
}

bool FolderHistory::forward()
{
    // The bound is tested first, as place() must not be asked beyond the last slot.
    if (depth_ + 1 >= kSlots || place(depth_ + 1).path.isEmpty())
        return false;
    ++depth_;
    return true;
}

void FolderHistory::restartAt(const QString& root)
{
    depth_ = 0;
    slots_[0] = {root, hostPath(root)};
}
