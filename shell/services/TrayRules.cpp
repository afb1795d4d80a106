/*
 * Turns what arrives over the bus into plain values without making any calls. itemAddress() splits
 * a registration into bus name and path, ItemRegistry keeps such addresses in order and without
 * duplicates, and itemStateOf() reads a property map into an ItemState. Properties of an
 * unexpected type mostly come out empty instead of failing the whole read. Pixmaps are taken over
 * as sent; bestItemImage() checks their sizes before it reads their bytes.
 */
#include "TrayRules.h"

#include "NotificationRules.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QtEndian>

#include <algorithm>

namespace {
constexpr int kBytesPerPixel = 4;
// Qt marks an item without a menu with this path.
constexpr const char* kNoMenuPath = "/NO_DBUSMENU";

bool isObjectPath(const QString& text)
{
    // QDBusObjectPath empties itself when given a malformed path, so the comparison fails for text
    // such as "/a//b" or "/a/".
    return text.startsWith(QLatin1Char('/')) && QDBusObjectPath(text).path() == text;
}

bool isBusName(const QString& text)
{
    // A light test, not the full grammar: unique names such as ":1.42" start with a colon,
    // well-known ones contain a dot, and neither has a slash.
    return !text.isEmpty() && !text.contains(QLatin1Char('/')) &&
           (text.startsWith(QLatin1Char(':')) || text.contains(QLatin1Char('.')));
}

QString stringOf(const QVariantMap& properties, const char* name)
{
    return properties.value(QLatin1String(name)).toString();
}

QString objectPathOf(const QVariant& property)
{
    if (property.canConvert<QDBusObjectPath>())
        return property.value<QDBusObjectPath>().path();
    return property.toString();
}

// The (sa(iiay)ss) tooltip: icon name, icons, title, body.
void readToolTip(const QVariant& property, ItemState& state)
{
    if (!property.canConvert<QDBusArgument>())
        return;
    // Keep this const: QDBusArgument overloads beginStructure() and its kin, and the const
    // versions read while the others write.
    const auto argument = property.value<QDBusArgument>();
    if (argument.currentType() != QDBusArgument::StructureType)
        return;
    QString iconName;
    argument.beginStructure();
    argument >> iconName;
    argument.beginArray();
    // The fields can only be read in sequence, so the icons are stepped through and discarded to
    // reach the title and body. Width and height both go into `side` because neither is used.
    while (!argument.atEnd()) {
        argument.beginStructure();
        int side = 0;
        QByteArray bytes;
        argument >> side >> side >> bytes;
        argument.endStructure();
    }
    argument.endArray();
    argument >> state.toolTipTitle >> state.toolTipBody;
    argument.endStructure();
}
} // namespace

std::optional<ItemAddress> itemAddress(const QString& registered, const QString& sender)
{
    // The path test comes first; a path alone says nothing about who owns it, so it needs the
    // sender.
    if (isObjectPath(registered))
        return sender.isEmpty() ? std::nullopt : std::optional(ItemAddress{sender, registered});
    if (isBusName(registered))
        return ItemAddress{registered, kItemDefaultPath};
    // A key splits at its first slash, since a bus name cannot contain one: ":1.42/org/app" has it
    // at index 5 and gives ":1.42" and "/org/app". A slash at index 0 would leave no name.
    const qsizetype slash = registered.indexOf(QLatin1Char('/'));
    if (slash > 0 && isBusName(registered.left(slash)) && isObjectPath(registered.mid(slash)))
        return ItemAddress{registered.left(slash), registered.mid(slash)};
    return std::nullopt;
}

bool ItemRegistry::add(const ItemAddress& item)
{
    if (std::ranges::find(items_, item) != items_.end())
        return false;
    items_.push_back(item);
    return true;
}

QStringList ItemRegistry::removeService(const QString& service)
{
    QStringList removed;
    // The predicate also notes each key before its item is erased, so the removed keys come back
    // in registration order.
    std::erase_if(items_, [&](const ItemAddress& item) {
        if (item.service != service)
            return false;
        removed.append(item.key());
        return true;
    });
    return removed;
}

QStringList ItemRegistry::keys() const
{
    QStringList keys;
    for (const ItemAddress& item : items_)
        keys.append(item.key());
    return keys;
}

bool ItemRegistry::hasService(const QString& service) const
{
    return std::ranges::any_of(items_, [&](const ItemAddress& item) { return item.service == service; });
}

