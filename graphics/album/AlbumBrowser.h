#pragma once
// The Album without its window: the list of the pictures folder's entries, the
// selected entry, and the position that only the previous and next buttons move.
// Each step answers the picture file the view is to show, if any; the window loads
// it, and a picture that fails to load leaves the view as it was.
#include <QString>
#include <QStringList>

#include <optional>

struct AlbumRequest;

class AlbumBrowser {
public:
    explicit AlbumBrowser(QString folder);

    // The window became active: the list is read afresh from the folder (every
    // entry but "." and "..", subfolders too, in the folder's own order) and the
    // entry shown selected: a picture handed over by a folder window comes first
    // (selected when it is one of the list's, none otherwise), else the first
    // entry. A missing folder empties the list and shows nothing new.
    std::optional<QString> activate(const AlbumRequest& request);
    // The user picked an entry in the list.
    std::optional<QString> pick(int index);
    // The buttons: one step from the position they last reached; nothing at the ends.
    std::optional<QString> next();
    std::optional<QString> previous();

    const QStringList& entries() const { return entries_; }
    int selected() const { return selected_; } // -1: none
    int position() const { return position_; }

private:
    std::optional<QString> stepTo(int index);
    // The list's entry that names the picture, -1 when it lies elsewhere.
    int indexOf(const QString& picture) const;
    QString fileOf(int index) const;

    QString folder_;
    QStringList entries_;
    int selected_ = -1;
    int position_ = 0;
};
