#pragma once
// The tray in the top panel: one button per item the host knows, in the order
// they came, each showing the item's icon (its attention icon on the menu's
// highlight while it needs attention) with its tooltip. A left click activates
// the item, a middle click is its secondary activation, the wheel scrolls it, and
// a right click opens its menu (its dbusmenu object's entries, else the item's
// own ContextMenu). It grows leftwards from the clock as items come.
#include "MenuLayout.h"
#include "TrayRules.h"

#include <QWidget>

#include <map>

class EventLabel;
class QHBoxLayout;
class QMenu;
class TrayHost;
class TrayItem;

class TrayArea : public QWidget {
    Q_OBJECT
public:
    static constexpr int kButtonWidth = 24;
    static constexpr int kIconSide = 18;

    TrayArea(TrayHost& host, QWidget* parent, int height);
    ~TrayArea() override;

    EventLabel* button(const TrayItem* item) const;

    // A place for an icon that draws itself (an XEmbed icon's window): a native
    // window of a button's size, after the items' buttons; `key` names it.
    QWidget* addPlace(quintptr key);
    void removePlace(quintptr key);
    QMenu* openMenu() const { return menu_; }

private:
    void add(TrayItem* item);
    void remove(TrayItem* item);
    void present(TrayItem* item);
    void pressed(TrayItem* item, Qt::MouseButton button);
    void showMenu(TrayItem* item, const ItemMenuEntry& root);
    void resizeToButtons();
    QPoint below(const TrayItem* item) const;

    int height_;
    QHBoxLayout* row_ = nullptr;
    std::map<const TrayItem*, EventLabel*> buttons_;
    std::map<quintptr, QWidget*> places_;
    QMenu* menu_ = nullptr;
};

// The picture an item shows `side` pixels high: its pixmaps, else its icon by
// name (a themed icon, a file, or one below its own icon folder).
QPixmap trayItemPixmap(const QString& iconName, const std::vector<ItemPixmap>& pixmaps, const QString& iconThemePath,
                       int side);
