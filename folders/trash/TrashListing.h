#pragma once
// The logic of the Trash window: the Trash folder's entries as icon pairs (no
// folder rule, no history), the icon menu's target, and what its entries do:
// open through the host, pick for a Paste elsewhere, paste in, delete for good.
#include "base/session/FileClipboard.h"
#include "folders/model/FileTransfer.h"
#include "folders/model/PastePlan.h"
#include "folders/model/IconGrid.h"

#include <optional>

// The icon menu's entries in their order ("Apri" ... "Elimina").
enum class TrashMenuEntry { Open, Copy, Cut, Paste, Rename, Delete };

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
    // The path of pair `i` to open through the host, as its file system names it;
    // raises EError when the file is gone since the listing.
    QString openPath(int i) const;

    // Lists the Trash folder again: every time the window is shown, so it never
    // shows what is no longer there.
    void list();

    // The icon menu, made at a right press on an icon and kept from then on. Its
    // entries that act on a file, "Elimina" deleting for good among them, are
    // offered only over an entry of the listing shown: every listing and every
    // right press on the free area drop the target. Over the free area only
    // "Incolla" is offered.
    void pressIcon(int i);
    void pressFreeArea() { target_.reset(); }
    bool hasMenu() const { return menuMade_; }
    bool entryOffered(TrashMenuEntry entry) const;
    // The target's path to open through the host; none when the target shows no
    // entry. Raises like openPath().
    std::optional<QString> openTarget() const;
    void copyTarget();
    void cutTarget();
    // Copies or moves the picked file into the Trash folder, like a folder window's
    // Paste, asking before it replaces anything; list() once it has run.
    std::optional<Transfer> pasteTransfer(const AskReplace& ask);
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
    bool menuMade_ = false;
};
