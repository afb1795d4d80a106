// The file manager on a private X server with the x11 host layer, driven by real
// pointer input (xdotool): Remove and opening a picture in the Documents window, the
// Home window opening the Music window, the Trash showing what came in late, and in
// the Computer window the menu of the free area, a file another program makes, and
// a rename given up.
#include "support/DesktopOnX.h"
#include "support/FolderCopy.h"
#include "support/XvfbTestMain.h"
#include "support/PrivateXvfb.h"
#include "support/XWindows.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
constexpr int kSw = 1280;
constexpr int kSh = 1024;
constexpr int kMenuEntryHeight = 48;
constexpr int kTopPanel = 23;
constexpr int kFramedMinWidth = 300;

void pointer(const QStringList& actions)
{
    QProcess::execute(QStringLiteral("xdotool"), actions);
}

void clickAt(QPoint at, const QString& button = "1")
{
    pointer({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", button});
}

void typeKeys(const QStringList& keys)
{
    QProcess::execute(QStringLiteral("xdotool"), QStringList{"key", "--delay", "40"} + keys);
}

void typeText(const QString& text)
{
    QProcess::execute(QStringLiteral("xdotool"), {"type", "--delay", "20", text});
}

void doubleClickAt(QPoint at)
{
    pointer({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "--repeat", "2", "--delay", "80",
             "1"});
}

// The names of a folder in the order the file system gives them, as the folder
// windows list them.
QStringList listingOrder(const QString& folder)
{
    QStringList names;
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext())
        names << entries.next().section('/', -1);
    return names;
}

void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

// How many pixels of the area are not white.
int markedPixels(const QByteArray& pixels)
{
    int n = 0;
    for (qsizetype i = 0; i + 3 < pixels.size(); i += 4)
        n += (uchar(pixels[i]) < 0xf0 || uchar(pixels[i + 1]) < 0xf0 || uchar(pixels[i + 2]) < 0xf0) ? 1 : 0;
    return n;
}

// A pair's picture, the first row's first column, inside a folder window.
constexpr QPoint kFirstPicture{50 + 24, 80 + 24};
// The next column of the first row.
constexpr QPoint kNextColumn{150, 0};
// Inside a folder window, right of and below every pair of a short listing.
constexpr QPoint kFreeArea{330, 230};
// The Computer window's path field, in its toolbar strip.
constexpr QPoint kPathField{3 + 128 + 45, 27 + 10};
constexpr QPoint kCloseButton{396 - 118 + 76 + 19, 13};
constexpr int kIconMenuEntries = 6;
constexpr int kRenameEntry = 4;
} // namespace

class FoldersOnXTest : public QObject {
    Q_OBJECT
public:
    explicit FoldersOnXTest(testsupport::PrivateXvfb& xvfb) : xvfb_(xvfb) {}

private:
    testsupport::PrivateXvfb& xvfb_;
    QTemporaryDir folder_;
    testsupport::ChildProcess desktop_;
    XWindows x_;

    qint64 pid() const { return desktop_->processId(); }
    QString home(const QString& relative) const { return folder_.filePath("Users/User1/Home/" + relative); }

    // A framed window by its title; the desktop icons "Home" and "Trash" share their
    // windows' titles but are much smaller.
    std::optional<XWindows::Window> framed(const QString& title)
    {
        for (const XWindows::Window& w : x_.windowsOf(pid()))
            if (w.title == title && w.geometry.width() >= kFramedMinWidth)
                return w;
        return std::nullopt;
    }
    bool shown(const QString& title) { return framed(title).value_or(XWindows::Window{}).mapped; }

    void openFromPlaces(int entry, const QString& title)
    {
        pointer({"mousemove", "130", "11"}); // over "Places"
        QTRY_VERIFY(x_.find(pid(), "Places").value_or(XWindows::Window{}).mapped || x_.mappedCount(pid()) >= 6);
        QTest::qWait(200);
        clickAt({220, kTopPanel + kMenuEntryHeight * entry + kMenuEntryHeight / 2});
        QTRY_VERIFY(shown(title));
    }

    QRect geometryOf(const QString& title) { return framed(title)->geometry; }

