// The x11 desktop and window-effect backends against a private Xvfb. The test's
// own xcb connection plays the other programs: panels, desktops, a compositor.
#include "platform/Guardian.h"
#include "platform/x11/GiveBackRecord.h"
#include "platform/x11/HiddenWindows.h"
#include "platform/x11/X11Backends.h"
#include "support/JpegFiles.h"
#include "support/TestHelpers.h"
#include "support/XvfbTestMain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QWidget>

#include <unistd.h>

using namespace platform;
using platform::x11::Reply;
using platform::x11::XConnection;

namespace {

// Only has to differ from our own process id. It is written into a window property and need not
// belong to a running process.
const auto kOtherPid = static_cast<std::uint32_t>(getpid() + 1);
const auto kOurPid = static_cast<std::uint32_t>(getpid());

// The colours meet in the middle, at x = 32 of 64. Stretched to a width of 1280 the edge lies at
// 640, which is why the tests look at points well to either side of it.
QImage halves(QColor left, QColor right)
{
    QImage picture(64, 32, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 32, 32, left);
    painter.fillRect(32, 0, 32, 32, right);
    return picture;
}

// Detail everywhere, so that any difference in decoding shows.
QImage speckled(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // The colour depends on the position alone: x = 10, y = 3 gives red 79, green 9 and blue
        // 6.
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb((x * 7 + y * 3) & 0xff, (x ^ y) & 0xff, (x * y / 5) & 0xff);
    }
    return picture;
}

// Allows each channel to be off by up to 11, since JPEG and smooth scaling do not keep colours
// exact.
bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
           std::abs(a.blue() - b.blue()) < 12;
}

} // namespace

class X11DesktopTest : public QObject {
    Q_OBJECT
private:
    // Its own connection, apart from those of the backends under test. Requests of one connection
    // are handled in order, but between two connections only a sync makes sure that the other side
    // sees the result.
    std::unique_ptr<XConnection> x_; // the other programs
    QTemporaryDir dir_;

