// How the graphics programs read picture files: whole or not at all, large ones at
// the size they are shown (PNGs of every kind reduced as they are read), and the
// largest named.
#include "graphics/PictureFile.h"
#include "tests/support/PngFiles.h"
#include "tests/support/TestHelpers.h"

#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

using testsupport::PngLayout;
using testsupport::writeFile;
using enum testsupport::PngColours;
using enum testsupport::PngInterlace;

namespace {

// A picture with detail everywhere, so that every part of the file matters.
QByteArray encoded(const char* format, QSize size = {300, 200})
{
    // Red follows the column, green the row and blue their product, each wrapped at 256: pixel
    // (100, 3) is (100, 3, 44), as 300 wraps to 44.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    QByteArray bytes;
    // The buffer writes straight into bytes and does not own it, so bytes is declared first and
    // outlives it.
    QBuffer buffer(&bytes);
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

// A picture of blocks of 4 x 4 pixels, each block a checker of two colours of its
// own: reduced a quarter each way, each pixel is its block's average.
constexpr int kBlock = 4;
// 12 x 9 blocks of 4 pixels make a picture of 48 x 36.
constexpr QSize kBlocks{12, 9};
enum class Checker { Colour, Grey, HalfTransparent };

// Both colours of a block, every channel even so that their average is whole.
std::pair<QColor, QColor> blockColours(int bx, int by, Checker checker)
{
    // With bx up to 11 and by up to 8 every channel stays between 0 and 250. In colour, block (3,
    // 2) gets (60, 56, 170) and (190, 26, 24), which average to (125, 41, 97). New formulas must
    // stay even and in range, or the averages no longer come out whole.
    if (checker == Checker::Grey)
        return {QColor(bx * 20 + by * 2, bx * 20 + by * 2, bx * 20 + by * 2),
                QColor(250 - by * 8, 250 - by * 8, 250 - by * 8)};
    const QColor first(bx * 20, by * 28, 200 - bx * 10);
    // The transparent colour is a strong green, so that it shows if it leaks in: for block (3, 2)
    // a plain average would give green 155 instead of 56.
    if (checker == Checker::HalfTransparent)
        return {first, QColor(0, 255, 0, 0)};
    return {first, QColor(250 - bx * 20, by * 10 + 6, bx * 8)};
}

// Half of a block's 16 pixels have each colour, so a plain mean is right when both are opaque.
// With one transparent, the first colour stays as it is and only the alpha halves, 127.5 rounded
// to 128.
QColor blockAverage(int bx, int by, Checker checker)
{
    const auto [first, second] = blockColours(bx, by, checker);
    if (checker == Checker::HalfTransparent) // what is transparent lends no colour
        return QColor(first.red(), first.green(), first.blue(), 128);
    return QColor((first.red() + second.red()) / 2, (first.green() + second.green()) / 2,
                  (first.blue() + second.blue()) / 2);
}

QImage checkerPicture(Checker checker)
{
    // ARGB32 is not premultiplied, so the transparent pixels keep their green; a premultiplied
    // format would turn it to black and the leak could not show.
    QImage picture(kBlocks * kBlock, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // Whole division finds the block, and the parity of x + y alternates the two colours
            // within it.
            const auto [first, second] = blockColours(x / kBlock, y / kBlock, checker);
            picture.setPixelColor(x, y, (x + y) % 2 ? first : second);
        }
    return picture;
}

// The picture's own colours in a palette.
QImage inPalette(const QImage& picture)
{
    // Colours are listed in the order they first appear. The 108 blocks give at most 216 of them,
    // which fits the 256 entries of an 8-bit index; more or larger sets of blocks could overrun
    // it.
    QList<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!colours.contains(picture.pixel(x, y)))
                colours << picture.pixel(x, y);
    QImage indexed(picture.size(), QImage::Format_Indexed8);
    // The table goes in before the pixels, because setPixel() on an indexed image takes an index
    // into it and rejects one that is out of range.
    indexed.setColorTable(colours);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            indexed.setPixel(x, y, uint(colours.indexOf(picture.pixel(x, y))));
    return indexed;
}

} // namespace

// Lets both types be columns of a test table. The macro has to stand outside any namespace, hence
// its place after the unnamed one.
Q_DECLARE_METATYPE(PngLayout)
Q_DECLARE_METATYPE(Checker)

