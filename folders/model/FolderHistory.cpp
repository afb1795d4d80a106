#include "FolderHistory.h"

FolderHistory::FolderHistory(const QString& root)
{
    slots_[0] = root;
}

bool FolderHistory::enter(const QString& folder)
{
    if (depth_ + 1 >= SLOTS)
        return false;
    ++depth_;
    slots_[static_cast<std::size_t>(depth_)] = folder;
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
    if (depth_ + 1 >= SLOTS || slots_[static_cast<std::size_t>(depth_ + 1)].isEmpty())
        return false;
    ++depth_;
    return true;
}

void FolderHistory::restartAt(const QString& root)
{
    depth_ = 0;
    slots_[0] = root;
}
