// Paint's drawing rules on the off-screen drawing area: shapes in either drag
// direction, previews that leave no trace, the pen and brush that tools change for
// good, and the bitmap files it saves and opens.
#include "tests/support/TestHelpers.h"
#include "base/core/Places.h"
#include "graphics/paint/PaintCanvas.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using testsupport::errorOf;

namespace {

// Releases at the last point moved through unless told otherwise. With an empty list there is no
// move call at all and the release falls on the press point, so drag(canvas, p, {}) is a plain
// click.
void drag(PaintCanvas& canvas, QPoint from, const QList<QPoint>& through, std::optional<QPoint> release = {})
{
    canvas.press(from);
    for (QPoint at : through)
        canvas.move(at);
    canvas.release(release.value_or(through.isEmpty() ? from : through.last()));
}

// Gives the same QRgb type that QImage::pixel() returns, so QCOMPARE can take both; the Qt colour
// names convert to an opaque QColor on the way in.
QRgb rgb(const QColor& colour)
{
    return colour.rgb();
}

// A canvas with something on it, so that a trace of a preview would show.
PaintCanvas scribbled()
{
    PaintCanvas canvas;
    canvas.setTool(PaintTool::Pencil);
    // 43 slanted strokes, from y 0 to y 294, each falling 40 rows over 400 columns, so the tests'
    // drags in that area cross many lines.
    for (int y = 0; y < 300; y += 7)
        drag(canvas, {0, y}, {{400, y + 40}});
    canvas.chooseLineColour(Qt::darkGreen);
    // A brush stroke also leaves the fill in the line colour, so callers that draw filled shapes
    // pick a fill of their own afterwards.
    canvas.setTool(PaintTool::Brush);
    drag(canvas, {30, 30}, {{60, 90}, {200, 120}});
    // Shapes drawn next are outlined in black, not in the dark green of the stroke.
    canvas.chooseLineColour(Qt::black);
    return canvas;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name. Canvases and folders are local to the slots, so no test depends on what
// another drew or saved.
class PaintCanvasTest : public QObject {
    Q_OBJECT

private slots:
    void startsWhiteWithBlackPenAndWhiteSolidBrush()
    {
        PaintCanvas canvas;
        QCOMPARE(canvas.image().size(), QSize(696, 525));
        QCOMPARE(canvas.image().pixel(0, 0), rgb(Qt::white));
        QCOMPARE(canvas.penColour(), QColor(Qt::black));
        QCOMPARE(canvas.brushColour(), QColor(Qt::white));
        QVERIFY(canvas.brushSolid());
        // No tool pressed: a drag draws nothing.
        drag(canvas, {10, 10}, {{100, 100}});
        // An untouched canvas is the reference, so the whole image is compared and not just a few
        // pixels.
        PaintCanvas blank;
        QCOMPARE(canvas.image(), blank.image());
    }

    // All four rows name the same two corners, (10, 20) and (50, 60) or their mirror pair, so one
    // set of expected pixels serves every direction.
    void rectangleIsTheSameWhicheverWayItIsDragged_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("left to right, down") << QPoint(10, 20) << QPoint(50, 60);
        QTest::newRow("right to left, up") << QPoint(50, 60) << QPoint(10, 20);
        QTest::newRow("right to left, down") << QPoint(50, 20) << QPoint(10, 60);
        QTest::newRow("left to right, up") << QPoint(10, 60) << QPoint(50, 20);
    }
    void rectangleIsTheSameWhicheverWayItIsDragged()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        PaintCanvas canvas;
        canvas.chooseFillColour(Qt::red);
        canvas.setTool(PaintTool::FilledRectangle);
        // The drag passes through the midpoint, (30, 40) in every row, so a smaller preview has to
        // give way to the final shape.
        drag(canvas, from, {(from + to) / 2, to});
        const QImage& image = canvas.image();
        // Outline on the near edges, the far edges (x 50, y 60) left out.
        for (QPoint p :
             {QPoint(10, 20), QPoint(49, 20), QPoint(10, 59), QPoint(49, 59), QPoint(30, 20), QPoint(10, 40)})
            QCOMPARE(image.pixel(p), rgb(Qt::black));
        // Red at (11, 21), diagonally next to the black corner, also shows that the outline is one
        // pixel thick.
        QCOMPARE(image.pixel(30, 40), rgb(Qt::red));
        QCOMPARE(image.pixel(11, 21), rgb(Qt::red));
        // Together with the points above this fixes the shape at x 10 to 49 and y 20 to 59: 40
        // pixels each way, the difference between the corners.
        for (QPoint p : {QPoint(50, 40), QPoint(30, 60), QPoint(9, 40), QPoint(30, 19), QPoint(50, 60)})
            QCOMPARE(image.pixel(p), rgb(Qt::white));

        // The outline tool leaves the inside as it was.
        PaintCanvas outline;
        outline.setTool(PaintTool::Rectangle);
        // A fill in the starting white would look the same as no fill here, so brushSolid() below
        // is what tells the two apart.
        drag(outline, from, {to});
        QCOMPARE(outline.image().pixel(10, 20), rgb(Qt::black));
        QCOMPARE(outline.image().pixel(30, 40), rgb(Qt::white));
        QVERIFY(!outline.brushSolid());
    }