class PictureFileTest : public QObject {
    Q_OBJECT
private:
    // Shared by all tests and removed with the object. Files stay from one test to the next, so
    // each test uses names of its own and writes them before reading.
    QTemporaryDir dir_;

private slots:
    void onlyWholePicturesAreRead_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("problem");
        // Problems travel through the table as int, which needs no metatype and prints as a number
        // when a comparison fails.
        const auto none = int(PictureProblem::None);
        const auto cutShort = int(PictureProblem::CutShort);
        for (const char* format : {"png", "jpg", "bmp"})
            QTest::addRow("whole %s", format) << QByteArray(format) << encoded(format) << none;
        // PNG is left out of this loop because a cut one is expected to be Unreadable, not
        // CutShort; it has its own row below. A JPEG ends in a two-byte marker, so losing one byte
        // leaves half of it.
        for (const char* format : {"jpg", "bmp"}) {
            const QByteArray whole = encoded(format);
            QTest::addRow("%s cut in half", format) << QByteArray(format) << whole.left(whole.size() / 2) << cutShort;
            QTest::addRow("%s missing its last byte", format) << QByteArray(format) << whole.chopped(1) << cutShort;
        }
        // Longer than the check reads at a time.
        const QByteArray longJpeg = encoded("jpg", {1200, 800});
        QTest::newRow("long jpg") << QByteArray("jpg") << longJpeg << none;
        QTest::newRow("long jpg missing its last byte") << QByteArray("jpg") << longJpeg.chopped(1) << cutShort;
        // Bytes after the end marker are no part of the picture.
        const QByteArray jpeg = encoded("jpg");
        QTest::newRow("jpg with bytes after its end") << QByteArray("jpg") << jpeg + "trailer" << none;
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
        // The file's suffix matches the format column, so even the plain text arrives under a
        // picture's name.
        const QString file = dir_.filePath("picture." + QString::fromLatin1(format));
        writeFile(file, bytes);
        const PictureRead read = readWholePicture(file, {});
        QCOMPARE(int(read.problem), problem);
        // The image is null exactly when a problem is reported, so a caller never gets part of a
        // picture along with an error.
        QCOMPARE(read.image.isNull(), problem != int(PictureProblem::None));
        if (read.problem == PictureProblem::CutShort)
            QCOMPARE(read.reason, QStringLiteral("the file ends before the picture does"));
    }

    // Larger than Qt decodes by default (128 MiB), smaller than the largest: read
    // whole at its own size, or at the size shown.
    void largePicturesAreRead()
    {
        const QString file = dir_.filePath("large.png");
        // At 4 bytes a pixel this takes 144,000,000 bytes, above the 134,217,728 of 128 MiB. Its
        // 36 million pixels are well under the 128 million allowed.
        QImage large(6000, 6000, QImage::Format_RGB32);
        large.fill(Qt::darkCyan);
        QVERIFY(large.save(file, "PNG"));
        // Frees those 144 MB before the file is read back, so two such images are not held at
        // once.
        large = QImage();
        // The limit is one setting for the whole process, so a read that raises it has to put it
        // back; it is checked after both ways of reading.
        const int limitBefore = QImageReader::allocationLimit();
        QCOMPARE(readWholePicture(file, {}).image.size(), QSize(6000, 6000));
        QCOMPARE(QImageReader::allocationLimit(), limitBefore);

        // The square picture comes back at exactly 600 x 450: the shown size is filled, not fitted
        // with the proportions kept.
        const PictureRead read = readWholePicture(file, {.format = {}, .shownSize = {600, 450}});
        QCOMPARE(read.reason, QString());
        QCOMPARE(read.image.size(), QSize(600, 450));
        QCOMPARE(read.image.pixelColor(300, 200), QColor(Qt::darkCyan));
        QCOMPARE(QImageReader::allocationLimit(), limitBefore);
        // A small one keeps its own size.
        writeFile(dir_.filePath("small.png"), encoded("png", {40, 30}));
        QCOMPARE(readWholePicture(dir_.filePath("small.png"), {.format = {}, .shownSize = {600, 450}}).image.size(),
                 QSize(40, 30));
    }

    void largePngsOfEveryKindAreReducedAsTheyAreRead_data()
    {
        // Each layout is paired with a checker it can hold: grey files get the grey one, and those
        // with an alpha channel the half-transparent one. A palette is tried with both opaque and
        // transparent colours.
        QTest::addColumn<PngLayout>("layout");
        QTest::addColumn<Checker>("checker");
        QTest::newRow("8-bit RGB") << PngLayout{} << Checker::Colour;
        QTest::newRow("8-bit RGB, interlaced") << PngLayout{.interlace = Adam7} << Checker::Colour;
        QTest::newRow("16-bit RGB") << PngLayout{.bitsPerChannel = 16} << Checker::Colour;
        QTest::newRow("8-bit grey") << PngLayout{.colours = Grey} << Checker::Grey;
        QTest::newRow("16-bit grey, interlaced")
            << PngLayout{.colours = Grey, .bitsPerChannel = 16, .interlace = Adam7} << Checker::Grey;
        QTest::newRow("palette") << PngLayout{.colours = Palette} << Checker::Colour;
        QTest::newRow("palette with a transparent colour") << PngLayout{.colours = Palette} << Checker::HalfTransparent;
        QTest::newRow("8-bit RGBA") << PngLayout{.colours = RgbAlpha} << Checker::HalfTransparent;
        QTest::newRow("16-bit RGBA, interlaced")
            << PngLayout{.colours = RgbAlpha, .bitsPerChannel = 16, .interlace = Adam7} << Checker::HalfTransparent;
    }
    void largePngsOfEveryKindAreReducedAsTheyAreRead()
    {
        QFETCH(PngLayout, layout);
        QFETCH(Checker, checker);
        const QString file = dir_.filePath("checker.png");
        const QImage picture = checkerPicture(checker);
        QVERIFY(testsupport::writePng(file, layout.colours == Palette ? inPalette(picture) : picture, layout));
        // Asking for one pixel per block reduces 48 x 36 to 12 x 9, so each pixel read back can be
        // checked against a single block.
        const PictureRead read = readWholePicture(file, {.format = {}, .shownSize = kBlocks});
        // Compared first, so that a refused file fails with its reason and not with a puzzling
        // size.
        QCOMPARE(read.reason, QString());
        QCOMPARE(read.image.size(), kBlocks);
        for (int by = 0; by < kBlocks.height(); ++by)
            for (int bx = 0; bx < kBlocks.width(); ++bx) {
                // Within one step of rounding, as a premultiplied colour comes back.
                const QColor shown = read.image.pixelColor(bx, by), expected = blockAverage(bx, by, checker);
                // The largest difference over the four channels. Taking one pixel of a block
                // instead of the average would be far off: for block (3, 2) in colour, 73 in blue.
                const int off =
                    std::max({std::abs(shown.red() - expected.red()), std::abs(shown.green() - expected.green()),
                              std::abs(shown.blue() - expected.blue()), std::abs(shown.alpha() - expected.alpha())});
                if (off > 1)
                    QFAIL(qPrintable(QStringLiteral("block %1, %2: %3 for %4")
                                         .arg(bx)
                                         .arg(by)
                                         .arg(shown.name(QColor::HexArgb), expected.name(QColor::HexArgb))));
            }
    }

    // Shown larger one way than it is, a PNG is reduced the other way and stretched
    // this one; cut short, it is refused in the words of a PNG read whole.
    void largePngsShownOtherwise()
    {
        const QString file = dir_.filePath("wide.png");
        QImage wide(40, 10, QImage::Format_RGB32);
        wide.fill(Qt::darkCyan);
        QVERIFY(testsupport::writePng(file, wide, {}));
        // The width is halved from 40 to 20 and the height doubled from 10 to 20. Point (10, 15)
        // lies below the ten rows of the source, so it is filled only if the stretching took
        // place.
        const PictureRead read = readWholePicture(file, {.format = {}, .shownSize = {20, 20}});
        QCOMPARE(read.image.size(), QSize(20, 20));
        QCOMPARE(read.image.pixelColor(10, 15), QColor(Qt::darkCyan));

        const QByteArray whole = encoded("png", {600, 400});
        writeFile(file, whole.left(whole.size() / 2));
        // At 600 x 400 shown as 60 x 40, the cut file goes the way of reduced pictures. The same
        // file read at its own size supplies the expected words, so the wording is not fixed here.
        const PictureRead cut = readWholePicture(file, {.format = {}, .shownSize = {60, 40}});
        QCOMPARE(int(cut.problem), int(PictureProblem::Unreadable));
        QCOMPARE(cut.reason, readWholePicture(file, {}).reason);
    }

    void beyondTheLargestIsTooLarge()
    {
        const QString file = dir_.filePath("huge.png");
        writeFile(file, kHugePngHeader);
        // 20000 x 20000 is 400 million pixels against the 128 million allowed. The file has no
        // pixels to decode, so the answer has to come from the size in its header, even though a
        // small picture is asked for.
        const PictureRead read = readWholePicture(file, {.format = {}, .shownSize = {600, 450}});
        QCOMPARE(int(read.problem), int(PictureProblem::TooLarge));
        QCOMPARE(read.reason,
                 QStringLiteral("the picture is too large (20000 x 20000 pixels; the largest has 128 million)"));
    }

    void foldersAndMissingFilesAreNoPictures()
    {
        // A folder's path is given where a file is expected; it must end as Unreadable, the same
        // as a name that does not exist.
        QCOMPARE(int(readWholePicture(dir_.path(), {}).problem), int(PictureProblem::Unreadable));
        QCOMPARE(int(readWholePicture(dir_.filePath("missing.png"), {}).problem), int(PictureProblem::Unreadable));
    }
};

// Needs no screen: this main creates only a QCoreApplication, which is enough for reading and
// writing QImage.
QTEST_GUILESS_MAIN(PictureFileTest)
#include "test_picture_file.moc"
