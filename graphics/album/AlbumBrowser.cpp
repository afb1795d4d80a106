/*
 * Turns the pictures folder's listing and the user's steps through it into the path of the picture
 * to show. Activation rebuilds the list that later picks and steps index into; steps go through
 * the same pick as a click, so they move the selection too. An empty result means there is nothing
 * new to show.
 */
#include "AlbumBrowser.h"

#include "base/core/TextFile.h"
#include "base/session/AlbumRequest.h"

#include <QDir>
#include <QFileInfo>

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
    if (request.pending) {
        const QString picture = request.pictureOnHost.isEmpty() ? request.picture : request.pictureOnHost;
        selected_ = indexOf(picture);
        return picture;
    }
    if (!entries_.isEmpty())
        selected_ = 0;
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
    // Counts from position_, not the selection: after two steps to 2 and a pick of entry 5, this
    // asks for 3.
    return stepTo(position_ + 1);
}

std::optional<QString> AlbumBrowser::previous()
{
    return stepTo(position_ - 1);
}

std::optional<QString> AlbumBrowser::stepTo(int index)
{
    // Checked before position_ changes, so a refused step at either end leaves it in place.
    if (index < 0 || index >= entries_.size())
        return std::nullopt;
    position_ = index;
    return pick(index);
}

int AlbumBrowser::indexOf(const QString& picture) const
{
    // The folder window may spell the pictures folder otherwise (a link, "./" or not).
    const QFileInfo file(existingHostPath(picture));
    if (QFileInfo(file.absolutePath()).canonicalFilePath() != QFileInfo(hostPath(folder_)).canonicalFilePath())
        return -1;
    return int(entries_.indexOf(file.fileName()));
}

QString AlbumBrowser::fileOf(int index) const
{
    // No separator is added, so folder_ must end in one.
    return folder_ + entries_.at(index);
}
