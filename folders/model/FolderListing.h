#pragma once
// The logic of one folder window: which folder it shows, the icon pairs listing it,
// the path history, the context menu's target and enable state, the rename in
// progress, the file operations on the session's file clipboard, and what opening
// an entry does. The window draws the pairs and turns its events into calls here.
#include "FileTransfer.h"
#include "FolderHistory.h"
#include "IconGrid.h"
#include "PastePlan.h"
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
    QString pathOnHost = {}; // the same entry as the host's file system names it
};

// The context menu's entries in their order. New folder is offered only over the
// folder itself.
enum class FolderMenuEntry { Open, Copy, Cut, Paste, Rename, Remove, NewFolder };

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
    // Makes `root` the history's new root and lists it. A folder that cannot be read
    // raises EError with the system's reason and changes nothing.
    void goTo(const QString& root);
    // Makes "NewDir" in the current folder and lists it; raises EError with the
    // system's reason if it cannot.
    void newFolder();
    // A double-click on pair `i`. An entry gone since the listing raises EError.
    OpenResult open(int i);

    // The context menu opens over an entry (a right press on its icon) or over the
    // folder (a right press on the free area). Entries that act on a file are
    // offered only over an entry of the listing shown: the target is dropped by
    // every listing and by every press or click on the free area, so an entry can
    // never act on a file the user did not point at. Over the folder only Paste
    // and New folder are offered. A click on the free area also drops a rename.
    void pressIcon(int i);
    void pressFreeArea();
    void clickFreeArea();
    bool entryOffered(FolderMenuEntry entry) const;

    OpenResult openTarget();
    void copyTarget();
    void cutTarget();
    // Copies or moves the clipboard's file into the current folder, then lists it.
    // A file of that name is replaced only when `ask` says so, and only by the
    // complete copy.
    TransferResult paste(const AskReplace& ask);
    // Paste in two halves for a window that copies on a worker: the transfer to
    // run (none when nothing was picked or the user cancelled), then list() once
    // it has run.
    std::optional<Transfer> pasteTransfer(const AskReplace& ask);
    // Starts a rename of the target; nothing when the target shows no entry.
    std::optional<RenameField> renameTarget();
    bool renaming() const { return renaming_.has_value(); }
    // The rename field's editing is done. Raises EError for a name that is a path or
    // taken (the field is closed all the same); on success the caption changes in
    // place, keeping its icon and place until the next listing.
    bool finishRename(const QString& newName);
    // Moves the target into the Trash folder, under a free name if its own is taken
    // there, then lists the current folder. Returns the name it got in the Trash,
    // empty when nothing moved; a move that failed raises EError, and a source that
    // cannot be removed leaves no copy in the Trash.
    QString removeTarget();
    // Remove in two halves, like Paste: the move into the Trash, then list().
    std::optional<Transfer> removeTransfer();

private:
    std::optional<int> targetInUse() const;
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
    std::optional<PendingRename> renaming_;
};
