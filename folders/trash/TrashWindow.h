#pragma once
// The Trash: removed files, opened, copied or cut back out, or deleted for good.
#include "TrashListing.h"
#include "folders/view/IconWindow.h"

#include <array>

class LinkLabel;
class QAction;
class QMenu;
class TransferRunner;

class TrashWindow : public IconWindow {
    Q_OBJECT
public:
    using IconEntry = TrashMenuEntry;

    explicit TrashWindow(DesktopSession& session);

    TrashListing& listing() { return listing_; }
    LinkLabel* deleteAllLink() const { return deleteAll_; }
    // The window's menu: "Paste" (no action) until the first right press on an
    // icon, the icon menu from then on.
    QMenu* contextMenu() const;
    QAction* iconMenuAction(IconEntry entry) const { return actions_[static_cast<std::size_t>(entry)]; }
    bool transferring() const;

    void openPair(int pair);
    void pressIcon(int pair, QPoint globalPos);
    void pressFreeArea(QPoint globalPos);
    void chooseIconEntry(IconEntry entry);
    void deleteAll();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildMenus();
    void refreshIconMenu();
    void openPath(const std::optional<QString>& path);
    void relist();

    TrashListing listing_;
    LinkLabel* deleteAll_ = nullptr;
    QMenu* designedMenu_ = nullptr;
    QMenu* iconMenu_ = nullptr;
    std::array<QAction*, 6> actions_{};
    TransferRunner* transfers_ = nullptr;
};
