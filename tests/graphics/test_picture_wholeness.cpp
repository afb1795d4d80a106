// Whether a picture file holds what its header promises, for headers no writer of
// ours makes: sizes that no file could hold, or that no picture has.
#include "graphics/PictureWholeness.h"

#include <QBuffer>
#include <QTest>
#include <QtEndian>

namespace {
// A Windows bitmap's file and info headers, with `width`, `height` and `bits`
// as stated, followed by `pixels` bytes.
QByteArray bitmapHeader(qint32 width, qint32 height, quint16 bits, qsizetype pixels)
{
    constexpr quint32 kHeadersSize = 14 + 40;
    QByteArray bytes(kHeadersSize + pixels, '\0');
    char* at = bytes.data();
    at[0] = 'B', at[1] = 'M';
    qToLittleEndian<quint32>(quint32(bytes.size()), at + 2);
    qToLittleEndian<quint32>(kHeadersSize, at + 10);
    qToLittleEndian<quint32>(40, at + 14);
    qToLittleEndian<qint32>(width, at + 18);
    qToLittleEndian<qint32>(height, at + 22);
    qToLittleEndian<quint16>(1, at + 26);
    qToLittleEndian<quint16>(bits, at + 28);
    return bytes;
}
} // namespace

class PictureWholenessTest : public QObject {
    Q_OBJECT
private slots:
    void bitmapsHoldWhatTheirHeadersState_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("whole");
        QTest::newRow("2 x 2, 24 bits") << bitmapHeader(2, 2, 24, 16) << true;
        QTest::newRow("a byte short") << bitmapHeader(2, 2, 24, 15) << false;
        QTest::newRow("top down") << bitmapHeader(2, -2, 24, 16) << true;
        // Found by fuzzing: rows times their bytes overran 64 bits and came out
        // negative, as did a negative width, and both passed for whole.
        QTest::newRow("largest rows") << bitmapHeader(0x7fffffff, 0x7fffffff, 32, 8) << false;
        QTest::newRow("largest rows, most bits") << bitmapHeader(0x7fffffff, -0x7fffffff - 1, 0xffff, 8) << false;
        QTest::newRow("negative width") << bitmapHeader(-5, 2, 24, 0) << false;
    }
    void bitmapsHoldWhatTheirHeadersState()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, whole);
        QBuffer file(&bytes);
        file.open(QIODevice::ReadOnly);
        QCOMPARE(pictureIsWhole("bmp", file), whole);
    }
};

QTEST_GUILESS_MAIN(PictureWholenessTest)
#include "test_picture_wholeness.moc"
