/*
 * Turns a menu layout received over D-Bus into a tree of ItemMenuEntry. menuLayoutOf reads one
 * entry's id and properties, lets entryOf translate the properties, then calls itself for the
 * children, depth first; menuLabel rewrites the labels on the way.
 */
#include "MenuLayout.h"

#include <QDBusArgument>
#include <QDBusVariant>
#include <QVariantMap>

namespace {
ItemMenuEntry entryOf(const QVariantMap& properties)
{
    ItemMenuEntry entry;
    entry.separator = properties.value(QStringLiteral("type")).toString() == QLatin1String("separator");
    entry.label = menuLabel(properties.value(QStringLiteral("label")).toString());
    // An entry that doesn't send these two counts as enabled and visible; the other properties
    // come out empty or false when missing.
    entry.enabled = properties.value(QStringLiteral("enabled"), true).toBool();
    entry.visible = properties.value(QStringLiteral("visible"), true).toBool();
    entry.iconName = properties.value(QStringLiteral("icon-name")).toString();
    entry.iconPng = properties.value(QStringLiteral("icon-data")).toByteArray();
    const QString toggle = properties.value(QStringLiteral("toggle-type")).toString();
    if (toggle == QLatin1String("checkmark"))
        entry.toggle = ItemMenuEntry::Toggle::Check;
    else if (toggle == QLatin1String("radio"))
        entry.toggle = ItemMenuEntry::Toggle::Radio;
    entry.checked = properties.value(QStringLiteral("toggle-state")).toInt() == 1;
    return entry;
}
} // namespace

ItemMenuEntry menuLayoutOf(const QDBusArgument& layout)
{
    if (layout.currentType() != QDBusArgument::StructureType)
        return {};
    int id = 0;
    QVariantMap properties;
    layout.beginStructure();
    // Reading consumes the argument, so the order is fixed: id, properties, then the children.
    layout >> id >> properties;
    ItemMenuEntry entry = entryOf(properties);
    entry.id = id;
    layout.beginArray();
    while (!layout.atEnd()) {
        QDBusVariant child;
        layout >> child;
        const QVariant inner = child.variant();
        // A child arrives wrapped in a variant; one that doesn't unwrap to a D-Bus argument is
        // passed over.
        if (inner.canConvert<QDBusArgument>())
            entry.children.push_back(menuLayoutOf(inner.value<QDBusArgument>()));
    }
    layout.endArray();
    layout.endStructure();
    return entry;
}

QString menuLabel(const QString& label)
{
    QString out;
    for (qsizetype i = 0; i < label.size(); ++i) {
        const QChar c = label[i];
        if (c == QLatin1Char('&')) {
            out += QStringLiteral("&&");
        } else if (c == QLatin1Char('_')) {
            // "_Save__as & go" becomes "&Save_as && go". A lone underscore at the very end has no
            // neighbour to look at and becomes "&".
            const bool doubled = i + 1 < label.size() && label[i + 1] == QLatin1Char('_');
            out += doubled ? QLatin1Char('_') : QLatin1Char('&');
            i += doubled ? 1 : 0;
        } else {
            out += c;
        }
    }
    return out;
}
