// The part of a JPEG decoded alone is pixel for pixel the part Qt gives of the
// whole picture at that size, or nothing where it cannot be read that way.
#include "platform/JpegBands.h"
#include "tests/support/JpegFiles.h"

#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr QSize kScreen(1280, 1024);

// Noise shows any pixel that a block edge or the chroma upsampling gets wrong.
QImage noise(QSize size)
{
    QRandomGenerator random(7);
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    return picture;
}
} // namespace

class TestJpegPart : public QObject {
    Q_OBJECT

private slots:
    void partIsWhatQtGives_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("clip");
        const QRect icons(31, 32, 109, 394);
        QTest::newRow("the icons' part of a screenful") << kScreen << "colour" << icons;
        QTest::newRow("twice as large, halved") << QSize(2560, 2048) << "colour" << icons;
        QTest::newRow("inside, off the blocks' edges") << kScreen << "colour" << QRect(37, 45, 101, 77);
        QTest::newRow("the bottom right corner") << kScreen << "colour" << QRect(1203, 1000, 77, 24);
        QTest::newRow("whole") << kScreen << "colour" << QRect(QPoint(0, 0), kScreen);
        QTest::newRow("grey") << kScreen << "grey" << icons;
        QTest::newRow("progressive") << kScreen << "progressive" << icons;
        QTest::newRow("cut off halfway, the part below the cut") << kScreen << "cut" << QRect(0, 900, 200, 100);
    }

    void partIsWhatQtGives()
    {
        QFETCH(QSize, size);
        QFETCH(QString, kind);
        QFETCH(QRect, clip);
        const QString path = dir_.filePath("noise.jpg");
        QVERIFY(testsupport::writeJpegOfKind(path, noise(size), kind));
        QImageReader reader(path);
        reader.setScaledSize(kScreen);
        const QImage expected = reader.read().copy(clip).convertToFormat(QImage::Format_RGB32);
        const QImage part = platform::readJpegPart(path, kScreen, clip);
        QCOMPARE(part.size(), clip.size());
        QVERIFY(part == expected);
    }

    // Nothing where the picture would have to be stretched, is no JPEG, or the part
    // does not lie on the screen.
    void nothingWhereItCannotBeRead()
    {
        const QRect icons(31, 32, 109, 394);
        const auto save = [&](const QString& name, QSize size) {
            const QString path = dir_.filePath(name);
            return noise(size).save(path) ? path : QString();
        };
        const QString screenful = save("screen.jpg", kScreen);
        QVERIFY(platform::readJpegPart(save("off.jpg", QSize(1290, 1000)), kScreen, icons).isNull());
        QVERIFY(platform::readJpegPart(save("screen.png", kScreen), kScreen, icons).isNull());
        QVERIFY(platform::readJpegPart(screenful, kScreen, QRect(1200, 1000, 100, 100)).isNull());
        QVERIFY(platform::readJpegPart(screenful, kScreen, QRect()).isNull());
    }

private:
    QTemporaryDir dir_;
};

QTEST_GUILESS_MAIN(TestJpegPart)
#include "test_jpeg_part.moc"
