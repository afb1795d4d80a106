// How the graphics programs read picture files: whole or not at all, large ones at
// the size they are shown, and the largest named.
#include "graphics/PictureFile.h"
#include "tests/support/TestHelpers.h"

#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

using testsupport::writeFile;

namespace {

// A picture with detail everywhere, so that every part of the file matters.
QByteArray encoded(const char* format, QSize size = {300, 200})
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes straight into bytes, which has to outlive it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The header of a PNG of 20000 x 20000 pixels, and no pixels.
const QByteArray kHugePngHeader("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52"
                                "\x00\x00\x4e\x20\x00\x00\x4e\x20\x08\x02\x00\x00\x00\x6c\x12\xd1"
                                "\x6e\x00\x00\x00\x00\x49\x44\x41\x54\x35\xaf\x06\x1e\x00\x00\x00\x00"
                                "\x49\x45\x4e\x44\xae\x42\x60\x82",
                                57);

} // namespace

class PictureFileTest : public QObject {
    Q_OBJECT
private:
    // One folder serves the whole run and is deleted with this object. Table rows of the same
    // format overwrite one picture file, and nothing may ever write missing.png, since a test
    // relies on its absence.
    QTemporaryDir dir_;

private slots:
    void onlyWholePicturesAreRead_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("problem");
        // The problems travel through the table as int, a type that Qt Test can already store and
        // print.
        const auto none = int(PictureProblem::None);
        const auto cutShort = int(PictureProblem::CutShort);
        for (const char* format : {"png", "jpg", "bmp"})
            QTest::addRow("whole %s", format) << QByteArray(format) << encoded(format) << none;
        for (const char* format : {"jpg", "bmp"}) {
            const QByteArray whole = encoded(format);
            QTest::addRow("%s cut in half", format) << QByteArray(format) << whole.left(whole.size() / 2) << cutShort;
            // One byte is enough to matter: in a JPEG it breaks the two-byte end marker, in a
            // bitmap it shortens the pixel data.
            QTest::addRow("%s missing its last byte", format) << QByteArray(format) << whole.chopped(1) << cutShort;
        }
        // Bytes after the end marker are no part of the picture.
        const QByteArray jpeg = encoded("jpg");
        QTest::newRow("jpg with bytes after its end") << QByteArray("jpg") << jpeg + "trailer" << none;
        // A cut PNG counts as unreadable, not as cut short like the other two formats.
        const QByteArray png = encoded("png");
        QTest::newRow("png cut in half") << QByteArray("png") << png.left(png.size() / 2)
                                         << int(PictureProblem::Unreadable);
        QTest::newRow("not a picture") << QByteArray("bmp") << QByteArray("plain text")
                                       << int(PictureProblem::Unreadable);
    }
    void onlyWholePicturesAreRead()
    {
        QFETCH(QByteArray, format);
        QFETCH(QByteArray, bytes);
        QFETCH(int, problem);
        const QString file = dir_.filePath("picture." + QString::fromLatin1(format));
        writeFile(file, bytes);
        const PictureRead read = readWholePicture(file, {});
        QCOMPARE(int(read.problem), problem);
        // The image is null exactly when there is a problem, so a caller never gets part of a
        // picture.
        QCOMPARE(read.image.isNull(), problem != int(PictureProblem::None));
        if (read.problem == PictureProblem::CutShort)
            QCOMPARE(read.reason, QStringLiteral("the file ends before the picture does"));
    }

    // Larger than Qt decodes by default (128 MiB), smaller than the largest: read
    // whole at its own size, or at the size shown.
    void largePicturesAreRead()
    {
        const QString file = dir_.filePath("large.png");
        // At four bytes a pixel this takes 144,000,000 bytes, about 137 MiB and so above Qt's
        // default limit, yet its 36 million pixels stay below the largest allowed.
        QImage large(6000, 6000, QImage::Format_RGB32);
        large.fill(Qt::darkCyan);
        QVERIFY(large.save(file, "PNG"));
        // Frees those bytes before the reader decodes a copy of its own.
        large = QImage();
        // The allocation limit is one setting for the whole process, so a read that raises it has
        // to put it back or later readers would be affected.
        const int limitBefore = QImageReader::allocationLimit();
        QCOMPARE(readWholePicture(file, {}).image.size(), QSize(6000, 6000));
        QCOMPARE(QImageReader::allocationLimit(), limitBefore);

        const PictureRead read = readWholePicture(file, {.format = {}, .shownSize = {600, 450}});
        QCOMPARE(read.reason, QString());
        // A square picture comes back as 600 x 450, so the shown size is met exactly and the
        // proportions are not kept.
        QCOMPARE(read.image.size(), QSize(600, 450));
        QCOMPARE(read.image.pixelColor(300, 200), QColor(Qt::darkCyan));
        QCOMPARE(QImageReader::allocationLimit(), limitBefore);
        // A small one keeps its own size.
        writeFile(dir_.filePath("small.png"), encoded("png", {40, 30}));
        // 40 x 30 already fits into 600 x 450, and the reader doesn't enlarge it.
        QCOMPARE(readWholePicture(dir_.filePath("small.png"), {.format = {}, .shownSize = {600, 450}}).image.size(),
                 QSize(40, 30));
    }

    void beyondTheLargestIsTooLarge()
    {
        const QString file = dir_.filePath("huge.png");
        // The header declares 20000 x 20000, or 400 million pixels. The answer must be about the
        // size, although the file has no pixels to decode either.
        writeFile(file, kHugePngHeader);
        const PictureRead read = readWholePicture(file, {.format = {}, .shownSize = {600, 450}});
        QCOMPARE(int(read.problem), int(PictureProblem::TooLarge));
        QCOMPARE(read.reason,
                 QStringLiteral("the picture is too large (20000 x 20000 pixels; the largest has 128 million)"));
    }

    void foldersAndMissingFilesAreNoPictures()
    {
        QCOMPARE(int(readWholePicture(dir_.path(), {}).problem), int(PictureProblem::Unreadable));
        QCOMPARE(int(readWholePicture(dir_.filePath("missing.png"), {}).problem), int(PictureProblem::Unreadable));
    }
};

// QImage and its readers need no window system, so a core application is enough here.
QTEST_GUILESS_MAIN(PictureFileTest)
#include "test_picture_file.moc"
