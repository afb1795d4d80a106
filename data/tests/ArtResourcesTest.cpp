// Every picture that the desktop names in ArtPaths.h is in the linked
// resource, loads, and has the size the windows lay it out at.
#include "data/artwork/ArtPaths.h"
#include "data/artwork/ArtResources.h"

#include <QImage>
#include <QtTest>

class ArtResourcesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { brambleden_art_init(); }

    void picture_data();
    void picture();
};

void ArtResourcesTest::picture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    const auto add = [](const QString& path, QSize size) {
        QTest::newRow(qPrintable(path)) << path << size;
    };
    const QSize titleButton(38, 27), glyph(23, 23), folder(64, 64), help(128, 128);
    add(art::FrameTitle, {64, 27});
    add(art::FrameCorner, {3, 27});
    for (const char* path :
         {art::FrameMinimize, art::FrameMinimizeHover, art::FrameEnlarge, art::FrameEnlargeHover})
        add(path, titleButton);
    add(art::FrameClose, {42, 27});
    add(art::FrameCloseHover, {42, 27});
    add(art::FrameBorderLeft, {3, 16});
    add(art::FrameBorderRight, {3, 16});
    add(art::FrameBorderBottom, {16, 3});
    add(art::ProgramIcon, {64, 64});
    add(art::PanelMinimizeAll, {28, 27});
    for (const char* path : {art::DesktopComputer, art::DesktopHome, art::DesktopTrash})
        add(path, {72, 72});
    for (const char* path : {art::FolderDownload, art::FolderMusic, art::FolderVideo,
                             art::FolderDocuments, art::FolderWeb, art::FolderImages,
                             art::FolderHome, art::FolderComputer, art::FolderTrash})
        add(path, folder);
    add(art::ShutdownPicture, {210, 258});
    for (const char* path : {art::HelpWelcome, art::HelpMenuBar, art::HelpBottomBar,
                             art::HelpWindows, art::HelpDesktop})
        add(path, help);
    add(art::AlbumPrevious, {64, 64});
    add(art::AlbumNext, {64, 64});
    for (const char* path :
         {art::PaintPencil, art::PaintRectangle, art::PaintFilledRectangle, art::PaintLine,
          art::PaintEllipse, art::PaintFilledEllipse, art::PaintEraser, art::PaintBrush,
          art::ToolbarBack, art::ToolbarForward, art::ToolbarNewFolder, art::ToolbarGo,
          art::ToolbarNewTab, art::ToolbarCloseTab})
        add(path, glyph);
    for (const char* path : art::MenuIcons)
        add(path, {48, 48});
    for (const char* path : art::TaskbarGlyphs)
        add(path, {16, 16});
}

void ArtResourcesTest::picture()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    QVERIFY2(!image.isNull(), "not in the resource or not a picture");
    QCOMPARE(image.size(), size);
    QVERIFY(image.hasAlphaChannel());
}

QTEST_GUILESS_MAIN(ArtResourcesTest)
#include "ArtResourcesTest.moc"
