// The Album's list of the pictures folder and the position its buttons move.
#include "graphics/album/AlbumBrowser.h"
#include "base/session/AlbumRequest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Created without content, so these tests rest on names alone; the dot file checks that hidden
// entries are listed too.
const QStringList kFiles = {"a.png", "b.jpg", "c.bmp", "d.png", "e.png", "f.png", ".hidden.png"};
constexpr auto kSubfolder = "trips";
} // namespace

class AlbumBrowserTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Keeps its trailing slash, because paths are built and compared as folder_ + name.
    QString folder_;

    AlbumBrowser browser() const { return AlbumBrowser(folder_); }

private slots:
    // Qt Test runs this before each test function. The temporary directory is shared by them all,
    // so the folder is rebuilt from scratch; one test even deletes it.
    void init()
    {
        folder_ = dir_.filePath("Immagini/");
        QDir(folder_).removeRecursively();
        QVERIFY(QDir().mkpath(folder_ + kSubfolder));
        for (const QString& name : kFiles) {
            QFile file(folder_ + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    void listsEveryEntryOnceAndShowsTheFirst()
    {
        AlbumBrowser album = browser();
        album.activate({});
        const auto shown = album.activate({}); // twice: each name still once
        QStringList expected = kFiles;
        expected << kSubfolder;
        QStringList listed = album.entries();
        // Both lists are sorted because the browser's own order is not assumed; tests that need a
        // particular entry read it from entries().
        listed.sort();
        expected.sort();
        QCOMPARE(listed, expected);
        QCOMPARE(album.selected(), 0);
        QCOMPARE(shown, folder_ + album.entries().first());
    }

    void aHandedOverPictureComesFirst()
    {
        AlbumBrowser album = browser();
        const AlbumRequest request{"./Users/User1/Home/Music/cover.jpg", true};
        QCOMPARE(album.activate(request), request.picture);
        QCOMPARE(album.selected(), -1); // not one of the list's: nothing highlighted
        // One of the list's is highlighted, however the folder window spelled its folder.
        QVERIFY(QFile::link(folder_, dir_.filePath("linked")));
        for (const QString& folder : {folder_, dir_.filePath("linked/"), dir_.filePath("./Immagini/trips/../")}) {
            QCOMPARE(album.activate({folder + "d.png", true}), folder + "d.png");
            QCOMPARE(album.entries().at(album.selected()), QStringLiteral("d.png"));
        }
        QCOMPARE(album.position(), 0);
        // A request not yet pending is ignored.
        QCOMPARE(album.activate({"elsewhere.png", false}), folder_ + album.entries().first());
    }

    void missingAndEmptyFolders()
    {
        const AlbumRequest request{"handed.png", true};
        AlbumBrowser album = browser();
        album.activate({});
        QVERIFY(QDir(folder_).removeRecursively());
        // Without a folder even a pending request yields nothing, whereas below, in an existing
        // but empty folder, the same request is honoured.
        QCOMPARE(album.activate(request), std::nullopt); // the view keeps its picture
        QVERIFY(album.entries().isEmpty());
        QCOMPARE(album.selected(), -1);

        QVERIFY(QDir().mkpath(folder_));
        QCOMPARE(album.activate({}), std::nullopt);
        QCOMPARE(album.activate(request), request.picture);
        QVERIFY(album.entries().isEmpty());
        QCOMPARE(album.next(), std::nullopt);
    }

    void buttonsStepFromWhereTheyLastWere()
    {
        AlbumBrowser album = browser();
        album.activate({});
        const QStringList entries = album.entries();
        QCOMPARE(album.previous(), std::nullopt); // at the first entry
        QCOMPARE(album.position(), 0);

        // A click in the list does not move the buttons' position.
        QCOMPARE(album.pick(4), folder_ + entries[4]);
        QCOMPARE(album.selected(), 4);
        // The pick selected row 4 but left the position at 0, so next gives entry 1, not 5.
        QCOMPARE(album.next(), folder_ + entries[1]);
        QCOMPARE(album.selected(), 1);
        QCOMPARE(album.position(), 1);

        // Re-activation goes back to the first entry; the position stays.
        album.activate({});
        QCOMPARE(album.selected(), 0);
        QCOMPARE(album.position(), 1);
        // Steps from position 1, although row 0 is already the selected one.
        QCOMPARE(album.previous(), folder_ + entries[0]);

        // Ends because next() returns nullopt at the last entry: with seven files and one
        // subfolder, the position stops at 7.
        while (album.next()) {
        }
        QCOMPARE(album.position(), entries.size() - 1);
        QCOMPARE(album.next(), std::nullopt); // at the last entry
        QCOMPARE(album.position(), entries.size() - 1);
    }
};

QTEST_GUILESS_MAIN(AlbumBrowserTest)
#include "test_album_browser.moc"