    // The user's programs for documents: the machine's MIME database, no program
    // of the machine's, and one of the test's own set for text documents
    // (".odt"), which writes what it was given to "opened-with.txt". Nothing is
    // set for plain text.
    QProcessEnvironment userPrograms()
    {
        const QString programs = folder_.filePath("data/applications/");
        for (const QString& folder : {programs, folder_.filePath("config"), folder_.filePath("share")})
            QDir().mkpath(folder);
        QFile::link("/usr/share/mime", folder_.filePath("share/mime"));
        const QString program = folder_.filePath("writer.sh");
        writeText(program, "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.part\" && mv \"$0.part\" '" +
                               folder_.filePath("opened-with.txt").toUtf8() + "'\n");
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
        writeText(programs + "writer.desktop", "[Desktop Entry]\nType=Application\nName=Writer\nExec=\"" +
                                                   program.toUtf8() +
                                                   "\" %f\nMimeType=application/vnd.oasis.opendocument.text;\n");
        writeText(folder_.filePath("config/mimeapps.list"),
                  "[Default Applications]\napplication/vnd.oasis.opendocument.text=writer.desktop\n");
        QProcessEnvironment environment;
        environment.insert("XDG_DATA_HOME", folder_.filePath("data"));
        environment.insert("XDG_DATA_DIRS", folder_.filePath("share"));
        return environment;
    }

    // A right press at `at`, then the menu that came up.
    std::optional<XWindows::Window> rightPressForMenu(QPoint at)
    {
        const int before = x_.mappedCount(pid());
        clickAt(at, "3");
        if (!QTest::qWaitFor([&] { return x_.mappedCount(pid()) == before + 1; }))
            return std::nullopt;
        for (const XWindows::Window& w : x_.windowsOf(pid()))
            if (w.mapped && (w.geometry.topLeft() - at).manhattanLength() < 8)
                return w;
        return std::nullopt;
    }

    // The middle of entry `i` of `count` entries of equal height.
    static QPoint menuEntry(const XWindows::Window& menu, int i, int count)
    {
        return {menu.geometry.center().x(), menu.geometry.top() + menu.geometry.height() * (2 * i + 1) / (2 * count)};
    }

    // The Computer window, listing `folder`, typed into its path field.
    QPoint computerAt(const QString& folder)
    {
        if (!shown("Computer"))
            openFromPlaces(5, "Computer");
        const QPoint window = geometryOf("Computer").topLeft();
        clickAt(window + kPathField);
        typeKeys({"ctrl+a"});
        typeText(folder);
        typeKeys({"Return"});
        return window;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(x_.ok());
        testsupport::copyFolder(QStringLiteral(BRAMBLEDEN_APP_DIR), folder_.path());
        QDir(home("Documents")).removeRecursively();
        QDir().mkpath(home("Documents"));
        for (const auto& [name, colour] : {std::pair{"sea.png", Qt::blue}, std::pair{"wood.png", Qt::darkGreen}}) {
            QImage picture(64, 48, QImage::Format_RGB32);
            picture.fill(colour);
            QVERIFY(picture.save(home(QString("Documents/") + name)));
        }
        desktop_ = testsupport::startDesktop(xvfb_, x_, folder_.path(), userPrograms());
        QVERIFY(desktop_);
    }

    void removeAPictureThenOpenTheOther()
    {
        const QStringList order = listingOrder(home("Documents"));
        QCOMPARE(order.size(), 2);
        openFromPlaces(4, "Documents");
        const QPoint window = geometryOf("Documents").topLeft();

        const int before = x_.mappedCount(pid());
        const QPoint press = window + kFirstPicture;
        clickAt(press, "3");
        QTRY_COMPARE(x_.mappedCount(pid()), before + 1); // the context menu
        std::optional<XWindows::Window> menu;
        for (const XWindows::Window& w : x_.windowsOf(pid()))
            if (w.mapped && (w.geometry.topLeft() - press).manhattanLength() < 8)
                menu = w;
        QVERIFY(menu);
        // "Remove" is the last of its six entries.
        clickAt({menu->geometry.center().x(), menu->geometry.top() + menu->geometry.height() * 11 / 12});
        QTRY_VERIFY(QFile::exists(home("Trash/" + order[0])));
        QVERIFY(!QFile::exists(home("Documents/" + order[0])));
        QVERIFY(QFile::exists(home("Documents/" + order[1])));
        QTRY_COMPARE(x_.mappedCount(pid()), before);

        // The view listed again: the remaining picture now stands first.
        doubleClickAt(window + kFirstPicture);
        QTRY_VERIFY(shown("Album"));
    }

