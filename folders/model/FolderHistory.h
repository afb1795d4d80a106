#pragma once
// The path history of a folder window: one folder per depth, the root at depth 0.
// Going back keeps the deeper slots, so Forward returns to whatever the next slot
// last held, also a folder left there by an earlier walk.
#include <QString>

#include <array>

class FolderHistory {
public:
    static constexpr int SLOTS = 11;

    explicit FolderHistory(const QString& root);

    int depth() const { return depth_; }
    // The folder shown; it ends with a separator.
    const QString& current() const { return slots_[static_cast<std::size_t>(depth_)]; }
    const QString& slot(int depth) const { return slots_[static_cast<std::size_t>(depth)]; }

    // One level deeper, into `folder`. Refused (false) at the deepest slot.
    bool enter(const QString& folder);
    // Refused at the root.
    bool back();
    // Refused at the deepest slot and into a slot never filled.
    bool forward();
    // Makes `root` the new root and goes there; deeper slots are kept.
    void restartAt(const QString& root);

private:
    std::array<QString, SLOTS> slots_;
    int depth_ = 0;
};