    void previewLeavesNoTrace_data()
    {
        QTest::addColumn<PaintTool>("tool");
        QTest::newRow("rectangle") << PaintTool::Rectangle;
        QTest::newRow("filled rectangle") << PaintTool::FilledRectangle;
        QTest::newRow("line") << PaintTool::Line;
        QTest::newRow("ellipse") << PaintTool::Ellipse;
        QTest::newRow("filled ellipse") << PaintTool::FilledEllipse;
    }
    void previewLeavesNoTrace()
    {
        QFETCH(PaintTool, tool);
        // Both canvases start with the same scribble. One is dragged about before reaching its
        // end, the other goes straight there, and they must finish equal.
        PaintCanvas wandering = scribbled();
        PaintCanvas straight = scribbled();
        // A copy of the picture as it was before the drag; drawing on the canvas later does not
        // change it.
        const QImage before = wandering.image();
        wandering.chooseFillColour(Qt::blue);
        straight.chooseFillColour(Qt::blue);
        wandering.setTool(tool);
        straight.setTool(tool);

        // The points lie on different sides of the press, and two make a shape only one pixel wide
        // or high: (151, 300) and (400, 151).
        wandering.press({150, 150});
        for (QPoint at : {QPoint(300, 260), QPoint(20, 10), QPoint(151, 300), QPoint(400, 151), QPoint(90, 200)})
            wandering.move(at);
        // While the drag goes on, only the current preview differs from the start.
        wandering.move({200, 180});
        QVERIFY(wandering.holdingPreview());
        // Looks at every third pixel each way, 232 x 175 samples. Points inside savedRect() are
        // skipped, because the preview now showing may have changed them.
        for (int y = 0; y < before.height(); y += 3)
            for (int x = 0; x < before.width(); x += 3)
                if (!wandering.savedRect().contains(x, y) && wandering.image().pixel(x, y) != before.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("trace at %1, %2").arg(x).arg(y)));
        // The release point does not count: the shape ends at the last drag point.
        wandering.release({600, 500});
        QVERIFY(!wandering.holdingPreview());

