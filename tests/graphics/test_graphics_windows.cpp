// The Album, Paint and Pacman windows over their rules, in a whole desktop on the
// recording host: what the windows add to the rules (loading pictures, the
// drawing area, the game's timer).
#include "tests/shell/DesktopFixture.h"
#include "base/core/Failure.h"
#include "base/widgets/EventLabel.h"
#include "base/widgets/Picture.h"
#include "games/pacman/PacmanWindow.h"
#include "graphics/album/AlbumWindow.h"
#include "graphics/paint/PaintWindow.h"
#include "shell/panels/TopPanel.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

namespace {
using enum WindowId;

QColor viewColour(AlbumWindow& album)
{
    return album.view()->picture().toImage().pixelColor(0, 0);
}

// Shows the window and makes it the active one, coming from the top panel.
void showActive(DesktopFixture& desktop, QWidget& window)
{
    QWidget& panel = desktop.topPanel();
    panel.activateWindow();
    QTRY_VERIFY(panel.isActiveWindow());
    window.show();
    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
}
} // namespace

class GraphicsWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void albumShowsTheFirstPictureOrTheHandedOverOne()
    {
        DesktopFixture desktop;
        auto& album = desktop.desktop().windowAs<AlbumWindow>(Album);
        showActive(desktop, album);
        const QStringList entries = album.browser().entries();
        QCOMPARE(album.list()->count(), 4);
        QCOMPARE(album.list()->currentRow(), 0);
        const QImage first(desktop.folder.path("Users/User1/Home/Immagini/" + entries[0]));
        QCOMPARE(viewColour(album), first.pixelColor(0, 0));
        QCOMPARE(album.view()->size(), QSize(600, 450));

        // A subfolder chosen in the list: an error, and the picture stays.
        QDir().mkpath(desktop.folder.path("Users/User1/Home/Immagini/sub"));
        album.hide();
        showActive(desktop, album);
        const int sub = album.browser().entries().indexOf("sub");
        album.list()->setCurrentRow(sub);
        QCOMPARE(desktop.errors.size(), 1);
        QVERIFY(desktop.errors[0].startsWith("Unable to load picture \"./Users/User1/Home/Immagini/sub\""));
        QCOMPARE(viewColour(album), first.pixelColor(0, 0));

        // Next steps from the buttons' own position, not from the list's.
        QTest::mouseClick(album.nextButton(), Qt::LeftButton);
        QCOMPARE(album.list()->currentRow(), 1);

        album.hide();
        desktop.session().album() = {"./Users/User1/Home/Immagini/three.png", true};
        showActive(desktop, album);
        QCOMPARE(viewColour(album), QColor(Qt::blue));
        QCOMPARE(album.list()->currentRow(), 0);
    }

    void paintKeepsItsDrawingThroughMinimizeAndSavesIt()
    {
        DesktopFixture desktop;
        auto& paint = desktop.desktop().windowAs<PaintWindow>(Paint);
        paint.show();
        QTest::mouseClick(paint.toolButton(PaintTool::FilledRectangle), Qt::LeftButton);
        EventLabel* area = paint.drawingArea();
        QTest::mousePress(area, Qt::LeftButton, {}, {300, 200});
        QTest::mouseMove(area, {200, 150});
        QTest::mouseMove(area, {100, 100});
        QTest::mouseRelease(area, Qt::LeftButton, {}, {100, 100});
        QCOMPARE(paint.canvas().image().pixelColor(100, 100), QColor(Qt::black));
        QCOMPARE(paint.canvas().image().pixelColor(200, 150), QColor(Qt::white));
        QCOMPARE(paint.canvas().image().pixelColor(299, 199), QColor(Qt::black));

        QTest::mouseClick(paint.pieces().minimizeButton, Qt::LeftButton);
        QVERIFY(!paint.isVisible());
        paint.show();
        QCOMPARE(area->grab().toImage().convertToFormat(QImage::Format_RGB32).pixelColor(299, 199), QColor(Qt::black));

        paint.saveName()->setText("drawing.png");
        guard([&] { paint.save(); });
        const QString saved = desktop.folder.path("Users/User1/Home/Immagini/drawing.png");
        QImageReader reader(saved);
        QCOMPARE(reader.format(), QByteArray("bmp"));
        QCOMPARE(reader.read(), paint.canvas().image());

        paint.saveName()->setText("../../../escape.bmp");
        guard([&] { paint.save(); });
        QCOMPARE(desktop.errors.size(), 1);
        QVERIFY(!QFile::exists(desktop.folder.path("escape.bmp")));
    }

    void pacmanTimerFollowsTheGame()
    {
        DesktopFixture desktop;
        QFile score(desktop.folder.path("System/settings/pacman.txt"));
        QVERIFY(score.open(QIODevice::WriteOnly));
        score.write("12\r\n");
        score.close();
        auto& pacman = desktop.desktop().windowAs<PacmanWindow>(Pacman);
        showActive(desktop, pacman);
        QVERIFY(!pacman.timer().isActive());
        QTest::mouseClick(pacman.newLink(), Qt::LeftButton);
        QVERIFY(pacman.timer().isActive());
        QCOMPARE(pacman.timer().interval(), 1000);
        QCOMPARE(pacman.highScoreLabel()->text(), "Highest score 12");

        // Minimizing leaves the ghosts running; closing freezes the game.
        QTest::mouseClick(pacman.pieces().minimizeButton, Qt::LeftButton);
        QVERIFY(pacman.timer().isActive());
        showActive(desktop, pacman);
        QTest::mouseClick(pacman.pieces().closeButton, Qt::LeftButton);
        QVERIFY(!pacman.isVisible());
        QVERIFY(!pacman.timer().isActive());

        // A missing high-score file stops New before the game runs.
        QVERIFY(score.remove());
        showActive(desktop, pacman);
        QTest::mouseClick(pacman.newLink(), Qt::LeftButton);
        QCOMPARE(desktop.errors.size(), 1);
        QVERIFY(!pacman.timer().isActive());
        QVERIFY(pacman.game().pacmanVisible());
    }
};

QTEST_MAIN(GraphicsWindowsTest)
#include "test_graphics_windows.moc"
