// The Album, Paint and Pacman windows over their rules, in a whole desktop on the
// recording host: what the windows add to the rules (loading pictures, the
// drawing area, the game's timer).
#include "support/DesktopFixture.h"
#include "tests/support/TestHelpers.h"
#include "base/widgets/EventLabel.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Picture.h"
#include "games/pacman/PacmanWindow.h"
#include "graphics/album/AlbumWindow.h"
#include "graphics/paint/PaintWindow.h"
#include "shell/panels/TopPanel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

namespace {
using enum WindowId;

// The view's colour once the pictures asked for are decoded.
QColor viewColour(AlbumWindow& album)
{
    if (!QTest::qWaitFor([&] { return !album.busy(); }))
        return {};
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
void writeBestScore(DesktopFixture& desktop, const QByteArray& line)
{
    QFile score(desktop.folder.path("System/settings/pacman.txt"));
    QVERIFY(score.open(QIODevice::WriteOnly));
    score.write(line);
}

// One key event as the window system hands it over: a press or a release, flagged
// as a held key's repeat or not, at a moment in milliseconds.
struct KeyStep {
    QEvent::Type type;
    bool autoRepeat;
    quint64 time;
};

void sendKeys(QWidget& window, int key, const QList<KeyStep>& steps)
{
    for (const KeyStep& step : steps) {
        QKeyEvent event(step.type, key, Qt::NoModifier, QString(), step.autoRepeat);
        event.setTimestamp(step.time);
        QApplication::sendEvent(&window, &event);
    }
}

// Paint's drawing area, reached from the first tool by Tab, as a keyboard user does.
EventLabel* tabToDrawingArea(PaintWindow& paint)
{
    paint.toolButton(PaintTool::Pencil)->setFocus();
    for (int tabs = 0; tabs < 20 && QApplication::focusWidget() != paint.drawingArea(); ++tabs)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == paint.drawingArea() ? paint.drawingArea() : nullptr;
}

// A drag of ten-pixel steps from the drawing area's centre, by the keys (Shift+arrows,
// Shift+Space down, Space up) or by the pointer through the same points.
constexpr QPoint kAreaCentre{348, 262};
constexpr QPoint kDragFrom = kAreaCentre + QPoint(-200, -120);
constexpr QPoint kDragTo = kAreaCentre + QPoint(100, 60);

void stepByKeys(QWidget* area, QPoint from, QPoint to)
{
    for (int x = from.x(); x != to.x(); x += x < to.x() ? 10 : -10)
        QTest::keyClick(area, x < to.x() ? Qt::Key_Right : Qt::Key_Left, Qt::ShiftModifier);
    for (int y = from.y(); y != to.y(); y += y < to.y() ? 10 : -10)
        QTest::keyClick(area, y < to.y() ? Qt::Key_Down : Qt::Key_Up, Qt::ShiftModifier);
}
void stepByPointer(QWidget* area, QPoint from, QPoint to)
{
    for (QPoint p = from; p.x() != to.x();)
        QTest::mouseMove(area, p += QPoint(p.x() < to.x() ? 10 : -10, 0));
    for (QPoint p(to.x(), from.y()); p.y() != to.y();)
        QTest::mouseMove(area, p += QPoint(0, p.y() < to.y() ? 10 : -10));
}
} // namespace

Q_DECLARE_METATYPE(QList<KeyStep>)
Q_DECLARE_METATYPE(PaintTool)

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
        QCOMPARE(viewColour(album), first.pixelColor(0, 0));
        album.list()->setCurrentRow(sub);
        QTRY_COMPARE(desktop.errors.size(), 1);
        QVERIFY(desktop.errors[0].startsWith("Unable to load picture \"./Users/User1/Home/Immagini/sub\""));
        QCOMPARE(viewColour(album), first.pixelColor(0, 0));

        // Next steps from the buttons' own position, not from the list's.
        QTest::mouseClick(album.nextButton(), Qt::LeftButton);
        QCOMPARE(album.list()->currentRow(), 1);

