// Every picture that the desktop names in ArtPaths.h is in the linked
// resource, loads, and has the size the windows lay it out at.
#include "data/artwork/ArtPaths.h"
#include "data/artwork/ArtResources.h"

#include <QImage>
#include <QtTest>

class ArtResourcesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the rows, so the resource is ready when picture() opens its
    // first path.
    void initTestCase() { initArtResources(); }

    void picture_data();
    void picture();
};

// Qt Test calls picture() once for each row added here. A picture named singly needs its own row,
// while the two arrays at the end bring in new members by themselves.
void ArtResourcesTest::picture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    const auto add = [](const QString& path, QSize size) {
        // The path is also the row's name, so a failure tells which picture it was. The pointer
        // from qPrintable() is valid only within this statement.
        QTest::newRow(qPrintable(path)) << path << size;
    };
    const QSize titleButton(38, 27), glyph(23, 23), folder(64, 64), help(128, 128);
    add(art::kFrameTitle, {64, 27});
    add(art::kFrameCorner, {3, 27});
    for (const char* path : {art::kFrameMinimize, art::kFrameMinimizeHover, art::kFrameEnlarge,
                             art::kFrameEnlargeHover})
        add(path, titleButton);
    // The close button is 42 pixels wide, not 38 like the other title buttons, so it stays out of
    // their loop.
    add(art::kFrameClose, {42, 27});
    add(art::kFrameCloseHover, {42, 27});
    add(art::kFrameBorderLeft, {3, 16});
    add(art::kFrameBorderRight, {3, 16});
    add(art::kFrameBorderBottom, {16, 3});
    add(art::kProgramIcon, {64, 64});
    add(art::kPanelMinimizeAll, {28, 27});
    for (const char* path : {art::kDesktopComputer, art::kDesktopHome, art::kDesktopTrash})
        add(path, {72, 72});
    for (const char* path : {art::kFolderDownload, art::kFolderMusic, art::kFolderVideo,
                             art::kFolderDocuments, art::kFolderWeb, art::kFolderImages,
                             art::kFolderHome, art::kFolderComputer, art::kFolderTrash})
        add(path, folder);
    add(art::kShutdownPicture, {210, 258});
    for (const char* path : {art::kHelpWelcome, art::kHelpMenuBar, art::kHelpBottomBar,
                             art::kHelpWindows, art::kHelpDesktop})
        add(path, help);
    add(art::kAlbumPrevious, {64, 64});
    add(art::kAlbumNext, {64, 64});
    for (const char* path :
         {art::kPaintPencil, art::kPaintRectangle, art::kPaintFilledRectangle, art::kPaintLine,
          art::kPaintEllipse, art::kPaintFilledEllipse, art::kPaintEraser, art::kPaintBrush,
          art::kToolbarBack, art::kToolbarForward, art::kToolbarNewFolder, art::kToolbarGo,
          art::kToolbarNewTab, art::kToolbarCloseTab})
        add(path, glyph);
    for (const char* path : art::kMenuIcons)
        add(path, {48, 48});
    for (const char* path : art::kTaskbarGlyphs)
        add(path, {16, 16});
}

void ArtResourcesTest::picture()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // QImage reports no error for a missing or unreadable file; it is just null. That is checked
    // first, since QVERIFY2 leaves the function and the size of a null image would say little.
    const QImage image(path);
    QVERIFY2(!image.isNull(), "not in the resource or not a picture");
    QCOMPARE(image.size(), size);
    // This asks for a format with alpha, not for any pixel that is really transparent.
    QVERIFY(image.hasAlphaChannel());
}

// QImage works without a GUI application, so the test needs no display; a QPixmap would need one.
QTEST_GUILESS_MAIN(ArtResourcesTest)
#include "ArtResourcesTest.moc"
