#pragma once
// The Trashes of the freedesktop.org rules a removal can go to and the Trash window
// lists: the user's home Trash, and on every other mounted file system a Trash at
// its top folder, so that removing a file from a USB stick moves it within the
// stick, and other file managers show the same entries.
#include <QString>

#include <optional>
#include <vector>

// One Trash: the folders of its entries and of their records, as the host names
// them and ending with a separator, and the top folder its records' paths are
// relative to ("" for the home Trash, whose records hold whole paths).
struct TrashCan {
    QString files;
    QString info;
    QString top = {};
    bool operator==(const TrashCan&) const = default;
};

// The two Trashes a volume with the top folder `top` (ending with a separator) may
// hold for the user numbered `user`: the user's folder of a shared $top/.Trash,
// and $top/.Trash-$user.
TrashCan sharedVolumeTrash(const QString& top, const QString& user);
TrashCan ownVolumeTrash(const QString& top, const QString& user);

// The volume Trash a removal from that volume goes to: the user's folder of
// $top/.Trash when that is a sticky folder and not a link (the folder made when
// missing), else $top/.Trash-$user, made private to the user when missing. One
// that is there must be the user's own folder, not a link. None when neither can
// be had.
std::optional<TrashCan> usableVolumeTrash(const QString& top, const QString& user);

// Where the entry at `source` goes when removed, `home` being the home Trash: the
// home Trash for an entry on its file system, else its volume's Trash when that
// can be had, else the home Trash all the same.
TrashCan trashFor(const QString& source, const TrashCan& home);

// Every Trash the Trash window lists: the home Trash first, then each one of a
// mounted volume that is there.
std::vector<TrashCan> mountedTrashes(const TrashCan& home);

// The Trash whose entries' folder holds the entry `entry` directly, if any.
std::optional<TrashCan> trashHolding(const QString& entry, const TrashCan& home);
