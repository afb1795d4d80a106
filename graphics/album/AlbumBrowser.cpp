/*
 * Decides which file the album shows next, without touching any widget. The two buttons go through
 * stepTo, which checks the index, stores it as the new position and hands on to pick; a pick from
 * the list changes the selection only.
 */
#include "AlbumBrowser.h"

#include "base/core/TextFile.h"
#include "base/session/AlbumRequest.h"

#include <QDir>

#include <utility>

AlbumBrowser::AlbumBrowser(QString folder) : folder_(std::move(folder)) {}

std::optional<QString> AlbumBrowser::activate(const AlbumRequest& request)
{
    entries_.clear();
    selected_ = -1;
    const QDir folder(hostPath(folder_));
    if (!folder.exists())
        return std::nullopt; // the view keeps its picture, even one handed over
    entries_ = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    if (!entries_.isEmpty())
        selected_ = 0;
    // A handed-over picture is answered even when the folder is empty; the list still has its
    // first entry selected, if there is one.
    if (request.pending)
        return request.pictureOnHost.isEmpty() ? request.picture : request.pictureOnHost;
    if (selected_ >= 0)
        return fileOf(selected_);
    return std::nullopt;
}

std::optional<QString> AlbumBrowser::pick(int index)
{
    if (index < 0 || index >= entries_.size())
        return std::nullopt;
    selected_ = index;
    return fileOf(index);
}

std::optional<QString> AlbumBrowser::next()
{
    // Counts from position_, not from the selection: with position_ 0 and entry 5 picked in the
    // list, this goes to entry 1.
    return stepTo(position_ + 1);
}

std::optional<QString> AlbumBrowser::previous()
{
    return stepTo(position_ - 1);
}

std::optional<QString> AlbumBrowser::stepTo(int index)
{
    if (index < 0 || index >= entries_.size())
        return std::nullopt;
    position_ = index;
    return pick(index);
}

QString AlbumBrowser::fileOf(int index) const
{
    // Joined as they are, so folder_ has to end in a separator.
    return folder_ + entries_.at(index);
}
