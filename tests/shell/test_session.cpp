// The session's state: the taskbar list, the cascade, the wallpaper list file, text
// files, the picture cache and the random generator.
#include "support/DesktopFixture.h"
#include "base/core/Error.h"
#include "base/core/Places.h"
#include "base/core/Random.h"
#include "base/core/TextFile.h"
#include "base/session/DesktopSession.h"
#include "base/session/WindowCatalog.h"
#include "base/widgets/PictureFileReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QtTest>

namespace {
using enum WindowId;
using Windows = std::vector<WindowId>;
} // namespace

// Builds the state objects directly, without showing a window, and checks what they hold after
// short runs of calls. Each test makes its own objects, so no test leans on what another left
// behind. Tests that touch files first make a ProgramFolder, because the paths they use are
// relative. Change signals are counted with a spy, and decoders passed in as lambdas record
// whether they ran. The last test fills one DesktopSession and makes a second beside it, to show
// that nothing passes between them.
class SessionTest : public QObject {
    Q_OBJECT

private slots:
    // Slots are positions in the list, so they shift when an earlier window goes: Paint is added
    // at slot 2 and stands at slot 1 once Calculator is removed. A window that isn't listed has
    // slot -1.
    void removingFromTheMiddleClosesTheGap()
    {
        Taskbar taskbar;
        QSignalSpy changed(&taskbar, &Taskbar::changed);
        taskbar.add(Memo);
        taskbar.add(Calculator);
        taskbar.add(Paint);
        taskbar.remove(Calculator);
        QCOMPARE(taskbar.windows(), (Windows{Memo, Paint}));
        QCOMPARE(taskbar.slotOf(Paint), 1);
        QCOMPARE(taskbar.slotOf(Calculator), -1);
        taskbar.add(Tria);
        QCOMPARE(taskbar.windows(), (Windows{Memo, Paint, Tria}));
        // Four adds and one remove, with one signal for each.
        QCOMPARE(changed.count(), 5);
    }

    void aWindowIsNeverListedTwiceAndUnlistedRemovesChangeNothing()
    {
        Taskbar taskbar;
        taskbar.add(Memo);
        taskbar.add(Home);
        // The spy starts after the two adds, so any signal it counts comes from the repeated add
        // or from the remove of an unlisted window.
        QSignalSpy changed(&taskbar, &Taskbar::changed);
        taskbar.add(Memo);
        taskbar.remove(Help);
        QCOMPARE(taskbar.windows(), (Windows{Memo, Home}));
        QCOMPARE(changed.count(), 0);
    }

    // An add to a full list is dropped without an error and isn't queued. The window has to be
    // added again after a slot is freed.
    void aFullListTakesNoMore()
    {
        Taskbar taskbar;
        Windows all;
        for (const WindowRow& row : windowCatalog())
            if (row.taskbar.caption) {
                taskbar.add(row.id);
                all.push_back(row.id);
            }
        // The catalog has to offer more captioned windows than the taskbar has slots, or the list
        // would never overflow here. With 23 offered, the one at index 22 is left out.
        QCOMPARE(all.size(), size_t(23));
        QCOMPARE(taskbar.windows().size(), size_t(Taskbar::kSlots));
        QCOMPARE(taskbar.slotOf(all[22]), -1);
        // A freed slot takes a window again.
        taskbar.remove(all[0]);
        taskbar.add(all[22]);
        // The newcomer goes to the end and doesn't take the freed slot 0: the others move down by
        // one, which leaves 21, the last of 22 slots.
        QCOMPARE(taskbar.slotOf(all[22]), 21);
        QCOMPARE(taskbar.slotOf(all[1]), 0);
    }

