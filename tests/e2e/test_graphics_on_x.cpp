// Paint, the Album and Pacman in the real desktop on a private X server, opened
// from the menus and driven with real pointer input (xdotool): a filled rectangle
// survives minimizing and restoring from the taskbar and is saved as a bitmap; the
// menus open while the Album decodes a 100-megapixel picture.
#include "support/DesktopOnX.h"
#include "support/FolderCopy.h"
#include "support/XvfbTestMain.h"
#include "support/XInput.h"
#include "support/XWindows.h"
#include "support/PngFiles.h"
#include "support/PrivateXvfb.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {
using testsupport::clickAt;
using testsupport::pointTo;
using testsupport::xdotool;

constexpr int kSw = 1280;
constexpr int kSh = 1024;
constexpr QPoint kGamesEntry{80, 23 + 48 + 24};
constexpr QPoint kGraphicsEntry{80, 23 + 2 * 48 + 24};
constexpr QPoint kAlbumEntry{230, 119 + 24};
constexpr QPoint kPaintEntry{230, 119 + 48 + 24};
constexpr QPoint kPacmanEntry{230, 71 + 2 * 48 + 24};
// In Paint's window.
constexpr QPoint kFilledRectangleTool{3 + 13 + 16, 50 + 46 + 16};
constexpr QPoint kDrawingArea{104, 50};
constexpr QPoint kSaveLink{3 + 13 + 15, 27 + 11};
constexpr int kMinimizeFromRight = 118 - 19;
constexpr QRect kTaskbarSlot0{40, kSh - 23, 75, 23};
// The rectangle dragged, in the drawing area: right to left, bottom to top.
constexpr QPoint kDragFrom{400, 300};
constexpr QPoint kDragTo{150, 120};
// A picture that takes a second or more to decode (near the largest the Album
// reads), of one grey throughout.
constexpr QSize kLargePicture{11000, 11000};
constexpr int kLargePictureGrey = 0x33;
const QString kLargePictureName = QStringLiteral("large.png");
constexpr QPoint kAlbumViewCentre{8 + 300, 56 + 225};
constexpr QPoint kPlacesTitle{130, 11};
constexpr QPoint kSystemTitle{180, 11};
constexpr int kDecodeLimitMs = 30000;
constexpr int kMenuLimitMs = 5000;
constexpr QPoint kSystemMenu{152, 23};
constexpr QPoint kPlacesMenu{105, 23};

} // namespace

class GraphicsOnXTest : public QObject {
    Q_OBJECT
public:
    explicit GraphicsOnXTest(testsupport::PrivateXvfb& xvfb) : xvfb_(xvfb) {}

private:
    testsupport::PrivateXvfb& xvfb_;
    QTemporaryDir folder_;
    testsupport::ChildProcess desktop_;
    XWindows x_;

