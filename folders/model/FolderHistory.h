#pragma once
// The path history of a folder window: one folder per depth, the root at depth 0.
// Going back keeps the deeper slots, so Forward returns to whatever the next slot
// last held, also a folder left there by an earlier walk.
#include <QString>

#include <array>

class FolderHistory {
public:
    static constexpr int kSlots = 11;
    // Entering a subfolder appends its name and this separator.
    static constexpr QChar kSubfolderSeparator = QLatin1Char('\\');

    explicit FolderHistory(const QString& root);

    int depth() const { return depth_; }
    // The folder shown, as the desktop builds it; it ends with a separator.
    const QString& current() const { return place(depth_).path; }
    // The same folder as the host's file system names it: the separators the
    // desktop wrote are the host's, the names of the folders entered are as they
    // came from the file system (on some hosts a name may hold a "\").
    const QString& currentOnHost() const { return place(depth_).onHost; }
    const QString& slot(int depth) const { return place(depth).path; }

    // One level deeper, into the subfolder `name` of the current folder. Refused
    // (false) at the deepest slot.
    bool enter(const QString& name);
    // Refused at the root.
    bool back();
    // Refused at the deepest slot and into a slot never filled.
    bool forward();
    // Makes `root` the new root and goes there; deeper slots are kept.
    void restartAt(const QString& root);

private:
    struct Place {
        QString path;
        QString onHost;
    };
    const Place& place(int depth) const { return slots_[static_cast<std::size_t>(depth)]; }

    std::array<Place, kSlots> slots_;
    int depth_ = 0;
};
