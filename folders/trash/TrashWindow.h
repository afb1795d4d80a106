#pragma once
// The Trash: removed files, opened, copied or cut back out, or deleted for good.
#include "TrashListing.h"
#include "folders/model/IconMenus.h"
#include "folders/view/IconMenu.h"
#include "folders/view/IconWindow.h"

#include <functional>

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
    QAction* iconMenuAction(IconEntry entry) const { return iconMenu_->action(static_cast<std::size_t>(entry)); }
    bool transferring() const;

    void openPair(int pair);
    void pressIcon(int pair, QPoint globalPos);
    void pressFreeArea(QPoint globalPos);
    void chooseIconEntry(IconEntry entry);
    void deleteAll();

protected:
    void showEvent(QShowEvent* event) override;
    bool actOnKey(IconKey key, std::optional<int> selected) override;
    bool listAgain() override;

private:
    void relist();
    void relistAfter(const std::function<void()>& deletion);

    TrashListing listing_;
    IconMenuRules menuRules_;
    LinkLabel* deleteAll_ = nullptr;
    QMenu* designedMenu_ = nullptr;
    IconMenu* iconMenu_ = nullptr;
    TransferRunner* transfers_ = nullptr;
};