    qint64 pid() const { return desktop_->processId(); }
    bool mapped(const QString& title) { return x_.find(pid(), title).value_or(XWindows::Window{}).mapped; }
    QRect placeOf(const QString& title) { return x_.find(pid(), title).value_or(XWindows::Window{}).geometry; }
    bool menuShownAt(QPoint topLeft)
    {
        return std::ranges::any_of(x_.windowsOf(pid()), [&](const XWindows::Window& w) {
            return w.mapped && w.geometry.topLeft() == topLeft;
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(x_.ok());
        testsupport::copyFolder(QStringLiteral(BRAMBLEDEN_APP_DIR), folder_.path());
        QFile::remove(folder_.filePath("Users/User1/Home/Immagini/bitmap.bmp"));
        QImage large(kLargePicture, QImage::Format_Grayscale8);
        large.fill(qRgb(kLargePictureGrey, kLargePictureGrey, kLargePictureGrey));
        QVERIFY(testsupport::writePng(folder_.filePath("Users/User1/Home/Immagini/" + kLargePictureName), large,
                                      {.colours = testsupport::PngColours::Grey, .bitsPerChannel = 16}));
        desktop_ = testsupport::startDesktop(xvfb_, x_, folder_.path());
        QVERIFY(desktop_);
    }

    void paintKeepsARectangleThroughMinimizeAndSavesIt()
    {
        testsupport::openFromApplications(kGraphicsEntry, kPaintEntry);
        QTRY_VERIFY_WITH_TIMEOUT(mapped("Paint"), 5000);
        const QPoint window = placeOf("Paint").topLeft();
        QTest::qWait(500); // the fade-in ends

        clickAt(window + kFilledRectangleTool);
        const QPoint from = window + kDrawingArea + kDragFrom;
        const QPoint to = window + kDrawingArea + kDragTo;
        pointTo(from);
        xdotool({"mousedown", "1"});
        for (int step = 1; step <= 8; ++step)
            pointTo(from + (to - from) * step / 8);
        xdotool({"mouseup", "1"});

        const int right = placeOf("Paint").right() + 1;
        clickAt({right - kMinimizeFromRight, window.y() + 13});
        QTRY_VERIFY(!mapped("Paint"));
        clickAt(kTaskbarSlot0.center());
        QTRY_VERIFY(mapped("Paint"));
        QCOMPARE(placeOf("Paint").topLeft(), window);
        QTest::qWait(500);

        // The restored window shows the rectangle again: its outline black, its inside white.
        QCOMPARE(x_.screenPixels(QRect(to, QSize(1, 1))).left(3), QByteArray(3, '\0'));
        QCOMPARE(x_.screenPixels(QRect((from + to) / 2, QSize(1, 1))).left(3), QByteArray(3, '\xff'));

        clickAt(window + kSaveLink);
        const QString saved = folder_.filePath("Users/User1/Home/Immagini/bitmap.bmp");
        QTRY_VERIFY(QFile::exists(saved));
        QImageReader reader(saved);
        QCOMPARE(reader.format(), QByteArray("bmp"));
        const QImage bitmap = reader.read();
        QCOMPARE(bitmap.size(), QSize(696, 525));
        // Black outline on the near edges, the brush's white inside, the far edges left out.
        for (QPoint p : {kDragTo, QPoint(kDragFrom.x() - 1, kDragTo.y()), QPoint(kDragTo.x(), kDragFrom.y() - 1),
                         kDragFrom - QPoint(1, 1)})
            QCOMPARE(bitmap.pixelColor(p), QColor(Qt::black));
        QCOMPARE(bitmap.pixelColor((kDragFrom + kDragTo) / 2), QColor(Qt::white));
        QCOMPARE(bitmap.pixelColor(kDragFrom), QColor(Qt::white));
        QCOMPARE(bitmap.pixelColor(kDragTo - QPoint(1, 1)), QColor(Qt::white));
    }

    // The Album steps with Right to the large picture; while it is decoded the
    // menus open and close under the pointer, and the view shows it once it is there.
    void albumDecodesWhileTheMenusRespond()
    {
        const QStringList entries =
            QDir(folder_.filePath("Users/User1/Home/Immagini"))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
        const auto large = entries.indexOf(kLargePictureName);
        testsupport::openFromApplications(kGraphicsEntry, kAlbumEntry);
        QTRY_VERIFY_WITH_TIMEOUT(mapped("Album"), 5000);
        const QPoint viewCentre = placeOf("Album").topLeft() + kAlbumViewCentre;
        const QByteArray largeShown(3, char(kLargePictureGrey));
        QTest::qWait(500); // the fade-in ends
        for (qsizetype step = 0; step < large; ++step)
            xdotool({"key", "Right"});

        pointTo(kSystemTitle);
        QVERIFY(QTest::qWaitFor([&] { return menuShownAt(kSystemMenu); }, kMenuLimitMs));
        pointTo(kPlacesTitle);
        QVERIFY(QTest::qWaitFor([&] { return menuShownAt(kPlacesMenu) && !menuShownAt(kSystemMenu); }, kMenuLimitMs));
        QVERIFY2(x_.screenPixels(QRect(viewCentre, QSize(1, 1))).left(3) != largeShown,
                 "the picture came before the menus");
        clickAt({700, 11}); // the top panel's free area closes the menus
        QTRY_VERIFY_WITH_TIMEOUT(x_.screenPixels(QRect(viewCentre, QSize(1, 1))).left(3) == largeShown, kDecodeLimitMs);
    }

    void albumAndPacmanOpenFromTheMenus()
    {
        testsupport::openFromApplications(kGraphicsEntry, kAlbumEntry);
        QTRY_VERIFY_WITH_TIMEOUT(mapped("Album"), 5000);
        QCOMPARE(placeOf("Album").size(), QSize(792, 600));
        testsupport::openFromApplications(kGamesEntry, kPacmanEntry);
        QTRY_VERIFY_WITH_TIMEOUT(mapped("Pacman"), 5000);
        QCOMPARE(placeOf("Pacman").size(), QSize(371, 600));
    }

    void cleanupTestCase() { desktop_.reset(); }
};

// The server's size has to match kSh, since the taskbar slot is placed from it: 1024 - 23 = 1001.
BRAMBLEDEN_XVFB_TEST_MAIN_WITH_SERVER(GraphicsOnXTest, kSw, kSh)

#include "test_graphics_on_x.moc"