    // Run while nothing covers the Places menu.
    // A right press on a file, Escape, another folder, a right press on the free
    // area: the menu there offers Paste and New folder only, and its last entry
    // makes a folder instead of removing a file nobody pointed at.
    void freeAreaMenuNeverActsOnAStaleFile()
    {
        const QString menus = folder_.filePath("menus/");
        QVERIFY(QDir().mkpath(menus + "Sub"));
        QVERIFY(QFile(menus + "a.txt").open(QIODevice::WriteOnly));
        QVERIFY(QFile(menus + "Sub/b.txt").open(QIODevice::WriteOnly));
        const QStringList order = listingOrder(menus);
        const QPoint window = computerAt(menus);
        const auto pictureOf = [&](const QString& name) {
            return window + kFirstPicture + kNextColumn * int(order.indexOf(name));
        };
        QTRY_VERIFY(markedPixels(x_.screenPixels(QRect(pictureOf("Sub") - QPoint(20, 20), QSize(40, 40)))) > 100);

        const std::optional<XWindows::Window> fileMenu = rightPressForMenu(pictureOf("a.txt"));
        QVERIFY(fileMenu);
        typeKeys({"Escape"});
        QTRY_VERIFY(!x_.isMapped(fileMenu->id));
        doubleClickAt(pictureOf("Sub"));
        // Sub holds one entry: the second pair's place goes blank.
        QTRY_COMPARE(
            markedPixels(x_.screenPixels(QRect(window + kFirstPicture + kNextColumn - QPoint(20, 20), QSize(40, 40)))),
            0);

        const std::optional<XWindows::Window> folderMenu = rightPressForMenu(window + kFreeArea);
        QVERIFY(folderMenu);
        QVERIFY(folderMenu->geometry.height() < fileMenu->geometry.height() / 2);
        clickAt(menuEntry(*folderMenu, 1, 2));
        QTRY_VERIFY(QFileInfo(menus + "Sub/NewDir").isDir());
        QVERIFY(QFile::exists(menus + "Sub/b.txt"));
        QVERIFY(QFile::exists(menus + "a.txt"));
        QVERIFY(!QFile::exists(home("Trash/b.txt")));
        QVERIFY(!QFile::exists(home("Trash/a.txt")));
    }

