#pragma once
// One StatusNotifierItem as the tray sees it: its properties, read again whenever
// it says one changed, and the calls a click makes on it. Every call is
// asynchronous: an item that does not answer holds nothing up.
#include "MenuLayout.h"
#include "TrayRules.h"

#include <QDBusConnection>
#include <QObject>
#include <QPoint>

class TrayItem : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kInterface = "org.kde.StatusNotifierItem";

    TrayItem(QDBusConnection connection, ItemAddress address, QObject* parent = nullptr);

    const ItemAddress& address() const { return address_; }
    const ItemState& state() const { return state_; }
    bool known() const { return known_; } // its properties came at least once

    void activate(QPoint at);
    void secondaryActivate(QPoint at);
    void contextMenu(QPoint at);
    void scroll(int delta, Qt::Orientation orientation);

    // Asks for the item's menu through its dbusmenu object: menuReady() brings it,
    // or menuMissing() when the item has none or it does not answer.
    void requestMenu();
    // Tells the item's menu an entry was chosen.
    void chooseMenuEntry(int id);

signals:
    void changed();
    void menuReady(const ItemMenuEntry& root);
    void menuMissing();

private slots:
    void refresh();

private:
    void call(const char* method, const QVariantList& arguments);

    QDBusConnection connection_;
    ItemAddress address_;
    ItemState state_;
    bool known_ = false;
};
