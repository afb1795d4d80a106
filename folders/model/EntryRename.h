#pragma once
// Renaming an entry of a folder window where its caption stands: the field opens
// with the caption, and the entry takes the new name once the field's editing is
// done. A rename belongs to the listing it was begun in: a new listing, or a click
// on the free area, drops it.
#include "FolderNavigator.h"

#include <QPoint>
#include <QString>

#include <optional>

// Where the rename field appears and the text it starts with.
struct RenameField {
    QPoint position;
    QString text;
};

class EntryRename {
public:
    explicit EntryRename(FolderNavigator& navigator) : navigator_(navigator) {}

    // Begins a rename of pair `i`, which shows an entry of the listing shown.
    RenameField start(int i);
    // A rename begun in the listing shown and neither finished nor dropped.
    bool active() const;
    void drop() { pending_.reset(); }
    // The field's editing is done. Raises EError for a name that is a path or taken
    // (the rename is over all the same); on success the caption changes in place,
    // keeping its icon and place until the next listing. False when nothing was
    // renamed.
    bool finish(const QString& newName);

private:
    struct Pending {
        int pair;
        QString name;
        int listing; // the grid's listing number when it began
    };

    FolderNavigator& navigator_;
    std::optional<Pending> pending_;
};
