#pragma once
// The rules of the StatusNotifierItem protocol that need no window: where an item
// lives on the bus, the watcher's list of items, and what an item's properties
// say it shows (its icon, its tooltip, its attention state, its menu).
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>
#include <vector>

class QDBusArgument;

// The object path an item has when it registers by its bus name alone.
inline constexpr const char* kItemDefaultPath = "/StatusNotifierItem";

struct ItemAddress {
    QString service; // the bus name that answers for it
    QString path;
    // How the watcher lists it: the name followed by the path.
    QString key() const { return service + path; }
    friend bool operator==(const ItemAddress&, const ItemAddress&) = default;
};

// Where the item that `sender` registers as `registered` lives: `registered` is a
// bus name (the item stands at /StatusNotifierItem), an object path of the
// sender's, or a key as the watcher lists it. Nullopt when it is none of them.
std::optional<ItemAddress> itemAddress(const QString& registered, const QString& sender);

// The watcher's items, in the order they came, each once.
class ItemRegistry {
public:
    // False when the item is listed already.
    bool add(const ItemAddress& item);
    // Takes off every item of a bus name that left the bus; their keys.
    QStringList removeService(const QString& service);
    QStringList keys() const;
    bool hasService(const QString& service) const;

private:
    std::vector<ItemAddress> items_;
};

// One of an item's pictures: ARGB32, 4 bytes a pixel, in network byte order.
struct ItemPixmap {
    int width = 0;
    int height = 0;
    QByteArray argb;
};
// The a(iiay) list of pixmaps an item's property carries.
std::vector<ItemPixmap> itemPixmapsOf(const QVariant& property);
// The one to show `side` pixels high: the smallest at least that high, else the
// largest; null when none is whole.
QImage bestItemImage(const std::vector<ItemPixmap>& pixmaps, int side);

// What an item shows, read from its properties (org.freedesktop.DBus.Properties.GetAll).
struct ItemState {
    QString id;
    QString title;
    QString status; // "Passive", "Active" or "NeedsAttention"
    QString iconName;
    std::vector<ItemPixmap> iconPixmaps;
    QString attentionIconName;
    std::vector<ItemPixmap> attentionPixmaps;
    QString iconThemePath;
    QString toolTipTitle;
    QString toolTipBody; // may carry the body markup of notifications
    QString menuPath;    // empty when it has none
    bool itemIsMenu = false;

    // A passive item has nothing to tell: the tray leaves it out.
    bool shown() const { return status != QLatin1String("Passive"); }
    bool needsAttention() const { return status == QLatin1String("NeedsAttention"); }
    // The tooltip as rich text: the title, and the body under it.
    QString toolTipText() const;
    // The name shown by assistive tools and as a tooltip when there is none.
    QString name() const;
};
ItemState itemStateOf(const QVariantMap& properties);