    // The type and the process id are set before the window is mapped, and the sync at the end
    // makes sure that the server has all of it before a backend looks at the windows from its own
    // connection.
    xcb_window_t createWindow(xcb_window_t parent, const char* type, std::uint32_t pid, bool map = true)
    {
        const xcb_window_t window = xcb_generate_id(x_->get());
        xcb_create_window(x_->get(), XCB_COPY_FROM_PARENT, window, parent, 0, 0, 200, 30, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        x_->setProperty32(window, x_->atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, {x_->atom(type)});
        x_->setProperty32(window, x_->atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, {pid});
        if (map)
            xcb_map_window(x_->get(), window);
        x_->sync();
        return window;
    }

    // Plays a window manager's frame: it has neither a type nor a process id. It needs no sync of
    // its own, as the createWindow() that follows on the same connection does one.
    xcb_window_t createFrame(xcb_window_t parent)
    {
        const xcb_window_t frame = xcb_generate_id(x_->get());
        xcb_create_window(x_->get(), XCB_COPY_FROM_PARENT, frame, parent, 0, 0, 300, 60, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_map_window(x_->get(), frame);
        return frame;
    }

    // A mapped window inside an unmapped parent counts as mapped too. A window that no longer
    // exists gives no reply and counts as not mapped.
    bool mapped(xcb_window_t window)
    {
        Reply<xcb_get_window_attributes_reply_t> a(
            xcb_get_window_attributes_reply(x_->get(), xcb_get_window_attributes(x_->get(), window), nullptr));
        return a && a->map_state != XCB_MAP_STATE_UNMAPPED;
    }

    // Gives 0 where the property is not set, which is no valid pixmap id.
    std::uint32_t rootPixmap(const char* property)
    {
        const auto ids = x_->property32(x_->root(), x_->atom(property), XCB_ATOM_PIXMAP);
        return ids.empty() ? 0 : ids.front();
    }

    // A pixel of the published wallpaper; the server has the usual 24-bit visual.
    QColor wallpaperAt(int x, int y)
    {
        // Reads the pixmap and not the root window, so windows lying above the root cannot get
        // into the picture. Without a pixmap, or outside it, there is no reply and the colour is
        // invalid.
        Reply<xcb_get_image_reply_t> image(
            xcb_get_image_reply(x_->get(),
                                xcb_get_image(x_->get(), XCB_IMAGE_FORMAT_Z_PIXMAP, rootPixmap("_XROOTPMAP_ID"),
                                              static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 1, 1, ~0u),
                                nullptr));
        if (!image)
            return {};
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, xcb_get_image_data(image.get()), sizeof pixel);
        // A pixel takes 32 bits, of which only the lower 24 hold the colour; the rest is cut off.
        return QColor::fromRgb(pixel & 0xffffff);
    }

    // The whole published wallpaper.
    QImage publishedWallpaper(QSize screen)
    {
        Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
            x_->get(),
            xcb_get_image(x_->get(), XCB_IMAGE_FORMAT_Z_PIXMAP, rootPixmap("_XROOTPMAP_ID"), 0, 0,
                          static_cast<std::uint16_t>(screen.width()), static_cast<std::uint16_t>(screen.height()), ~0u),
            nullptr));
        if (!image)
            return {};
        // The QImage made here only borrows the reply's memory, which is freed on return, so a
        // deep copy is handed out.
        return QImage(xcb_get_image_data(image.get()), screen.width(), screen.height(), QImage::Format_RGB32).copy();
    }

    // The format follows from the suffix of the name. Gives an empty string if the picture could
    // not be saved.
    QString savePicture(const QImage& picture, const QString& name)
    {
        const QString path = dir_.filePath(name);
        return picture.save(path) ? path : QString();
    }

    // In seconds; 0 means that the screen saver is off.
    std::int16_t screenSaverTimeout()
    {
        Reply<xcb_get_screen_saver_reply_t> saver(
            xcb_get_screen_saver_reply(x_->get(), xcb_get_screen_saver(x_->get()), nullptr));
        return static_cast<std::int16_t>(saver->timeout);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // Stored wallpapers, give-back records and autostart entries then go below the test's
        // folder and not to the user's configuration.
        qputenv("XDG_CONFIG_HOME", dir_.filePath("config").toUtf8());
    }

    void init()
    {
        x_ = std::make_unique<XConnection>();
        QVERIFY(x_->ok());
    }

    void cleanup()
    {
        // The root window belongs to the server, so a property on it outlives the connection and
        // would still name this test's windows in the next one.
        xcb_delete_property(x_->get(), x_->root(), x_->atom("_NET_CLIENT_LIST"));
        x_->sync();
        x_.reset(); // its windows go with it
    }

    // The three rows put the dock one, two and three levels below the root.
    void taskbarHidesOtherProgramsDocks_data()
    {
        QTest::addColumn<QString>("placement");
        QTest::newRow("under the root") << "root";
        QTest::newRow("reparented into a frame") << "frame";
        QTest::newRow("deeper, listed by the window manager") << "listed";
    }

    void taskbarHidesOtherProgramsDocks()
    {
        QFETCH(QString, placement);
        xcb_window_t parent = x_->root();
        if (placement != "root")
            parent = createFrame(parent);
        // A frame within a frame. In this row the dock's id is also put in _NET_CLIENT_LIST, as a
        // window manager would do for a window this deep.
        if (placement == "listed")
            parent = createFrame(parent);
        const xcb_window_t dock = createWindow(parent, "_NET_WM_WINDOW_TYPE_DOCK", kOtherPid);
        if (placement == "listed")
            x_->setProperty32(x_->root(), x_->atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, {dock});
        // The windows that must stay as they are each differ from the dock in one thing: this one
        // in its process, the next in its type, the last in not being mapped.
        const xcb_window_t ourDock = createWindow(x_->root(), "_NET_WM_WINDOW_TYPE_DOCK", kOurPid);
        const xcb_window_t normal = createWindow(x_->root(), "_NET_WM_WINDOW_TYPE_NORMAL", kOtherPid);
        const xcb_window_t unmappedDock = createWindow(x_->root(), "_NET_WM_WINDOW_TYPE_DOCK", kOtherPid, false);

        x11::X11Desktop desktop;
        desktop.setTaskbarVisible(false);
        QVERIFY(!mapped(dock));
        QVERIFY(mapped(ourDock));
        QVERIFY(mapped(normal));

        desktop.setTaskbarVisible(true);
        QVERIFY(mapped(dock));
        QVERIFY(!mapped(unmappedDock)); // never hidden by us, so not shown either
    }

    void desktopIconsAndTaskbarAreApart()
    {
        const xcb_window_t dock = createWindow(x_->root(), "_NET_WM_WINDOW_TYPE_DOCK", kOtherPid);
        const xcb_window_t icons = createWindow(x_->root(), "_NET_WM_WINDOW_TYPE_DESKTOP", kOtherPid);
        x11::X11Desktop desktop;

        desktop.setDesktopIconsVisible(false);
        QVERIFY(!mapped(icons));
        QVERIFY(mapped(dock));
        // The second call finds the dock unmapped already. If it started a new list of hidden
        // windows instead of keeping the old one, the dock would be lost and could not be shown
        // again at the end.
        desktop.setTaskbarVisible(false);
        desktop.setTaskbarVisible(false); // a second hide forgets nothing
        desktop.setDesktopIconsVisible(true);
        QVERIFY(mapped(icons));
        QVERIFY(!mapped(dock));
        desktop.setTaskbarVisible(true);
        QVERIFY(mapped(dock));
    }

    // The start hides both in one walk over the windows, each kind on its own list:
    // each comes back with its own show; ours and other kinds stay as they are.
    void desktopIconsAndTaskbarHiddenInOneGo()
    {
        const xcb_window_t dock = createWindow(x_->root(), "_NET_WM_WINDOW_TYPE_DOCK", kOtherPid);
        const xcb_window_t icons = createWindow(x_->root(), "_NET_WM_WINDOW_TYPE_DESKTOP", kOtherPid);
        const xcb_window_t ourDock = createWindow(x_->root(), "_NET_WM_WINDOW_TYPE_DOCK", kOurPid);
        const xcb_window_t normal = createWindow(x_->root(), "_NET_WM_WINDOW_TYPE_NORMAL", kOtherPid);
        x11::X11Desktop desktop;

        desktop.hideDesktopIconsAndTaskbar();
        QVERIFY(!mapped(dock) && !mapped(icons));
        QVERIFY(mapped(ourDock) && mapped(normal));
        // Showing one kind must not empty the list of the other: the icons are still hidden after
        // this and come back only by their own call.
        desktop.setTaskbarVisible(true);
        QVERIFY(mapped(dock));
        QVERIFY(!mapped(icons));
        desktop.setDesktopIconsVisible(true);
        QVERIFY(mapped(icons));
    }

    // Written down in the user's folder, with an autostart entry that gives them
    // back at the next log-in, for exactly as long as anything is hidden.
    void hiddenWindowsAreWrittenDownWhileHidden()
    {
        const QString autostart = dir_.filePath("config/autostart/brambleden-give-back.desktop");
        const QDir records(x11::giveBackRecordFolder());
        // Makes sure that the records are below the test's folder before anything is written
        // there.
        QVERIFY(records.path().startsWith(dir_.path()));
        createWindow(x_->root(), "_NET_WM_WINDOW_TYPE_DOCK", kOtherPid);
        createWindow(x_->root(), "_NET_WM_WINDOW_TYPE_DESKTOP", kOtherPid);
        x11::X11Desktop desktop;

        desktop.setTaskbarVisible(false);
        desktop.setDesktopIconsVisible(false);
        // One record holds both kinds of windows, so two hides still leave one file.
        QCOMPARE(records.entryList(QDir::Files).size(), 1);
        QVERIFY(testsupport::fileContents(autostart).contains("\"--give-back\"\n"));
        desktop.setTaskbarVisible(true);
        QCOMPARE(records.entryList(QDir::Files).size(), 1); // the desktop window is still hidden
        QVERIFY(QFile::exists(autostart));
        desktop.setDesktopIconsVisible(true);
        QVERIFY(records.entryList(QDir::Files).isEmpty());
        QVERIFY(!QFile::exists(autostart));
    }

    // "--give-back" after a desktop died with its guardian: what it hid comes back,
    // and nothing else, also when only the server's lists still tell it; the record
    // and the autostart entry go.
    void giveBackMapsOnlyWhatWeHidAndStillExists_data()
    {
        QTest::addColumn<bool>("recordGone");
        QTest::newRow("written down") << false;
        QTest::newRow("the record gone, the server's lists left") << true;
    }

    void giveBackMapsOnlyWhatWeHidAndStillExists()
    {
        QFETCH(bool, recordGone);
        const xcb_window_t dock = createWindow(x_->root(), "_NET_WM_WINDOW_TYPE_DOCK", kOtherPid);
        const xcb_window_t icons = createWindow(x_->root(), "_NET_WM_WINDOW_TYPE_DESKTOP", kOtherPid);
        const xcb_window_t gone = createWindow(x_->root(), "_NET_WM_WINDOW_TYPE_DOCK", kOtherPid);
        // Hidden and recorded like the others. Further down it loses its mark, and from then on
        // stands for a new window that got the id of an old one.
        const xcb_window_t another = createWindow(x_->root(), "_NET_WM_WINDOW_TYPE_DOCK", kOtherPid);
        {
            // Going out of scope here stands for the killed desktop: its windows stay hidden, as
            // the check below makes sure, and its record stays behind.
            x11::X11Desktop killed; // gives nothing back itself
            killed.setTaskbarVisible(false);
            killed.setDesktopIconsVisible(false);
        }
        // Unmapped by its own program and in no list, so giving back must not map it.
        const xcb_window_t notOurs = createWindow(x_->root(), "_NET_WM_WINDOW_TYPE_DOCK", kOtherPid, false);
        // Its id is still in the record. A window that is gone must not keep the others from
        // coming back.
        xcb_destroy_window(x_->get(), gone);
        // Its id names another window by now, which we never hid: it has no mark.
        xcb_delete_property(x_->get(), another, x_->atom(x11::kHiddenMark));
        x_->sync();
        QVERIFY(!mapped(dock) && !mapped(icons));
        if (recordGone)
            QVERIFY(QDir(x11::giveBackRecordFolder()).removeRecursively());

        // The first run also removes the record and the autostart entry, so the second must get by
        // without them and change nothing.
        for (int run = 0; run < 2; ++run) { // the second run finds nothing to do
            platform::giveBackHostDesktop();
            QVERIFY(mapped(dock));
            QVERIFY(mapped(icons));
            QVERIFY(!mapped(another));
            QVERIFY(!mapped(notOurs));
            QVERIFY(QDir(x11::giveBackRecordFolder()).entryList(QDir::Files).isEmpty());
            QVERIFY(!QFile::exists(dir_.filePath("config/autostart/brambleden-give-back.desktop")));
        }
    }

    void wallpaperIsPublishedStretched_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("png") << "halves.png";
        QTest::newRow("jpeg") << "halves.jpg";
        QTest::newRow("bmp") << "halves.bmp";
    }

    void wallpaperIsPublishedStretched()
    {
        QFETCH(QString, file);
        const QString picture = savePicture(halves(Qt::red, Qt::blue), file);
        QVERIFY(!picture.isEmpty());
        // This desktop is a temporary and gone at the end of the statement. The picture has to be
        // up by then, without a call of finishWallpaper(), and its pixmap has to outlive the
        // connection that made it.
        QVERIFY(x11::X11Desktop().setWallpaper(picture.toStdString(), WallpaperScope::Session));

        QVERIFY(rootPixmap("_XROOTPMAP_ID") != 0);
        // Programs look for the wallpaper under either name, so both have to give the same pixmap.
        QCOMPARE(rootPixmap("ESETROOT_PMAP_ID"), rootPixmap("_XROOTPMAP_ID"));
        // The top row, the middle and the bottom row of a screen 1024 pixels high, so a picture
        // that was centred or tiled instead of stretched would be noticed.
        for (int y : {0, 512, 1023}) {
            QVERIFY2(near(wallpaperAt(5, y), Qt::red), qPrintable(wallpaperAt(5, y).name()));
            QVERIFY(near(wallpaperAt(600, y), Qt::red));
            QVERIFY(near(wallpaperAt(680, y), Qt::blue));
            QVERIFY(near(wallpaperAt(1279, y), Qt::blue));
        }
    }

    // Each monitor shows the whole picture stretched to it; the root outside every
    // monitor is black.
    void wallpaperIsDrawnPerMonitor()
    {
        // False if xrandr is not installed, crashes, takes too long or ends with an error.
        const auto xrandr = [](const QStringList& arguments) {
            QProcess run;
            run.start("xrandr", arguments);
            return run.waitForFinished(10000) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
        };
        // The numbers are width in pixels/millimetres by height in pixels/millimetres, then the
        // position. The left monitor covers x 0 to 639 at full height, the right one x 640 to 1279
        // but only y 0 to 511.
        QVERIFY(xrandr({"--setmonitor", "*left", "640/160x1024/256+0+0", "screen"}));
        QVERIFY(xrandr({"--setmonitor", "right", "640/160x512/128+640+0", "none"}));
        // Runs however the test ends, also when a check fails, because the later tests expect one
        // monitor. It is declared before the desktop, so the desktop is gone by the time the
        // monitors change back.
        const auto backToOne = qScopeGuard([&] {
            xrandr({"--delmonitor", "left"}), xrandr({"--delmonitor", "right"});
        });

        x11::X11Desktop desktop;
        QVERIFY(desktop.setWallpaper(savePicture(halves(Qt::red, Qt::blue), "a.png").toStdString(),
                                     WallpaperScope::Session));
        // The first wallpaper of a desktop waits for an idle event loop; this puts it up now, so
        // that it can be read.
        desktop.finishWallpaper();
        // The left monitor's colours meet at x = 320 and the right one's at x = 960, so the points
        // lie 20 pixels to either side of these or near the edges. The two black ones are at y =
        // 600 and 1020, below the right monitor, which ends at 511.
        const struct {
            QPoint at;
            QColor colour;
        } expected[] = {
            {{5, 1000}, Qt::red},    {{300, 5}, Qt::red},       {{340, 1000}, Qt::blue}, {{635, 5}, Qt::blue},
            {{645, 500}, Qt::red},   {{940, 5}, Qt::red},       {{980, 500}, Qt::blue},  {{1275, 5}, Qt::blue},
            {{800, 600}, Qt::black}, {{1275, 1020}, Qt::black},
        };
        for (const auto& e : expected)
            QVERIFY2(near(wallpaperAt(e.at.x(), e.at.y()), e.colour),
                     qPrintable(
                         QString("%1,%2: %3").arg(e.at.x()).arg(e.at.y()).arg(wallpaperAt(e.at.x(), e.at.y()).name())));
    }

    // A JPEG made for the screen is decoded band by band; every picture comes out
    // as Qt reads it, stretched to the screen.
    void jpegIsPublishedAsQtReadsIt_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("kind");
        QTest::newRow("as large as the screen") << QSize(1280, 1024) << "colour";
        QTest::newRow("twice as large, halved while decoding") << QSize(2560, 2048) << "colour";
        QTest::newRow("a little off, stretched") << QSize(1290, 1000) << "colour";
        QTest::newRow("grey") << QSize(1280, 1024) << "grey";
        QTest::newRow("progressive") << QSize(1280, 1024) << "progressive";
        QTest::newRow("cut off halfway") << QSize(1280, 1024) << "cut";
    }

    void jpegIsPublishedAsQtReadsIt()
    {
        QFETCH(QSize, size);
        QFETCH(QString, kind);
        const QString path = dir_.filePath("speckled.jpg");
        QVERIFY(testsupport::writeJpegOfKind(path, speckled(size), kind));
        const QSize screen(1280, 1024);
        QImageReader reader(path);
        // Set before reading, so that the decoder itself can make the picture smaller, as it does
        // for the one that is twice as large.
        reader.setScaledSize(screen);
        const QImage expected = reader.read()
                                    .scaled(screen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_RGB32);
        // Also holds for the file that is cut off: Qt still gives a picture of it, and the
        // published one has to match that.
        QVERIFY(!expected.isNull());

        x11::X11Desktop desktop;
        QVERIFY(desktop.setWallpaper(path.toStdString(), WallpaperScope::Session));
        desktop.finishWallpaper();
        // Compared exactly and not with near(), so every pixel has to be the one Qt decodes. For
        // this format QImage leaves the unused fourth byte out of the comparison, so it does not
        // matter what the server puts there.
        QVERIFY(publishedWallpaper(screen) == expected);
    }

    void replacedWallpaperIsFreed()
    {
        x11::X11Desktop desktop;
        QVERIFY(desktop.setWallpaper(savePicture(halves(Qt::red, Qt::blue), "a.png").toStdString(),
                                     WallpaperScope::Session));
        desktop.finishWallpaper();
        // Kept to ask the server for this pixmap again after it has been replaced.
        const std::uint32_t first = rootPixmap("_XROOTPMAP_ID");
        QVERIFY(desktop.setWallpaper(savePicture(halves(Qt::green, Qt::green), "b.png").toStdString(),
                                     WallpaperScope::Session));
        desktop.finishWallpaper();
        QVERIFY(rootPixmap("_XROOTPMAP_ID") != first);
        QVERIFY(near(wallpaperAt(5, 5), Qt::green));
        Reply<xcb_get_geometry_reply_t> old(
            xcb_get_geometry_reply(x_->get(), xcb_get_geometry(x_->get(), first), nullptr));
        // A freed pixmap gives an error instead of its geometry, and so no reply.
        QVERIFY(!old);
    }

    void firstWallpaperWaitsForAnIdleEventLoopThenComes()
    {
        x11::X11Desktop desktop;
        QVERIFY(desktop.setWallpaper(savePicture(halves(Qt::red, Qt::red), "a.png").toStdString(),
                                     WallpaperScope::Session));
        desktop.finishWallpaper();
        const std::uint32_t before = rootPixmap("_XROOTPMAP_ID");

        x11::X11Desktop starting; // a new run: its first wallpaper waits for the loop to idle
        QVERIFY(starting.setWallpaper(savePicture(halves(Qt::green, Qt::green), "b.png").toStdString(),
                                      WallpaperScope::Session));
        // No event has been processed since the call, so the old picture must still be up.
        QCOMPARE(rootPixmap("_XROOTPMAP_ID"), before);
        // Waiting here runs the event loop, which is what the new picture needs in order to come.
        QTRY_VERIFY_WITH_TIMEOUT(rootPixmap("_XROOTPMAP_ID") != before, 5000);
        // Completes whatever is left to do before a pixel is read.
        starting.finishWallpaper();
        QVERIFY(near(wallpaperAt(5, 5), Qt::green));
    }

    // The first picture is drawn while the loop is busy; a later one asked for
    // meanwhile is the one put up.
    void laterPictureAskedWhileTheFirstWaitsWins()
    {
        // May be the pixmap of an earlier test, as a published wallpaper stays on the root. Only a
        // change from it counts.
        const std::uint32_t before = rootPixmap("_XROOTPMAP_ID");
        x11::X11Desktop starting;
        QVERIFY(starting.setWallpaper(savePicture(halves(Qt::red, Qt::red), "a.png").toStdString(),
                                      WallpaperScope::Session));
        QVERIFY(starting.setWallpaper(savePicture(halves(Qt::green, Qt::green), "b.png").toStdString(),
                                      WallpaperScope::Session));
        // Neither call may have published anything yet; the second must not overtake the waiting
        // by drawing at once.
        QCOMPARE(rootPixmap("_XROOTPMAP_ID"), before);
        QTRY_VERIFY_WITH_TIMEOUT(rootPixmap("_XROOTPMAP_ID") != before, 5000);
        starting.finishWallpaper();
        QVERIFY(near(wallpaperAt(5, 5), Qt::green));
    }

    void unreadablePictureChangesNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("missing") << "missing.png";
        QTest::newRow("not a picture") << "text.png";
        QTest::newRow("folder") << "config";
        // An empty path with the Persistent scope asks for the stored wallpaper, so it can fail
        // only where none is stored.
        QTest::newRow("empty path, nothing stored") << "";
    }

    void unreadablePictureChangesNothing()
    {
        QFETCH(QString, file);
        QFile text(dir_.filePath("text.png"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("no picture in here");
        text.close();
        QDir(dir_.path()).mkpath("config");
        x11::X11Desktop desktop;
        // A known picture is put up first, so that "nothing changed" can be checked by its pixmap
        // and its colour.
        QVERIFY(desktop.setWallpaper(savePicture(halves(Qt::red, Qt::blue), "a.png").toStdString(),
                                     WallpaperScope::Session));
        desktop.finishWallpaper();
        const std::uint32_t before = rootPixmap("_XROOTPMAP_ID");

        const QString path = file.isEmpty() ? QString() : dir_.filePath(file);
        // Points to a configuration without a stored wallpaper, which the row with the empty path
        // needs. The variable is set back before the result is checked, as a failed check would
        // leave the test at once.
        qputenv("XDG_CONFIG_HOME", dir_.filePath("empty config").toUtf8());
        const bool set = desktop.setWallpaper(path.toStdString(), WallpaperScope::Persistent);
        qputenv("XDG_CONFIG_HOME", dir_.filePath("config").toUtf8());
        QVERIFY(!set);
        // If the failed call had left a picture waiting, it would come up here and be caught by
        // the next check.
        desktop.finishWallpaper();
        QCOMPARE(rootPixmap("_XROOTPMAP_ID"), before);
        QVERIFY(near(wallpaperAt(5, 5), Qt::red));
    }

    void persistentWallpaperIsAppliedAgainByEmptyPath()
    {
        savePicture(halves(Qt::red, Qt::blue), "stored.png");
        const QString home = QDir::currentPath();
        // The path given below is relative and written with a backslash, so it can be found only
        // from this folder.
        QDir::setCurrent(dir_.path());
        x11::X11Desktop desktop;
        const bool stored = desktop.setWallpaper(".\\stored.png", WallpaperScope::Persistent);
        // Changed back before the check, which may leave the test. From here on the relative path
        // leads nowhere, so what was stored must not depend on the current folder.
        QDir::setCurrent(home);
        QVERIFY(stored);

        // A wallpaper for the session only covers the stored one and must not replace it in the
        // configuration.
        QVERIFY(desktop.setWallpaper(savePicture(halves(Qt::green, Qt::green), "b.png").toStdString(),
                                     WallpaperScope::Session));
        desktop.finishWallpaper();
        // A new desktop object, so the path has to come from the configuration and not from the
        // memory of the one that stored it.
        QVERIFY(x11::X11Desktop().setWallpaper("", WallpaperScope::Persistent));
        QVERIFY(near(wallpaperAt(5, 5), Qt::red));
        QVERIFY(near(wallpaperAt(1279, 5), Qt::blue));
    }

    void screenSaverIsSwitchedOffAndBack()
    {
        const std::int16_t initial = screenSaverTimeout();
        // With a timeout of 0 from the start, switching off and on could not be told apart.
        QVERIFY(initial != 0);
        x11::X11Desktop desktop;
        // Switching on what was never switched off must leave the timeout alone.
        desktop.setScreenSaverActive(true);
        QCOMPARE(screenSaverTimeout(), initial);
        desktop.setScreenSaverActive(false);
        QCOMPARE(screenSaverTimeout(), 0);
        // The timeout is 0 by now. If this second call noted it as the value to go back to, the
        // screen saver would stay off after the next line.
        desktop.setScreenSaverActive(false);
        desktop.setScreenSaverActive(true);
        QCOMPARE(screenSaverTimeout(), initial);
    }

    void translucencyNeedsACompositor()
    {
        QWidget window;
        window.resize(100, 100);
        window.show();
        const auto handle = static_cast<WindowHandle>(window.winId());
        const xcb_atom_t opacity = x_->atom("_NET_WM_WINDOW_OPACITY");
        x11::X11WindowEffects effects;

        QVERIFY(!effects.layeredWindowsAvailable());
        effects.setOpacity(handle, 10);
        // Without a compositor the opacity is not even written to the window.
        QVERIFY(x_->property32(window.winId(), opacity, XCB_ATOM_CARDINAL).empty());

        // A compositor makes itself known by owning the selection _NET_WM_CM_S0 for screen 0. An
        // unmapped window is enough to own it.
        const xcb_window_t compositor = createWindow(x_->root(), "_NET_WM_WINDOW_TYPE_NORMAL", kOtherPid, false);
        xcb_set_selection_owner(x_->get(), compositor, x_->atom("_NET_WM_CM_S0"), XCB_CURRENT_TIME);
        x_->sync();
        // The same object said no a moment ago, so the answer has to be looked up again and not
        // kept from the first time.
        QVERIFY(effects.layeredWindowsAvailable());
        // Read at once, with no event processed: each fade step reaches the server.
        effects.setOpacity(handle, 128);
        const auto value = x_->property32(window.winId(), opacity, XCB_ATOM_CARDINAL);
        QCOMPARE(value.size(), 1u);
        // The property spreads the range 0 to 255 over 32 bits: 128 becomes about 2155905152 of
        // 4294967295, and the calculation here turns it back into 128.
        QCOMPARE(qRound(value.front() * 255.0 / 0xffffffffu), 128);
    }
};

BRAMBLEDEN_XVFB_TEST_MAIN(X11DesktopTest)
#include "test_x11_desktop.moc"