    // A file another program makes in the folder shown is on screen within a second.
    void anotherProgramsFileAppearsWithinASecond()
    {
        const QString folder = folder_.filePath("followed/");
        QVERIFY(QDir().mkpath(folder));
        const QPoint window = computerAt(folder);
        const QRect firstPicture(window + kFirstPicture - QPoint(20, 20), QSize(40, 40));
        QTRY_COMPARE(markedPixels(x_.screenPixels(firstPicture)), 0);
        QTest::qWait(300);
        QCOMPARE(QProcess::execute("sh", {"-c", "echo made > \"$1\"made.txt", "sh", folder}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(markedPixels(x_.screenPixels(firstPicture)) > 100, 1000);
    }

    // A double-click opens a document with the user's program for its type; plain
    // text, which nothing is set for, opens in the Memo.
    void documentsOpenWithTheUsersPrograms()
    {
        const QString folder = folder_.filePath("letters/");
        QVERIFY(QDir().mkpath(folder));
        writeText(folder + "letter.odt", QByteArray("PK\x03\x04\x14\0\0\0", 8)); // how a zip file begins
        writeText(folder + "notes.txt", "Dear reader\n");
        const QStringList order = listingOrder(folder);
        const QPoint window = computerAt(folder);
        const auto pictureOf = [&](const QString& name) {
            return window + kFirstPicture + kNextColumn * int(order.indexOf(name));
        };
        QTRY_VERIFY(markedPixels(x_.screenPixels(QRect(pictureOf("notes.txt") - QPoint(20, 20), QSize(40, 40)))) > 100);

        doubleClickAt(pictureOf("letter.odt"));
        QTRY_COMPARE(readAll(folder_.filePath("opened-with.txt")), (folder + "letter.odt").toUtf8());
        QVERIFY(!shown("Memo"));

        doubleClickAt(pictureOf("notes.txt"));
        QTRY_VERIFY(shown("Memo"));
        const QRect memo = geometryOf("Memo");
        clickAt(memo.topLeft() + QPoint(memo.width() - 23, 13)); // its close button
        QTRY_VERIFY(!shown("Memo"));
    }

    // Clicking the free area gives up a rename in the Computer window as in every
    // folder window; Enter still renames.
    void computerWindowDropsAnAbandonedRename()
    {
        const QString folder = folder_.filePath("renames/");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile(folder + "keep.txt").open(QIODevice::WriteOnly));
        const QPoint window = computerAt(folder);
        QTRY_VERIFY(markedPixels(x_.screenPixels(QRect(window + kFirstPicture - QPoint(20, 20), QSize(40, 40)))) > 100);

        for (const bool giveUp : {true, false}) {
            const std::optional<XWindows::Window> menu = rightPressForMenu(window + kFirstPicture);
            QVERIFY(menu);
            clickAt(menuEntry(*menu, kRenameEntry, kIconMenuEntries));
            QTest::qWait(300);
            typeText(giveUp ? "gone.txt" : "done.txt");
            QTest::qWait(200);
            if (giveUp)
                clickAt(window + kFreeArea);
            else
                typeKeys({"Return"});
            QTest::qWait(500);
            QCOMPARE(entriesOf(folder), QStringList{giveUp ? "keep.txt" : "done.txt"});
        }
        clickAt(window + kCloseButton); // out of the way of the menus
        QTRY_VERIFY(!shown("Computer"));
    }

    void homeOpensMusicWhichMinimizesToTheTaskbar()
    {
        openFromPlaces(0, "Home");
        const QPoint home = geometryOf("Home").topLeft();
        doubleClickAt(home + QPoint(162 + 32, 72 + 32)); // "Musica"
        QTRY_VERIFY(shown("Music"));
        QCOMPARE(geometryOf("Music").topLeft(), QPoint(166, 147));

        const QRect slot0(40, kSh - 23, 75, 23);
        const QByteArray emptySlot = x_.screenPixels(slot0);
        clickAt(QPoint(166, 147) + QPoint(396 - 118 + 19, 13)); // its minimize button
        QTRY_VERIFY(!framed("Music")->mapped);
        QTRY_VERIFY(x_.screenPixels(slot0) != emptySlot);
        clickAt(slot0.center());
        QTRY_VERIFY(shown("Music"));
        QCOMPARE(geometryOf("Music").topLeft(), QPoint(166, 147));
    }

    void desktopOpensTheTrashListingALateFile()
    {
        QImage late(40, 40, QImage::Format_RGB32);
        late.fill(Qt::red);
        QVERIFY(late.save(home("Trash/late.bmp")));
        QDir trashFolder(home("Trash"));
        for (const QString& name : trashFolder.entryList(QDir::Files))
            if (name != "late.bmp")
                trashFolder.remove(name);

        openFromPlaces(1, "Desktop");
        const QPoint desktop = geometryOf("Desktop").topLeft();
        doubleClickAt(desktop + QPoint(290 + 32, 72 + 32)); // "Trash"
        QTRY_VERIFY(shown("Trash"));
        const QRect trash = geometryOf("Trash");
        QCOMPARE(trash.topLeft(), QPoint(760, 79));
        // One pair at the first place (picture top 70), nothing at the second.
        QTRY_VERIFY(markedPixels(x_.screenPixels(QRect(trash.topLeft() + QPoint(50, 70), QSize(48, 48)))) > 200);
        QCOMPARE(markedPixels(x_.screenPixels(QRect(trash.topLeft() + QPoint(200, 70), QSize(48, 48)))), 0);
        const QString shot = qEnvironmentVariable("BRAMBLEDEN_SCREENSHOT");
        if (!shot.isEmpty())
            QProcess::execute(QStringLiteral(BRAMBLEDEN_GRAB), {shot});
    }

    void cleanupTestCase() { desktop_.reset(); }
};

BRAMBLEDEN_XVFB_TEST_MAIN_WITH_SERVER(FoldersOnXTest, kSw, kSh)

#include "test_folders_on_x.moc"