        album.hide();
        desktop.session().album() = {"./Users/User1/Home/Immagini/three.png", true};
        showActive(desktop, album);
        QCOMPARE(viewColour(album), QColor(Qt::blue));
        QCOMPARE(album.list()->currentItem()->text(), QStringLiteral("three.png")); // the picture shown
        QCOMPARE(album.list()->selectedItems(), QList{album.list()->currentItem()});
        QTest::mouseClick(album.nextButton(), Qt::LeftButton); // on from the buttons' own place
        QCOMPARE(album.list()->currentRow(), 2);
        QCOMPARE(album.list()->selectedItems(), QList{album.list()->currentItem()});
    }

    // Left and Right are the previous and next buttons, from the list as well; the
    // buttons are named for assistive tools and Tab reaches them.
    void albumStepsWithTheArrowKeys()
    {
        DesktopFixture desktop;
        auto& album = desktop.desktop().windowAs<AlbumWindow>(Album);
        showActive(desktop, album);
        const QStringList entries = album.browser().entries();
        album.list()->setFocus();
        QTest::keyClick(album.list(), Qt::Key_Right);
        QTest::keyClick(album.list(), Qt::Key_Right);
        QCOMPARE(album.list()->currentRow(), 2);
        const QImage third(desktop.folder.path("Users/User1/Home/Immagini/" + entries[2]));
        QCOMPARE(viewColour(album), third.pixelColor(0, 0));
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(album.view());
        QCOMPARE(view->role(), QAccessible::Graphic);
        QTRY_COMPARE(view->text(QAccessible::Name), entries[2]); // the picture shown, by its file
        QTest::keyClick(&album, Qt::Key_Left);
        QCOMPARE(album.list()->currentRow(), 1);
        QTest::keyClick(album.list(), Qt::Key_Left);
        QTest::keyClick(album.list(), Qt::Key_Left); // at the first entry: nothing
        QCOMPARE(album.list()->currentRow(), 0);
        QCOMPARE(desktop.errors, QStringList{});

        for (auto [button, name] :
             {std::pair{album.previousButton(), "Previous"}, std::pair{album.nextButton(), "Next"}}) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
            QCOMPARE(iface->role(), QAccessible::Button);
            QCOMPARE(iface->text(QAccessible::Name), QString(name));
            QVERIFY(button->focusPolicy() & Qt::TabFocus);
        }
    }

    // A JPEG cut short would show half grey: an error box, and the picture stays.
    void albumRefusesAPictureCutShort()
    {
        DesktopFixture desktop;
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(picture.save(&buffer, "JPG"));
        testsupport::writeFile(desktop.folder.path("Users/User1/Home/Documents/cut.jpg"), jpeg.left(jpeg.size() / 2));
        auto& album = desktop.desktop().windowAs<AlbumWindow>(Album);
        showActive(desktop, album);
        const QColor shown = viewColour(album);
        album.hide();
        desktop.session().album() = {"./Users/User1/Home/Documents/cut.jpg", true};
        showActive(desktop, album);
        QTRY_COMPARE(desktop.errors, QStringList{"Unable to load picture \"./Users/User1/Home/Documents/cut.jpg\": "
                                                 "the file ends before the picture does"});
        QCOMPARE(viewColour(album), shown);
    }

    // A picture is decoded off the interface thread: the click returns at once with
    // the window busy and the old picture up. Of the pictures asked for meanwhile
    // only the last is shown; those passed over never reach the view.
    void albumDecodesOffTheInterfaceThread()
    {
        DesktopFixture desktop;
        auto& album = desktop.desktop().windowAs<AlbumWindow>(Album);
        showActive(desktop, album);
        const QStringList entries = album.browser().entries();
        QVERIFY(viewColour(album).isValid());
        const qint64 first = album.view()->picture().cacheKey();

        QTest::mouseClick(album.nextButton(), Qt::LeftButton);
        QCOMPARE(album.view()->picture().cacheKey(), first);
        QVERIFY(album.busy());
        QCOMPARE(album.cursor().shape(), Qt::BusyCursor);
        QTest::mouseClick(album.nextButton(), Qt::LeftButton);
        QTest::mouseClick(album.nextButton(), Qt::LeftButton);
        QCOMPARE(album.list()->currentRow(), 3);

        QList<qint64> shown{first};
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            if (const qint64 now = album.view()->picture().cacheKey(); now != shown.last())
                shown << now;
        });
        watch.start(0);
        const QImage last(desktop.folder.path("Users/User1/Home/Immagini/" + entries[3]));
        QCOMPARE(viewColour(album), last.pixelColor(0, 0));
        watch.stop();
        QCOMPARE(shown.size(), 2); // straight from the first to the last
        QCOMPARE(album.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(desktop.errors, QStringList{});
    }

    // Assistive tools see the tools as check buttons, checked while chosen, by the
    // pointer or by Space once Tab has reached one.
    void paintToolsAreCheckButtons()
    {
        DesktopFixture desktop;
        auto& paint = desktop.desktop().windowAs<PaintWindow>(Paint);
        paint.show();
        const auto tool = [&](PaintTool t) { return QAccessible::queryAccessibleInterface(paint.toolButton(t)); };
        QCOMPARE(tool(PaintTool::FilledEllipse)->role(), QAccessible::CheckBox);
        QCOMPARE(tool(PaintTool::FilledEllipse)->text(QAccessible::Name), QString("Filled ellipse"));
        QTest::mouseClick(paint.toolButton(PaintTool::Line), Qt::LeftButton);
        QVERIFY(tool(PaintTool::Line)->state().checked);

        QAbstractButton* eraser = paint.toolButton(PaintTool::Eraser);
        QVERIFY(eraser->focusPolicy() & Qt::TabFocus);
        QTest::keyClick(eraser, Qt::Key_Space);
        QCOMPARE(paint.canvas().tool(), PaintTool::Eraser);
        QVERIFY(tool(PaintTool::Eraser)->state().checked);
        QVERIFY(!tool(PaintTool::Line)->state().checked);
        // From a chosen tool the arrows take the choice along to the next one.
        showActive(desktop, paint);
        eraser->setFocus();
        QTest::keyClick(eraser, Qt::Key_Right);
        QCOMPARE(paint.canvas().tool(), PaintTool::Brush);
        QVERIFY(tool(PaintTool::Brush)->state().checked);
    }

    void paintDrawsByKeysAsByThePointer_data()
    {
        QTest::addColumn<PaintTool>("tool");
        for (const PaintTool tool :
             {PaintTool::Pencil, PaintTool::Rectangle, PaintTool::FilledRectangle, PaintTool::Line, PaintTool::Ellipse,
              PaintTool::FilledEllipse, PaintTool::Eraser, PaintTool::Brush})
            QTest::addRow("%d", int(tool)) << tool;
    }

    // Each tool drags by the keys as by the pointer, to the same pixels: a filled
    // rectangle first, then the tool's drag across it, then a click at its end.
    void paintDrawsByKeysAsByThePointer()
    {
        QFETCH(PaintTool, tool);
        const auto draw = [tool](bool byKeys) {
            DesktopFixture desktop;
            auto& paint = desktop.desktop().windowAs<PaintWindow>(Paint);
            showActive(desktop, paint);
            EventLabel* area = tabToDrawingArea(paint);
            if (!area)
                return QImage();
            for (const PaintTool t : {PaintTool::FilledRectangle, tool}) {
                paint.toolButton(t)->click();
                area->setFocus();
                if (byKeys) {
                    stepByKeys(area, kAreaCentre, kDragFrom);
                    QTest::keyClick(area, Qt::Key_Space, Qt::ShiftModifier);
                    stepByKeys(area, kDragFrom, kDragTo);
                    QTest::keyClick(area, Qt::Key_Space);
                    stepByKeys(area, kDragTo, kAreaCentre);
                } else {
                    QTest::mousePress(area, Qt::LeftButton, {}, kDragFrom);
                    stepByPointer(area, kDragFrom, kDragTo);
                    QTest::mouseRelease(area, Qt::LeftButton, {}, kDragTo);
                }
            }
            paint.lineColours()->setCurrentIndex(paint.lineColours()->findText("red"));
            paint.toolButton(PaintTool::Brush)->click();
            area->setFocus();
            if (byKeys) {
                stepByKeys(area, kAreaCentre, kDragTo);
                QTest::keyClick(area, Qt::Key_Return);
            } else {
                QTest::mouseClick(area, Qt::LeftButton, {}, kDragTo);
            }
            return paint.canvas().image();
        };
        const QImage byPointer = draw(false);
        const QImage byKeys = draw(true);
        QVERIFY(!byKeys.isNull());
        QCOMPARE(byPointer.pixelColor(kDragTo), QColor(Qt::red));
        QVERIFY(byKeys == byPointer);
    }

    // The drawing point shows while the area has the focus, and never in the drawing.
    void paintShowsItsDrawingPointOnlyWithTheFocus()
    {
        DesktopFixture desktop;
        auto& paint = desktop.desktop().windowAs<PaintWindow>(Paint);
        showActive(desktop, paint);
        EventLabel* area = tabToDrawingArea(paint);
        QVERIFY(area);
        const auto shown = [area] { return area->grab().toImage().pixelColor(kAreaCentre); };
        QCOMPARE(shown(), QColor(Qt::black));
        QCOMPARE(paint.canvas().image().pixelColor(kAreaCentre), QColor(Qt::white));
        paint.toolButton(PaintTool::Pencil)->setFocus();
        QCOMPARE(shown(), QColor(Qt::white));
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
        // The frame's keys close it the same way.
        for (const auto& [key, modifiers] :
             {std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_F4, Qt::AltModifier}}) {
            showActive(desktop, pacman);
            QTest::mouseClick(pacman.newLink(), Qt::LeftButton);
            QVERIFY(pacman.timer().isActive());
            QTest::keyClick(&pacman, key, modifiers);
            QVERIFY(!pacman.isVisible());
            QVERIFY(!pacman.timer().isActive());
        }

        // A missing high-score file stops New before the game runs.
        QVERIFY(score.remove());
        showActive(desktop, pacman);
        QTest::mouseClick(pacman.newLink(), Qt::LeftButton);
        QCOMPARE(desktop.errors.size(), 1);
        QVERIFY(!pacman.timer().isActive());
        QVERIFY(pacman.game().pacmanVisible());
    }

    // However long, the best score shows whole, clear of the score beside it.
    void pacmanHighScoreIsNeverCut()
    {
        DesktopFixture desktop;
        writeBestScore(desktop, "12345\r\n");
        auto& pacman = desktop.desktop().windowAs<PacmanWindow>(Pacman);
        showActive(desktop, pacman);
        QTest::mouseClick(pacman.newLink(), Qt::LeftButton);
        const QLabel* best = pacman.highScoreLabel();
        QCOMPARE(best->text(), "Highest score 12345");
        QVERIFY(best->width() >= best->sizeHint().width());
        QVERIFY(best->geometry().right() < pacman.scoreLabel()->geometry().left());
    }

    // A held arrow walks one cell, however the window system reports its repeats.
    void pacmanHeldKeyWalksOneCell_data()
    {
        using enum QEvent::Type;
        QTest::addColumn<QList<KeyStep>>("held");
        QTest::newRow("repeats flagged") << QList<KeyStep>{{KeyPress, false, 10}, {KeyRelease, true, 40},
                                                           {KeyPress, true, 40},  {KeyRelease, true, 70},
                                                           {KeyPress, true, 70},  {KeyRelease, false, 90}};
        // The server's repeat comes as a release and a press of one moment, and
        // the release was not seen to belong to it.
        QTest::newRow("repeats as real releases")
            << QList<KeyStep>{{KeyPress, false, 10},   {KeyRelease, false, 40}, {KeyPress, false, 40},
                              {KeyRelease, false, 70}, {KeyPress, false, 70},   {KeyRelease, false, 90}};
        QTest::newRow("seen once, missed once")
            << QList<KeyStep>{{KeyPress, false, 10},  {KeyRelease, false, 40}, {KeyPress, false, 40},
                              {KeyRelease, true, 70}, {KeyPress, true, 70},    {KeyRelease, false, 90}};
    }

    void pacmanHeldKeyWalksOneCell()
    {
        QFETCH(QList<KeyStep>, held);
        DesktopFixture desktop;
        writeBestScore(desktop, "0\r\n");
        // The pacman's picture is read afresh at every move.
        QImage facing(50, 50, QImage::Format_ARGB32);
        facing.fill(Qt::yellow);
        QVERIFY(facing.save(desktop.folder.path("icone/pacmanright.png")));
        auto& pacman = desktop.desktop().windowAs<PacmanWindow>(Pacman);
        showActive(desktop, pacman);
        QTest::mouseClick(pacman.newLink(), Qt::LeftButton);
        sendKeys(pacman, Qt::Key_Right, held);
        QCOMPARE(desktop.errors, QStringList{});
        QVERIFY2(pacman.game().pacmanVisible(), "a ghost stands in the way");
        QCOMPARE(pacman.game().pacmanCell(), QPoint(1, 0));
        // The next press, at a later moment, walks on.
        sendKeys(pacman, Qt::Key_Right, {{QEvent::KeyPress, false, 200}, {QEvent::KeyRelease, false, 230}});
        QCOMPARE(pacman.game().pacmanCell(), QPoint(2, 0));
    }
};

QTEST_MAIN(GraphicsWindowsTest)
#include "test_graphics_windows.moc"
