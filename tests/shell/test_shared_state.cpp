// The taskbar list, the wallpaper list file, text files and the random generator.
#include "DesktopFixture.h"
#include "shell/core/Failure.h"
#include "shell/core/Random.h"
#include "shell/core/SharedState.h"
#include "shell/core/TextFile.h"
#include "shell/widgets/TaskbarButton.h"

#include <QFile>
#include <QtTest>

#include <memory>
#include <vector>

// Exercises free functions that keep their state in globals: MINIMIZ holds the listed buttons by
// slot, MINIATURE their count, and WALLPAPERS the four picture names. Since every slot sees the
// same globals, init resets the taskbar before each one, while the wallpaper slots fill their
// array and the random slots restart the generator themselves. The taskbar slots add and remove
// buttons on a panel that is never shown and check them with expectSlot. The file slots work
// inside a ProgramFolder that lasts until the slot ends.
class SharedStateTest : public QObject {
    Q_OBJECT

    QWidget panel;
    // Must stay declared after panel. Members are destroyed in reverse order, so the buttons go
    // first and detach from their parent; the other way round the panel would delete its children
    // and the unique_ptrs would delete them again.
    std::vector<std::unique_ptr<TaskbarButton>> buttons;

    // Lends the pointer; the vector keeps ownership. Valid for 0 to 23, and only until the next
    // init.
    TaskbarButton* button(int i) { return buttons[static_cast<std::size_t>(i)].get(); }
    // Checks that the array, the button's tag and its place on the panel agree: slot 2 means x =
    // 40 + 150 = 190. isVisibleTo is used because isVisible is false for any child of an unshown
    // panel. A failed check returns from this helper only, so the calling slot runs on although it
    // is marked as failed.
    void expectSlot(int slot, TaskbarButton* b)
    {
        QCOMPARE(MINIMIZ[slot], b);
        QCOMPARE(b->tag, slot);
        QCOMPARE(b->x(), 40 + 75 * slot);
        QVERIFY(b->isVisibleTo(&panel));
    }

private slots:
    // Qt Test runs a slot of this name before every test function, and before each data row.
    void init()
    {
        // Destroys the previous buttons, so MINIMIZ may hold dangling pointers until it is
        // refilled with null below.
        buttons.clear();
        for (int i = 0; i < 24; ++i) {
            buttons.push_back(std::make_unique<TaskbarButton>(QString::number(i), &panel));
            // A new child counts as visible to its parent until it is hidden explicitly, and the
            // slots need to see the taskbar do the showing.
            buttons.back()->hide();
        }
        // Count and array have to be reset together, as they describe the same list.
        MINIATURE = 0;
        std::fill(std::begin(MINIMIZ), std::end(MINIMIZ), nullptr);
    }

    void removingFromTheMiddleClosesTheGap()
    {
        TaskbarButton *A = button(0), *B = button(1), *C = button(2), *D = button(3);
        ADDTOTASKBAR(A);
        ADDTOTASKBAR(B);
        ADDTOTASKBAR(C);
        // C moves from slot 2 to 1, with its tag and position following, and the count drops to 2.
        // D then takes slot 2, the first free one.
        REMOVEFROMTASKBAR(B);
        QVERIFY(!B->isVisibleTo(&panel));
        QCOMPARE(MINIATURE, 2);
        expectSlot(0, A);
        expectSlot(1, C);
        ADDTOTASKBAR(D);
        expectSlot(2, D);
        QCOMPARE(MINIATURE, 3);
    }

    void aButtonIsNeverListedTwice()
    {
        ADDTOTASKBAR(button(0));
        ADDTOTASKBAR(button(1));
        // The repeated add must change neither the count nor the order, so button 0 keeps slot 0.
        ADDTOTASKBAR(button(0));
        QCOMPARE(MINIATURE, 2);
        expectSlot(0, button(0));
        expectSlot(1, button(1));
    }

    void aFullListTakesNoMore()
    {
        // One more than the 22 slots: button 21 takes the last slot and button 22 stays hidden.
        for (int i = 0; i < 23; ++i)
            ADDTOTASKBAR(button(i));
        QCOMPARE(MINIATURE, TASKBAR_SLOTS);
        expectSlot(21, button(21));
        QVERIFY(!button(22)->isVisibleTo(&panel));
        // A freed slot takes a button again.
        REMOVEFROMTASKBAR(button(0));
        // Removing button 0 moved the rest down by one, so slot 21 is the free one and button 1
        // now leads.
        ADDTOTASKBAR(button(22));
        expectSlot(21, button(22));
        expectSlot(0, button(1));
    }

    void removingAButtonNotListedOnlyHidesIt()
    {
        ADDTOTASKBAR(button(0));
        // Shown by hand, without being listed, so that the hiding below is a visible effect.
        button(5)->show();
        REMOVEFROMTASKBAR(button(5));
        QVERIFY(!button(5)->isVisibleTo(&panel));
        QCOMPARE(MINIATURE, 1);
        expectSlot(0, button(0));
    }