std::vector<ItemPixmap> itemPixmapsOf(const QVariant& property)
{
    std::vector<ItemPixmap> pixmaps;
    if (!property.canConvert<QDBusArgument>())
        return pixmaps;
    const auto argument = property.value<QDBusArgument>();
    if (argument.currentType() != QDBusArgument::ArrayType)
        return pixmaps;
    argument.beginArray();
    while (!argument.atEnd()) {
        ItemPixmap pixmap;
        argument.beginStructure();
        argument >> pixmap.width >> pixmap.height >> pixmap.argb;
        argument.endStructure();
        pixmaps.push_back(std::move(pixmap));
    }
    argument.endArray();
    return pixmaps;
}

QImage bestItemImage(const std::vector<ItemPixmap>& pixmaps, int side)
{
    const ItemPixmap* best = nullptr;
    for (const ItemPixmap& pixmap : pixmaps) {
        // A pixmap whose data is too short for its size is skipped, as the copy below would read
        // past its end: 22 by 22 needs 1936 bytes. Surplus bytes are ignored.
        if (pixmap.width <= 0 || pixmap.height <= 0 ||
            pixmap.argb.size() < qint64(pixmap.width) * pixmap.height * kBytesPerPixel)
            continue;
        const bool bigEnough = pixmap.height >= side;
        // With side 18 and heights 16, 48 and 22, 16 is taken first, 48 replaces it for being high
        // enough, and 22 replaces 48 for being the closer fit. Once one is high enough a lower one
        // cannot win, and of equal heights the first stays.
        const bool betterThanBest = !best || (bigEnough ? best->height < side || pixmap.height < best->height
                                                        : best->height < side && pixmap.height > best->height);
        if (betterThanBest)
            best = &pixmap;
    }
    if (!best)
        return {};
    QImage image(best->width, best->height, QImage::Format_ARGB32);
    const auto* source = reinterpret_cast<const uchar*>(best->argb.constData());
    for (int y = 0; y < best->height; ++y) {
        auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
        // The source rows follow each other without padding. The bytes FF 00 80 40 must become the
        // number 0xFF008040, because Format_ARGB32 stores pixels as integers in the machine's own
        // byte order.
        for (int x = 0; x < best->width; ++x)
            row[x] = qFromBigEndian<quint32>(source + (qsizetype(y) * best->width + x) * kBytesPerPixel);
    }
    return image;
}

QString ItemState::toolTipText() const
{
    // The heading falls back on the item's title when the tooltip has none, and the body is added
    // only when there is one, so no empty second line appears.
    const QString heading = toolTipTitle.isEmpty() ? title : toolTipTitle;
    QString text = QStringLiteral("<b>%1</b>").arg(bodyAsRichText(heading));
    if (!toolTipBody.isEmpty())
        text += QStringLiteral("<br>") + bodyAsRichText(toolTipBody);
    return text;
}

QString ItemState::name() const
{
    for (const QString& candidate : {toolTipTitle, title, id})
        if (!candidate.isEmpty())
            return candidate;
    return {};
}

ItemState itemStateOf(const QVariantMap& properties)
{
    // A property the item did not send gives an empty string, an empty list or false. A missing
    // status therefore counts as shown, since only "Passive" hides an item.
    ItemState state;
    state.id = stringOf(properties, "Id");
    state.title = stringOf(properties, "Title");
    state.status = stringOf(properties, "Status");
    state.iconName = stringOf(properties, "IconName");
    state.iconPixmaps = itemPixmapsOf(properties.value(QStringLiteral("IconPixmap")));
    state.attentionIconName = stringOf(properties, "AttentionIconName");
    state.attentionPixmaps = itemPixmapsOf(properties.value(QStringLiteral("AttentionIconPixmap")));
    state.iconThemePath = stringOf(properties, "IconThemePath");
    readToolTip(properties.value(QStringLiteral("ToolTip")), state);
    const QString menu = objectPathOf(properties.value(QStringLiteral("Menu")));
    // Both placeholder paths leave menuPath empty, which is what TrayItem tests to tell that there
    // is no menu to ask for.
    if (menu != kNoMenuPath && menu != QLatin1String("/"))
        state.menuPath = menu;
    state.itemIsMenu = properties.value(QStringLiteral("ItemIsMenu")).toBool();
    return state;
}
