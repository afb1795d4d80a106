// The tray's rules alone: where an item lives, the watcher's list, the choice and
// decoding of an item's pixmaps, what its properties say, and menu labels.
#include "shell/services/MenuLayout.h"
#include "shell/services/TrayRules.h"

#include <QDBusObjectPath>
#include <QTest>

// The address column below travels through the test data table as a meta type, both in addColumn
// and in QFETCH, so the optional is declared as one here, at global scope and ahead of its first
// use.
Q_DECLARE_METATYPE(std::optional<ItemAddress>)

namespace {
// Builds a square pixmap of one colour in the form an item sends it: four bytes a pixel, the
// highest first. Shifting the number apart gives the same bytes on any host, so 0x80ff0000 becomes
// 80 ff 00 00, and a side of 16 gives 16 * 16 * 4 = 1024 bytes.
ItemPixmap solid(int side, quint32 argb)
{
    QByteArray bytes;
    for (int i = 0; i < side * side; ++i)
        for (int shift : {24, 16, 8, 0})
            bytes.append(char((argb >> shift) & 0xff));
    return {side, side, bytes};
}
} // namespace

class TrayRulesTest : public QObject {
    Q_OBJECT
private slots:
    void addresses_data()
    {
        QTest::addColumn<QString>("registered");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<std::optional<ItemAddress>>("address");
        const QString sender = QStringLiteral(":1.42");
        QTest::newRow("a well-known name")
            << "org.kde.StatusNotifierItem-7-1" << sender
            << std::optional(ItemAddress{"org.kde.StatusNotifierItem-7-1", "/StatusNotifierItem"});
        // A name that starts with a colon is taken as the service itself; the sender, :1.42, plays
        // no part.
        QTest::newRow("a unique name") << ":1.9" << sender << std::optional(ItemAddress{":1.9", "/StatusNotifierItem"});
        // A bare path names no service, so the sender's unique name fills that half of the
        // address.
        QTest::newRow("a path of the sender's")
            << "/org/ayatana/NotificationItem/chat" << sender
            << std::optional(ItemAddress{sender, "/org/ayatana/NotificationItem/chat"});
        // With no sender there is no service to pair with the path, so the result is empty, not an
        // address with half of it blank.
        QTest::newRow("a path without a sender") << "/StatusNotifierItem" << QString() << std::optional<ItemAddress>();
        // Service and path joined, split at the first slash. ItemRegistry::keys() gives the same
        // form, so a key can be read back into an address; the empty sender shows that the string
        // alone is enough.
        QTest::newRow("the watcher's own key")
            << ":1.9/org/x/Item" << QString() << std::optional(ItemAddress{":1.9", "/org/x/Item"});
        QTest::newRow("an empty name") << "" << sender << std::optional<ItemAddress>();
        // D-Bus forbids an empty element in an object path, so "//" spoils it even though the
        // sender is known.
        QTest::newRow("a bad path") << "/a//b" << sender << std::optional<ItemAddress>();
        QTest::newRow("a word") << "item" << sender << std::optional<ItemAddress>();
    }

    void addresses()
    {
        QFETCH(QString, registered);
        QFETCH(QString, sender);
        QFETCH(std::optional<ItemAddress>, address);
        QCOMPARE(itemAddress(registered, sender), address);
    }

    void theWatchersList()
    {
        ItemRegistry items;
        QVERIFY(items.add({":1.5", "/StatusNotifierItem"}));
        QVERIFY(items.add({"org.a", "/StatusNotifierItem"}));
        QVERIFY(items.add({":1.5", "/Other"}));
        // Service and path together make an item: :1.5 could add a second path above, but not the
        // same pair again.
        QVERIFY(!items.add({":1.5", "/StatusNotifierItem"})); // twice is once
        // Keys come in the order of adding, neither sorted nor grouped by service: :1.5/Other
        // stays behind org.a.
        QCOMPARE(items.keys(), QStringList({":1.5/StatusNotifierItem", "org.a/StatusNotifierItem", ":1.5/Other"}));
        // One service may hold several items; all of them go at once, and their keys are returned
        // in list order. A second removal finds nothing and returns an empty list.
        QCOMPARE(items.removeService(":1.5"), QStringList({":1.5/StatusNotifierItem", ":1.5/Other"}));
        QVERIFY(items.removeService(":1.5").isEmpty());
        QVERIFY(items.hasService("org.a"));
        QCOMPARE(items.keys(), QStringList({"org.a/StatusNotifierItem"}));
    }

