#pragma once
// The logic of one folder window: which folder it shows, the icon pairs listing it,
// the path history, the context menu's target and enable state, the rename in
// progress, the file operations on the session's file clipboard, and what opening
// an entry does. The window draws the pairs and turns its events into calls here.
#include "FileTransfer.h"
#include "FolderHistory.h"
#include "IconGrid.h"
#include "base/session/AlbumRequest.h"
#include "base/session/FileClipboard.h"

#include <QPoint>
#include <QString>

#include <optional>

// What opening an entry asks of the window once the listing has done its part.
enum class OpenAction {
    Nothing,       // no entry there, or no deeper history slot left
    EnteredFolder, // the folder is listed now
    ShowAlbum,     // the picture was handed to the Album: show the Album
    HostOpen,      // hand `path` to the host shell's "open"
};

struct OpenResult {
    OpenAction action = OpenAction::Nothing;
    QString path; // the entry's path as the history built it
};

enum class FolderMenuEntry { Open, Copy, Cut, Paste, Rename, Remove };

// Where the rename field appears and the text it starts with.
struct RenameField {
    QPoint position;
    QString text;
};

class FolderListing {
public:
    static inline const QString TRASH_FOLDER = QStringLiteral("./Users/User1/Home/Trash/");
    static inline const QString NEW_FOLDER_NAME = QStringLiteral("NewDir");

    // Lists `root` (ending with a separator) at once and applies the creation rule.
    FolderListing(const QString& root, QSize windowSize, CaptionMeasure measure, FileClipboard& clipboard,
                  AlbumRequest& album, QString trashFolder = TRASH_FOLDER);

    const IconGrid& grid() const { return grid_; }
    // Activation, paging, the grip, enlarge and selection act on the grid directly.
    IconGrid& grid() { return grid_; }
    const FolderHistory& history() const { return history_; }
    const QString& currentFolder() const { return history_.current(); }
    // The path of a pair in use: the current folder followed by its caption.
    QString pathOf(int i) const;
    // The same path as the host's file system names it: every file operation uses this.
    QString pathOnHost(int i) const;

    // Lists the current folder again.
    void list();
    bool back();
    bool forward();
    // Makes `root` the history's new root and lists it.
    void goTo(const QString& root);
    // Makes "NewDir" in the current folder and lists it; raises EError if it cannot.
    void newFolder();
    // A double-click on pair `i`.
    OpenResult open(int i);

    // The context menu. A right press on an icon makes it the target and enables
    // every entry; a click on the free area drops a rename and leaves only Paste.
    // The target is a pair, looked up when an entry is chosen: after a new listing
    // it may show another entry, or none.
    void pressIcon(int i);
    void clickFreeArea();
    bool hasMenu() const { return target_.has_value(); }
    bool entryEnabled(FolderMenuEntry entry) const;

    OpenResult openTarget();
    void copyTarget();
    void cutTarget();
    // Copies or moves the clipboard's file into the current folder, then lists it.
    // A file of that name is replaced, but only by the complete copy.
    CopyOutcome paste();
    // Paste in two halves for a window that copies on a worker: the transfer to
    // run (none when nothing was picked), then list() once it has run.
    std::optional<Transfer> pasteTransfer();
    // Starts a rename of the target; nothing when the target shows no entry.
    std::optional<RenameField> renameTarget();
    bool renaming() const { return renaming_.has_value(); }
    // The rename field's editing is done. Raises EError for a name that is a path or
    // taken (the field is closed all the same); on success the caption changes in
    // place, keeping its icon and place until the next listing.
    bool finishRename(const QString& newName);
    // Moves the target into the Trash folder, under a free name if its own is taken
    // there, then lists the current folder. Returns the name it got in the Trash,
    // empty when nothing moved.
    QString removeTarget();
    // Remove in two halves, like Paste: the move into the Trash, then list().
    std::optional<Transfer> removeTransfer();

private:
    std::optional<int> targetInUse() const;
    void menuEntryDone() { menuReduced_ = false; }
    void pick(int i, bool cut);

    struct PendingRename {
        int pair;
        QString name;
    };

    FileClipboard& clipboard_;
    AlbumRequest& album_;
    QString trashFolder_;
    QString trashOnHost_;
    FolderHistory history_;
    IconGrid grid_;
    std::optional<int> target_;
    bool menuReduced_ = false;
    std::optional<PendingRename> renaming_;
};
