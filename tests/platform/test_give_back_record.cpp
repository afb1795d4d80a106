// The give-back records read back at a later log-in: what a record holds is
// taken only where it names a server and real window ids.
#include "platform/x11/GiveBackRecordText.h"

#include <QTest>

using namespace platform::x11;

namespace {
constexpr const char* kLists[] = {"DOCKS", "DESKTOPS"};
}

class GiveBackRecordTest : public QObject {
    Q_OBJECT
private slots:
    void aRecordReadsBackAsWritten()
    {
        const GiveBackRecordText record{.server = QStringLiteral("host/unix:1"),
                                        .windows = {{"DESKTOPS", {}}, {"DOCKS", {1, 4294967295u}}}};
        const GiveBackRecordText read = readGiveBackRecord(giveBackRecordJson(record), kLists);
        QCOMPARE(read.server, record.server);
        QVERIFY(read.windows == record.windows);
    }

    void onlyWindowIdsAreTaken_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("server");
        QTest::addColumn<std::vector<std::uint32_t>>("docks");
        QTest::newRow("ids") << QByteArray(R"({"server": ":0", "DOCKS": [7, 8]})") << ":0"
                             << std::vector<std::uint32_t>{7, 8};
        // Numbers that no window id is would once have been cut to one (0, or
        // another window's) and mapped that window.
        QTest::newRow("no ids") << QByteArray(R"({"server": ":0", "DOCKS": [0, -1, 1.5, 4294967297, "9", null, 5]})")
                                << ":0" << std::vector<std::uint32_t>{5};
        QTest::newRow("not an object") << QByteArray("[1, 2]") << "" << std::vector<std::uint32_t>{};
        QTest::newRow("cut short") << QByteArray(R"({"server": ":0", "DOCKS": [7)") << ""
                                   << std::vector<std::uint32_t>{};
    }
    void onlyWindowIdsAreTaken()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, server);
        QFETCH(std::vector<std::uint32_t>, docks);
        const GiveBackRecordText read = readGiveBackRecord(json, kLists);
        QCOMPARE(read.server, server);
        QVERIFY(read.windows.at("DOCKS") == docks);
        QVERIFY(read.windows.at("DESKTOPS").empty());
    }
};

QTEST_GUILESS_MAIN(GiveBackRecordTest)
#include "test_give_back_record.moc"