    void pixmaps()
    {
        // The sizes are out of order on purpose, so that a choice by position would fail. For 18,
        // both 48 and 24 are big enough and 24 wins; for 16, an exact fit counts as big enough.
        const std::vector<ItemPixmap> sizes = {solid(16, 0xff0000ff), solid(48, 0xff00ff00), solid(24, 0x80ff0000)};
        QCOMPARE(bestItemImage(sizes, 18).height(), 24); // the smallest big enough
        QCOMPARE(bestItemImage(sizes, 64).height(), 48); // else the largest
        QCOMPARE(bestItemImage(sizes, 16).height(), 16);
        // ARGB in network byte order.
        const QColor half = bestItemImage(sizes, 20).pixelColor(3, 3);
        // Asking for 20 picks the 24 pixmap, bytes 80 ff 00 00. Read in the wrong order, its alpha
        // would come out as 0. The blue below has bytes ff 00 00 ff, the same from either end, so
        // this half-clear red is what pins the byte order.
        QCOMPARE(half.alpha(), 0x80);
        QCOMPARE(half.red(), 0xff);
        QCOMPARE(bestItemImage(sizes, 16).pixelColor(0, 0), QColor(Qt::blue));
        // A pixmap whose bytes fall short is passed over.
        ItemPixmap cut = solid(32, 0xffffffff);
        // One byte short of 32 * 32 * 4 = 4096. At 22 the whole pixmap would have won, so getting
        // 16 shows that it is dropped before sizes are compared; with nothing else left the image
        // is null.
        cut.argb.chop(1);
        QCOMPARE(bestItemImage({cut, solid(16, 0xff0000ff)}, 22).height(), 16);
        QVERIFY(bestItemImage({cut}, 22).isNull());
        QVERIFY(bestItemImage({}, 22).isNull());
    }

    void properties()
    {
        const ItemState qtItem = itemStateOf({{"Id", "chat"},
                                              {"Title", "Chat"},
                                              {"Status", "NeedsAttention"},
                                              {"IconName", "chat-idle"},
                                              {"Menu", QVariant::fromValue(QDBusObjectPath("/NO_DBUSMENU"))},
                                              {"ItemIsMenu", true}});
        QCOMPARE(qtItem.iconName, QStringLiteral("chat-idle"));
        QVERIFY(qtItem.menuPath.isEmpty()); // Qt's mark of an item without a menu
        QVERIFY(qtItem.itemIsMenu);
        QVERIFY(qtItem.needsAttention());
        QVERIFY(qtItem.shown());
        // The title goes before the id; the passive item below has no title and falls back to its
        // id, "net". With no tooltip property given, the tooltip is that name in bold.
        QCOMPARE(qtItem.name(), QStringLiteral("Chat"));
        QCOMPARE(qtItem.toolTipText(), QStringLiteral("<b>Chat</b>"));

        const ItemState passive = itemStateOf(
            {{"Id", "net"}, {"Status", "Passive"}, {"Menu", QVariant::fromValue(QDBusObjectPath("/Menu"))}});
        QVERIFY(!passive.shown());
        QCOMPARE(passive.menuPath, QStringLiteral("/Menu"));
        QCOMPARE(passive.name(), QStringLiteral("net"));
    }

    void menuLabels_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("qtLabel");
        QTest::newRow("plain") << "Quit"
                               << "Quit";
        QTest::newRow("a mnemonic") << "_Quit"
                                    << "&Quit";
        // A doubled underscore stands for a literal one, so it must not turn into a mnemonic mark.
        QTest::newRow("an underscore") << "snake__case"
                                       << "snake_case";
        // Qt reads a single ampersand as a mnemonic mark; doubled, it is drawn as one.
        QTest::newRow("an ampersand") << "Tom & Jerry"
                                      << "Tom && Jerry";
    }

    void menuLabels()
    {
        QFETCH(QString, label);
        QFETCH(QString, qtLabel);
        QCOMPARE(menuLabel(label), qtLabel);
    }
};

QTEST_GUILESS_MAIN(TrayRulesTest)
#include "test_tray_rules.moc"