    void wallpaperListReading_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("CR LF") << QByteArray("a.jpg\r\nb.jpg\r\nc.jpg\r\nd.jpg\r\n") << QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg"};
        QTest::newRow("LF, last line unended") << QByteArray("a.jpg\nb.jpg\nc.jpg\nd.jpg") << QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg"};
        QTest::newRow("mixed, blanks kept") << QByteArray("a b.jpg\r\n\nc.jpg\r\nd.jpg\n") << QStringList{"a b.jpg", "", "c.jpg", "d.jpg"};
        // Four names is all the array can hold, so further lines must not be stored.
        QTest::newRow("lines past the fourth ignored") << QByteArray("1\n2\n3\n4\n5\n6\n") << QStringList{"1", "2", "3", "4"};
        QTest::newRow("short file leaves the rest") << QByteArray("x.png\r\n") << QStringList{"x.png", "old2", "old3", "old4"};
    }
    void wallpaperListReading()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, expected);
        ProgramFolder folder({.writeWallpaperList = false, .pictures = {}});
        QFile f("System/settings/wallpaper.txt");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        // Recognisable old names show which entries a short file left untouched.
        const QString old[4] = {"old1", "old2", "old3", "old4"};
        std::copy(std::begin(old), std::end(old), std::begin(WALLPAPERS));
        readWallpaperList();
        QCOMPARE(QStringList(std::begin(WALLPAPERS), std::end(WALLPAPERS)), expected);
        // Pictures are numbered from 1, so number 1 is the first element of WALLPAPERS.
        QCOMPARE(desktopPicture(1), "./Users/User1/Home/Immagini/" + expected[0]);
    }

    void wallpaperListWritingUsesCrLf()
    {
        ProgramFolder folder({.writeWallpaperList = false, .pictures = {}});
        // The empty name is written as a blank line, which keeps d.jpg in fourth place.
        const QString names[4] = {"a.jpg", "b.jpg", "", "d.jpg"};
        std::copy(std::begin(names), std::end(names), std::begin(WALLPAPERS));
        writeWallpaperList();
        QFile f("System/settings/wallpaper.txt");
        // Without the Text flag the bytes are read as stored, so the CR of each line end can be
        // checked.
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("a.jpg\r\nb.jpg\r\n\r\nd.jpg\r\n"));
    }

    void textFileFailuresCarryTheStandardTexts()
    {
        ProgramFolder folder({.writeWallpaperList = false, .pictures = {}});
        try {
            readTextLines("./System/settings/none.txt");
            // Returns from the slot with a failure if the missing file raised no error.
            QFAIL("no error raised");
        } catch (const EError& e) {
            QCOMPARE(QString::fromStdString(e.what()), QString("Unable to open file \"./System/settings/none.txt\""));
        }
        try {
            writeTextLines("./no/such/folder/x.txt", {"x"});
            QFAIL("no error raised");
        } catch (const EError& e) {
            QCOMPARE(QString::fromStdString(e.what()), QString("Unable to create file \"./no/such/folder/x.txt\""));
        }
    }

    void backslashPathsReachTheFileSystem()
    {
        ProgramFolder folder({.pictures = {}});
        // The list is the one ProgramFolder writes, four lines long; the backslashes have to be
        // converted to find it on systems where they do not separate folders.
        QCOMPARE(readTextLines(".\\System\\settings\\wallpaper.txt").size(), 4);
    }

    void randomIsTheSameSequenceEveryRun()
    {
        // The generator is global and other slots draw from it, so the expected numbers hold only
        // after a reset.
        resetRandom();
        QList<int> first;
        for (int i = 0; i < 8; ++i)
            first << random(1000);
        // Never seeded: the standard mt19937 sequence (3499211612, 581869302, ...) on every machine.
        QCOMPARE(first, (QList<int>{612, 302, 734, 585, 204, 391, 429, 985}));
        // A second reset, after eight draws, must lead back to the first number.
        resetRandom();
        QCOMPARE(random(1000), 612);
    }

    void randomCoversItsRangeEvenly()
    {
        resetRandom();
        int counts[4] = {};
        for (int i = 0; i < 40000; ++i) {
            const int r = random(4);
            QVERIFY(r >= 0 && r < 4);
            ++counts[r];
        }
        // 40000 draws over four values average 10000 each; the bounds allow 5 percent either way.
        for (int c : counts)
            QVERIFY2(c > 9500 && c < 10500, qPrintable(QString::number(c)));
        QCOMPARE(random(1), 0);
        // A range of 0 must return 0 and not divide by zero.
        QCOMPARE(random(0), 0);
    }
};

QTEST_MAIN(SharedStateTest)
#include "test_shared_state.moc"