        // Comparing the whole image also covers the pixels the sampling passed over and those
        // under the last preview.
        drag(straight, {150, 150}, {{200, 180}});
        QCOMPARE(wandering.image(), straight.image());
        // Guards against both canvases agreeing only because nothing was drawn.
        QVERIFY(straight.image() != before);
    }

    // Flat ellipses are where a rasterizer is tempted past the box; nothing of an
    // ellipse lies outside the box its drag spans, and no preview leaves a trace.
    void ellipseStaysInItsBox_data()
    {
        QTest::addColumn<PaintTool>("tool");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        // Pairs each tool with the word that starts its row names, giving three boxes for each of
        // the two tools.
        for (const auto& [name, tool] :
             {std::pair{"outline", PaintTool::Ellipse}, std::pair{"filled", PaintTool::FilledEllipse}}) {
            QTest::addRow("%s, flat", name) << tool << QPoint(100, 100) << QPoint(114, 104);
            QTest::addRow("%s, flat, dragged back", name) << tool << QPoint(114, 104) << QPoint(100, 100);
            QTest::addRow("%s, small", name) << tool << QPoint(100, 100) << QPoint(106, 103);
        }
    }
    void ellipseStaysInItsBox()
    {
        QFETCH(PaintTool, tool);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        PaintCanvas canvas;
        canvas.chooseFillColour(Qt::blue);
        canvas.setTool(tool);
        drag(canvas, from, {to});
        // Puts the corners in order and leaves out the far edges, as for rectangles. From (100,
        // 100) to (114, 104) the box holds x 100 to 113 and y 100 to 103, and dragging back gives
        // the same box.
        const QRect box(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                        QSize(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())));
        // The search reaches five pixels past the box on every side, so for that same box it
        // covers x 95 to 118 and y 95 to 108.
        for (int y = box.top() - 5; y <= box.bottom() + 5; ++y)
            for (int x = box.left() - 5; x <= box.right() + 5; ++x)
                if (!box.contains(x, y) && canvas.image().pixel(x, y) != rgb(Qt::white))
                    QFAIL(qPrintable(QStringLiteral("drawn outside the box at %1, %2").arg(x).arg(y)));

        PaintCanvas wandering = scribbled();
        PaintCanvas straight = scribbled();
        for (PaintCanvas* c : {&wandering, &straight}) {
            c->chooseFillColour(Qt::blue);
            c->setTool(tool);
        }
        // Two flat previews come first, the second 12 x 2, and then a much larger one. Anything
        // the flat ones drew outside the area saved for them would still differ from the straight
        // drag.
        drag(wandering, from, {to, from + QPoint(12, 2), from + QPoint(40, 30)});
        drag(straight, from, {from + QPoint(40, 30)});
        QCOMPARE(wandering.image(), straight.image());
    }

    void savedAreaStartsOneRowAboveTheShape()
    {
        PaintCanvas canvas;
        canvas.setTool(PaintTool::Line);
        canvas.press({40, 30});
        canvas.move({10, 50});
        // A QRect made from two points includes both: x 10 to 40 and y 29 to 50. The line's
        // highest point is at y 30, so row 29 is the extra one; the other three sides touch the
        // line's ends. It is read while the drag is still on.
        QCOMPARE(canvas.savedRect(), QRect(QPoint(10, 29), QPoint(40, 50)));
        canvas.release({10, 50});
    }

    void pressAndReleaseWithoutMovingDrawsNothing()
    {
        PaintCanvas canvas;
        canvas.setTool(PaintTool::FilledRectangle);
        // A finished shape comes first, so that an end point left over from this drag would show:
        // the click at (300, 300) would then draw back to (100, 100).
        drag(canvas, {10, 10}, {{100, 100}});
        const QImage before = canvas.image();
        canvas.press({300, 300});
        canvas.release({300, 300});
        QCOMPARE(canvas.image(), before);
        canvas.setTool(PaintTool::Pencil);
        canvas.press({400, 400});
        canvas.release({400, 400});
        QCOMPARE(canvas.image(), before);
    }

    void eraserLeavesPenAndBrushWhite()
    {
        PaintCanvas canvas;
        canvas.chooseFillColour(Qt::red);
        canvas.setTool(PaintTool::FilledRectangle);
        drag(canvas, {0, 0}, {{200, 200}});
        canvas.setTool(PaintTool::Eraser);
        // Unlike the pencil and the shapes, the eraser acts on a click without any move.
        drag(canvas, {100, 100}, {});
        // One 10 x 10 white square around the release point.
        QCOMPARE(canvas.image().pixel(95, 95), rgb(Qt::white));
        // The square runs from 95 to 104 both ways, five pixels before the point and four after
        // it, so 94 and 105 keep the red.
        QCOMPARE(canvas.image().pixel(104, 104), rgb(Qt::white));
        QCOMPARE(canvas.image().pixel(105, 105), rgb(Qt::red));
        QCOMPARE(canvas.image().pixel(94, 100), rgb(Qt::red));

        canvas.setTool(PaintTool::FilledRectangle);
        // Nothing has picked a colour since the eraser, so outline and inside both come out white
        // on the red ground.
        drag(canvas, {20, 20}, {{60, 60}});
        for (QPoint p : {QPoint(20, 20), QPoint(40, 40), QPoint(59, 59)})
            QCOMPARE(canvas.image().pixel(p), rgb(Qt::white));
        // Until a colour is picked again.
        canvas.chooseLineColour(Qt::black);
        // Only the line colour was picked, so the outline is black again while the fill is still
        // the eraser's white; an empty inside would have shown the red beneath.
        drag(canvas, {120, 120}, {{160, 160}});
        QCOMPARE(canvas.image().pixel(120, 120), rgb(Qt::black));
        QCOMPARE(canvas.image().pixel(140, 140), rgb(Qt::white));
    }

    void brushFillsShapesInTheLineColourUntilAFillIsPicked()
    {
        PaintCanvas canvas;
        canvas.chooseFillColour(Qt::yellow);
        // The fill is yellow when this is chosen. The brush stroke replaces that yellow with blue,
        // which the filled rectangle below then shows.
        canvas.chooseLineColour(Qt::blue);
        canvas.setTool(PaintTool::Brush);
        drag(canvas, {300, 300}, {{310, 300}});
        QCOMPARE(canvas.image().pixel(310, 300), rgb(Qt::blue));

        canvas.setTool(PaintTool::FilledRectangle);
        drag(canvas, {20, 20}, {{60, 60}});
        QCOMPARE(canvas.image().pixel(40, 40), rgb(Qt::blue));
        // Picking a fill changes only the inside: the corner at (100, 20) keeps the blue line
        // colour.
        canvas.chooseFillColour(Qt::green);
        drag(canvas, {100, 20}, {{160, 60}});
        QCOMPARE(canvas.image().pixel(130, 40), rgb(Qt::green));
        QCOMPARE(canvas.image().pixel(100, 20), rgb(Qt::blue));
    }

    void savesAWindowsBitmapOfTheWholeAreaWhateverTheName()
    {
        QTemporaryDir dir;
        PaintCanvas canvas;
        canvas.chooseFillColour(Qt::magenta);
        canvas.setTool(PaintTool::FilledRectangle);
        drag(canvas, {10, 10}, {{600, 500}});
        // The name asks for a PNG, but the contents must still be a bitmap, checked both by its
        // first two bytes and by what QImageReader finds.
        const QString path = dir.filePath("picture.png");
        canvas.save(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(2), QByteArray("BM"));
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("bmp"));
        // The full canvas, not only the 590 x 490 pixels drawn on.
        QCOMPARE(reader.size(), QSize(696, 525));

        // Opened again, pixel for pixel.
        PaintCanvas other;
        other.open(path);
        QCOMPARE(other.image(), canvas.image());
        // Replacing an existing file.
        other.setTool(PaintTool::Eraser);
        // A click inside the magenta fill. Had the second save not replaced the file, the third
        // canvas would show magenta at this point.
        drag(other, {300, 300}, {});
        other.save(path);
        PaintCanvas third;
        third.open(path);
        QCOMPARE(third.image().pixel(300, 300), rgb(Qt::white));
    }

    void openingASmallerBitmapKeepsTheRest()
    {
        QTemporaryDir dir;
        QImage small(100, 50, QImage::Format_RGB32);
        small.fill(Qt::cyan);
        QVERIFY(small.save(dir.filePath("small.bmp"), "BMP"));
        PaintCanvas canvas;
        canvas.chooseFillColour(Qt::red);
        canvas.setTool(PaintTool::FilledRectangle);
        drag(canvas, {0, 0}, {{300, 300}});
        canvas.open(dir.filePath("small.bmp"));
        QCOMPARE(canvas.image().pixel(0, 0), rgb(Qt::cyan));
        QCOMPARE(canvas.image().pixel(99, 49), rgb(Qt::cyan));
        // The small picture covers x 0 to 99 and y 0 to 49. This point and the next lie just past
        // its right and lower edges, where the red rectangle must remain.
        QCOMPARE(canvas.image().pixel(100, 49), rgb(Qt::red));
        QCOMPARE(canvas.image().pixel(50, 50), rgb(Qt::red));
    }

    void failuresChangeNothing()
    {
        QTemporaryDir dir;
        QImage png(10, 10, QImage::Format_RGB32);
        png.fill(Qt::black);
        // A complete, readable picture, so it is refused for not being a bitmap and not for any
        // damage.
        QVERIFY(png.save(dir.filePath("real.png"), "PNG"));
        PaintCanvas canvas;
        const QImage before = canvas.image();
        for (const QString& name : {QStringLiteral("real.png"), QStringLiteral("missing.bmp")}) {
            const QString path = dir.filePath(name);
            // errorOf gives the message of a failed call, or no value when the call succeeds. Both
            // files get the same message, with no reason after the path.
            QCOMPARE(errorOf([&] { canvas.open(path); }), QStringLiteral("Unable to open file \"%1\"").arg(path));
        }
        QCOMPARE(canvas.image(), before);

        // A bitmap cut short would replace the drawing with part of a picture.
        const QString cut = dir.filePath("cut.bmp");
        // Drawn on a separate canvas, so the one under test is still blank and any part of this
        // picture reaching it would show.
        PaintCanvas drawn;
        drawn.setTool(PaintTool::FilledRectangle);
        drag(drawn, {10, 10}, {{300, 300}});
        drawn.save(cut);
        QFile file(cut);
        // Keeps the start of the file, so it still begins as a bitmap but lacks half its bytes.
        // Its message, unlike the two above, ends with a reason.
        QVERIFY(file.resize(file.size() / 2));
        QCOMPARE(errorOf([&] { canvas.open(cut); }),
                 QStringLiteral("Unable to open file \"%1\": the file ends before the picture does").arg(cut));
        QCOMPARE(canvas.image(), before);
        const QString unwritable = dir.filePath("no-such-folder/x.bmp");
        QCOMPARE(errorOf([&] { canvas.save(unwritable); }),
                 QStringLiteral("Unable to create file \"%1\"").arg(unwritable));
        QVERIFY(!QFile::exists(unwritable));
    }

    void namesMustStayInThePicturesFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("plain") << "bitmap.bmp" << true;
        QTest::newRow("subfolder") << "trips/sea.bmp" << true;
        // Backslashes separate folders just as slashes do. This name goes one folder down and one
        // up, so it ends where it began and is allowed.
        QTest::newRow("back into the folder") << "trips\\..\\sea.bmp" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("parent") << "../x.bmp" << false;
        QTest::newRow("parent, backslash") << "..\\..\\System\\x.bmp" << false;
        // One folder down but two up, which ends one above the pictures folder.
        QTest::newRow("out through a subfolder") << "a/../../x.bmp" << false;
        QTest::newRow("root") << "/tmp/x.bmp" << false;
        QTest::newRow("drive") << "C:\\x.bmp" << false;
        QTest::newRow("folder itself") << "." << false;
    }
    void namesMustStayInThePicturesFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, allowed);
        const QString pictures = PlaceMap::programFolder().folder(PlaceFolder::Pictures);
        // The last argument is the opening of the message, which is followed by the quoted path.
        const auto error = errorOf([&] { paintFilePath(pictures, name, QStringLiteral("Unable to create file")); });
        QCOMPARE(!error.has_value(), allowed);
        // An allowed name is joined to the folder exactly as given, with its backslashes and dots
        // kept. A refusal may say more after the path, so only its start is compared.
        if (allowed)
            QCOMPARE(paintFilePath(pictures, name, {}), "./Users/User1/Home/Immagini/" + name);
        else
            QVERIFY(error->startsWith("Unable to create file \"./Users/User1/Home/Immagini/" + name + "\""));
    }

    // A disk too full for the new bitmap (here a file-size limit a few bytes short
    // of it, so that only the last bytes held back fail): the save says so and the
    // old bitmap stays whole.
    void aSaveThatDoesNotFitKeepsTheOldBitmap()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("bitmap.bmp");
        PaintCanvas canvas;
        canvas.save(path);
        // The bytes of a blank canvas. The rectangle drawn next makes the new bitmap differ, so
        // any part of it in the old file would show.
        const QByteArray old = testsupport::fileContents(path);
        canvas.setTool(PaintTool::FilledRectangle);
        drag(canvas, {10, 10}, {{300, 300}});
        {
            // Both bitmaps hold the same 696 x 525 pixels, so the old size less 10 falls just
            // short of the new file. The limit object lives only inside these braces and is gone
            // before the checks that follow.
            const testsupport::FileSizeLimit nearlyFull(static_cast<rlim_t>(old.size() - 10));
            QCOMPARE(errorOf([&] { canvas.save(path); }), QStringLiteral("Unable to create file \"%1\"").arg(path));
        }
        QCOMPARE(testsupport::fileContents(path), old);
        // Hidden files are listed too, so a half-written file left beside the old bitmap would
        // fail this.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"bitmap.bmp"});
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(PaintCanvasTest)
#include "test_paint_canvas.moc"