    // A call to next returns the current place and then steps 40 right and 30 down, so left and
    // top already hold the place for the following window.
    void cascadeMovesOnAndWrapsItsTop()
    {
        Cascade cascade;
        QCOMPARE(cascade.next(true), QPoint(300, 100));
        QCOMPARE(cascade.next(true), QPoint(340, 130));
        cascade.moveTo({500, 430});
        QCOMPARE(cascade.next(false), QPoint(500, 430)); // no wrap
        // The step from (500, 430) led to (540, 460). With wrapping on, that top goes back to 100
        // while the left stays at 540, and the step after it gives (580, 130).
        QCOMPARE(cascade.next(true), QPoint(540, 100));
        QCOMPARE(QPoint(cascade.left(), cascade.top()), QPoint(580, 130));
    }

    void wallpaperListReading_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("CR LF") << QByteArray("a.jpg\r\nb.jpg\r\nc.jpg\r\nd.jpg\r\n")
                               << QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg"};
        QTest::newRow("LF, last line unended")
            << QByteArray("a.jpg\nb.jpg\nc.jpg\nd.jpg") << QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg"};
        // An empty line still counts as a name, so the names after it keep their places: c.jpg
        // stays third.
        QTest::newRow("mixed, blanks kept")
            << QByteArray("a b.jpg\r\n\nc.jpg\r\nd.jpg\n") << QStringList{"a b.jpg", "", "c.jpg", "d.jpg"};
        QTest::newRow("lines past the fourth ignored")
            << QByteArray("1\n2\n3\n4\n5\n6\n") << QStringList{"1", "2", "3", "4"};
        QTest::newRow("short file leaves the rest")
            << QByteArray("x.png\r\n") << QStringList{"x.png", "old2", "old3", "old4"};
    }
    void wallpaperListReading()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, expected);
        // The folder comes without a list file, so the bytes written below are all that the reader
        // finds.
        ProgramFolder folder({.writeWallpaperList = false, .pictures = {}});
        QFile f("System/settings/wallpaper.txt");
        // Opened without the Text flag, so the row's line ends reach the disk unchanged on any
        // platform.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        // Closing flushes the buffered bytes; without it the read below could find an empty file.
        f.close();
        // The four names are set before reading, so a name the file doesn't supply shows up as its
        // old value. One line, x.png, replaces name 1 and leaves old2 to old4.
        Wallpapers wallpapers(PlaceMap::programFolder());
        for (int k = 1; k <= 4; ++k)
            wallpapers.setName(k, QString("old%1").arg(k));
        wallpapers.read();
        QStringList names;
        for (int k = 1; k <= 4; ++k)
            names << wallpapers.name(k);
        QCOMPARE(names, expected);
        QCOMPARE(wallpapers.picture(1), "./Users/User1/Home/Immagini/" + expected[0]);
    }

    // The empty third name is written as a bare line end. If it were skipped, d.jpg would move up
    // to third when the list is read back.
    void wallpaperListWritingUsesCrLf()
    {
        ProgramFolder folder({.writeWallpaperList = false, .pictures = {}});
        Wallpapers wallpapers(PlaceMap::programFolder());
        const QString names[4] = {"a.jpg", "b.jpg", "", "d.jpg"};
        for (int k = 1; k <= 4; ++k)
            wallpapers.setName(k, names[k - 1]);
        wallpapers.write();
        QFile f("System/settings/wallpaper.txt");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("a.jpg\r\nb.jpg\r\n\r\nd.jpg\r\n"));
    }

    // The message quotes the path just as the caller gave it, including the leading dot and slash.
    // Writing fails here because the folders don't exist and writeTextLines doesn't create them.
    void textFileFailuresCarryTheStandardTexts()
    {
        ProgramFolder folder({.writeWallpaperList = false, .pictures = {}});
        try {
            readTextLines("./System/settings/none.txt");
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

    // On systems where a backslash is an ordinary character in file names, this path would name a
    // single odd file in the current folder unless it were converted before opening.
    void backslashPathsReachTheFileSystem()
    {
        ProgramFolder folder({.pictures = {}});
        QCOMPARE(readTextLines(".\\System\\settings\\wallpaper.txt").size(), 4);
    }

    // The results are the remainders of the raw numbers: 3499211612 below 1000 gives 612, and
    // 581869302 gives 302. A change in how the range is reduced would alter them even with the
    // same generator.
    void randomIsTheSameSequenceEveryRun()
    {
        QList<int> first;
        RandomGenerator random;
        for (int i = 0; i < 8; ++i)
            first << random.below(1000);
        // Never seeded: the standard mt19937 sequence (3499211612, 581869302, ...) on every machine.
        QCOMPARE(first, (QList<int>{612, 302, 734, 585, 204, 391, 429, 985}));
        // A new generator starts from the beginning again, whatever the first one has drawn.
        QCOMPARE(RandomGenerator().below(1000), 612);
    }

    void randomCoversItsRangeEvenly()
    {
        RandomGenerator random;
        int counts[4] = {};
        // About 10000 draws should fall on each value, and 500 either way is allowed. The sequence
        // is fixed, so the outcome is the same on every run.
        for (int i = 0; i < 40000; ++i) {
            const int r = random.below(4);
            QVERIFY(r >= 0 && r < 4);
            ++counts[r];
        }
        for (int c : counts)
            QVERIFY2(c > 9500 && c < 10500, qPrintable(QString::number(c)));
        QCOMPARE(random.below(1), 0);
        // An empty range gives 0, so callers may pass the size of an empty list, but they must not
        // use the result as an index into it.
        QCOMPARE(random.below(0), 0);
    }

    // A picture is decoded once under its key; a failed decoding keeps nothing, so
    // the next ask tries again.
    void thePictureCacheDecodesOncePerKey()
    {
        PictureCache pictures;
        int decoded = 0;
        // Makes a decoder for one colour. The colour is captured by value because the decoder
        // outlives this call, while the counter is captured by reference so that all decoders add
        // to the same one.
        const auto decode = [&decoded](QColor colour) {
            return [&decoded, colour] {
                ++decoded;
                QPixmap picture(4, 4);
                picture.fill(colour);
                return picture;
            };
        };
        QCOMPARE(pictures.picture("a", decode(Qt::red)).toImage().pixelColor(0, 0), QColor(Qt::red));
        // The key alone decides: the blue decoder isn't run, and the red picture kept under "a"
        // comes back.
        QCOMPARE(pictures.picture("a", decode(Qt::blue)).toImage().pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(pictures.picture("b", decode(Qt::blue)).toImage().pixelColor(0, 0), QColor(Qt::blue));
        QCOMPARE(decoded, 2);

        // The return type is spelled out because a body that only throws would otherwise be
        // deduced as returning void.
        const auto failing = []() -> QPixmap { throw EError("Unable to load picture"); };
        QVERIFY_THROWS_EXCEPTION(EError, pictures.picture("c", failing));
        // Had the failure left an empty picture under "c", this ask would get that instead of
        // green. The count then rises from 2 to 3, as the failing decoder doesn't add to it.
        QCOMPARE(pictures.picture("c", decode(Qt::green)).toImage().pixelColor(0, 0), QColor(Qt::green));
        QCOMPARE(decoded, 3);
    }

    // A picture decoded ahead is what the first ask gets, without decoding again; a
    // failure ahead reaches that ask and keeps nothing, as one in the ask would.
    void aPictureDecodedAheadIsTakenByTheFirstAsk()
    {
        PictureCache pictures;
        // Decoding ahead yields a QImage, which Qt allows outside the GUI thread; the QPixmap is
        // what an ask returns.
        const auto image = [](QColor colour) {
            QImage picture(4, 4, QImage::Format_RGB32);
            picture.fill(colour);
            return picture;
        };
        bool decodedOnAsk = false;
        const auto onAsk = [&decodedOnAsk, &image] {
            decodedOnAsk = true;
            return QPixmap::fromImage(image(Qt::blue));
        };
        pictures.decodeAhead("a", [&image] { return image(Qt::red); });
        pictures.decodeAhead("a", [&image] { return image(Qt::green); }); // already under way
        QCOMPARE(pictures.picture("a", onAsk).toImage().pixelColor(0, 0), QColor(Qt::red));
        QVERIFY(!decodedOnAsk);

        pictures.decodeAhead("b", []() -> QImage { throw EError("Unable to load picture"); });
        // The decoder passed here never throws, so the exception can only be the one kept from
        // decoding ahead. Delivering it also clears it, which is why the next ask runs its own
        // decoder and gets blue.
        QVERIFY_THROWS_EXCEPTION(EError, pictures.picture("b", onAsk));
        QCOMPARE(pictures.picture("b", onAsk).toImage().pixelColor(0, 0), QColor(Qt::blue));
        QVERIFY(decodedOnAsk);
    }

    // A picture file is read as its suffix says when Qt reads that format itself, and
    // as its content says when the suffix is wrong; what is no picture reads null.
    void pictureFilesReadWhateverTheirSuffixSays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format"); // what is written; empty: not a picture
        QTest::newRow("png as png") << "a.png" << QByteArray("png");
        QTest::newRow("jpeg named png") << "b.png" << QByteArray("jpg");
        QTest::newRow("png named bmp") << "c.bmp" << QByteArray("png");
        QTest::newRow("jpeg as jpg") << "d.jpg" << QByteArray("jpg");
        QTest::newRow("text named png") << "e.png" << QByteArray();
        // The word none is a marker for this test and not an image format: no file is written at
        // all.
        QTest::newRow("missing") << "f.png" << QByteArray("none");
    }
    void pictureFilesReadWhateverTheirSuffixSays()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        const QString file = dir.filePath(name);
        // Width and height differ, so a picture read with its sides swapped would fail the size
        // check.
        QImage written(6, 4, QImage::Format_RGB32);
        written.fill(Qt::red);
        if (format.isEmpty())
            writeTextLines(file, {"no picture"});
        else if (format != "none")
            QVERIFY(written.save(file, format.constData()));
        QString error;
        const QImage read = readPictureFile(file, &error);
        const bool picture = !format.isEmpty() && format != "none";
        QCOMPARE(read.isNull(), !picture);
        if (picture)
            QCOMPARE(read.size(), written.size());
        // The error text is filled exactly when the image is null, so a caller may test either
        // one.
        QCOMPARE(error.isEmpty(), picture);
    }

    void aNewSessionStartsFromScratch()
    {
        auto log = std::make_shared<platform::CallLog>();
        // This session stays alive while the fresh one is made and checked, so state shared
        // between them would show. They share just the call log.
        DesktopSession used(platform::makeRecordingHost(log));
        used.taskbar().add(Memo);
        used.clipboard() = {"./a/b.txt", "b.txt", true};
        used.album() = {"./x.png", true};
        used.cascade().next(true);
        used.random().below(10);
        used.pictures().picture("kept", [] { return QPixmap(1, 1); });
        DesktopSession fresh(platform::makeRecordingHost(log));
        QVERIFY(fresh.taskbar().windows().empty());
        QVERIFY(fresh.clipboard().path.isEmpty() && !fresh.clipboard().cut);
        QVERIFY(fresh.album().picture.isEmpty() && !fresh.album().pending);
        QCOMPARE(fresh.cascade().next(true), QPoint(300, 100));
        // One number was already drawn in the used session, so a shared generator would give 302
        // here. Likewise a shared cascade would give (340, 130) above.
        QCOMPARE(fresh.random().below(1000), 612);
        bool decoded = false;
        fresh.pictures().picture("kept", [&decoded] {
            decoded = true;
            return QPixmap(1, 1);
        });
        // The same key has to be decoded again, which shows that the picture cache belongs to the
        // session.
        QVERIFY(decoded);
    }
};

// The tests make QPixmaps, which need a GUI application, so the guiless main wouldn't do.
QTEST_MAIN(SessionTest)
#include "test_session.moc"
