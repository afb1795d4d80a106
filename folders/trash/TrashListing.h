#pragma once
// The logic of the Trash window: the Trash folder's entries as icon pairs (no
// folder rule, no history), the icon menu's target, and what its entries do:
// open through the host, pick for a Paste elsewhere, paste in, delete for good.
#include "base/session/FileClipboard.h"
#include "folders/model/FileTransfer.h"
#include "folders/model/IconGrid.h"

#include <optional>

class TrashListing {
public:
    // The Trash folder as listings and "Delete all" write it; single entries are
    // reached through the same folder written with "\".
    static inline const QString FOLDER = QStringLiteral("./Users/User1/Home/Trash/");

    TrashListing(QSize windowSize, CaptionMeasure measure, FileClipboard& clipboard, QString folder = FOLDER);

    const IconGrid& grid() const { return grid_; }
    IconGrid& grid() { return grid_; }
    const QString& folder() const { return folder_; }
    // A pair's path as its single-entry actions build it.
    QString entryPath(int i) const;
    // The same entry as the host's file system names it.
    QString entryOnHost(int i) const;

    // Lists the Trash folder again: every time the window is shown, so it never
    // shows what is no longer there.
    void list();

    // The icon menu, made at a right press on an icon and kept from then on.
    void pressIcon(int i) { target_ = i; }
    bool hasMenu() const { return target_.has_value(); }
    // The target's path to open through the host; none when the target shows no entry.
    std::optional<QString> openTarget() const;
    void copyTarget();
    void cutTarget();
    // Copies or moves the picked file into the Trash folder, like a folder window's
    // Paste; list() once it has run.
    std::optional<Transfer> pasteTransfer();
    // Deletes the target for good and lists again. A folder stays.
    void deleteTarget();
    // Deletes every listed file for good and lists again. Only files and links go:
    // a link is removed itself, never what it points to, and a folder stays whole.
    void deleteAll();

private:
    std::optional<int> targetInUse() const;
    void pick(bool cut);

    FileClipboard& clipboard_;
    QString folder_;
    QString folderOnHost_;
    IconGrid grid_;
    std::optional<int> target_;
};
