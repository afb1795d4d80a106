#include "PictureFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kBytesPerMiB = 1024 * 1024;
constexpr qint64 kLargestPixelBytes = 8;
// Qt refuses to decode a picture larger than its allocation limit; the graphics
// programs allow their own largest picture instead, and no more.
constexpr int kAllocationLimitMiB = int(kLargestPicturePixels * kLargestPixelBytes / kBytesPerMiB);

// The allocation limit is Qt's, for the whole program: raised for one reading only.
class RaisedAllocationLimit {
public:
    RaisedAllocationLimit() : before_(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(std::max(before_, kAllocationLimitMiB));
    }
    ~RaisedAllocationLimit() { QImageReader::setAllocationLimit(before_); }
    RaisedAllocationLimit(const RaisedAllocationLimit&) = delete;
    RaisedAllocationLimit& operator=(const RaisedAllocationLimit&) = delete;

private:
    int before_;
};

PictureRead failed(PictureProblem problem, const QString& reason)
{
    return {QImage(), problem, reason};
}

QString tooLarge(QSize size)
{
    return QStringLiteral("the picture is too large (%1 x %2 pixels; the largest has %3 million)")
        .arg(size.width())
        .arg(size.height())
        .arg(kLargestPicturePixels / (1024 * 1024));
}

// The whole file: mapped where the system can, read otherwise.
QByteArray contentOf(QFile& file)
{
    if (const uchar* mapped = file.map(0, file.size()))
        return QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), file.size());
    return file.readAll();
}

constexpr uchar kMarkerStart = 0xFF;
constexpr uchar kStartOfImage = 0xD8;
constexpr uchar kEndOfImage = 0xD9;
constexpr uchar kStartOfScan = 0xDA;
constexpr uchar kFirstRestart = 0xD0;
constexpr uchar kLastRestart = 0xD7;
constexpr uchar kTemporary = 0x01;
constexpr uchar kStuffedZero = 0x00;

bool standsAlone(uchar marker)
{
    return (marker >= kFirstRestart && marker <= kLastRestart) || marker == kTemporary;
}

// Past the coded data that follows a start of scan: it runs to the first marker
// that is neither a stuffed zero nor a restart. Answers the marker's position, or
// the end of the data.
qsizetype afterCodedData(QByteArrayView data, qsizetype at)
{
    for (; at + 1 < data.size(); ++at) {
        const uchar next = uchar(data[at + 1]);
        if (uchar(data[at]) == kMarkerStart && next != kStuffedZero && !standsAlone(next))
            return at;
    }
    return data.size();
}

// A JPEG is whole when its markers lead to the end-of-image marker: segments carry
// their length, and coded data runs to the next marker. Stray bytes between
// segments are passed over, as decoders do.
bool jpegIsWhole(QByteArrayView data)
{
    if (data.size() < 2 || uchar(data[0]) != kMarkerStart || uchar(data[1]) != kStartOfImage)
        return false;
    constexpr qsizetype kLengthBytes = 2;
    qsizetype at = 2;
    while (true) {
        while (at < data.size() && uchar(data[at]) != kMarkerStart)
            ++at;
        while (at < data.size() && uchar(data[at]) == kMarkerStart)
            ++at; // fill bytes before the marker
        if (at >= data.size())
            return false;
        const uchar marker = uchar(data[at++]);
        if (marker == kEndOfImage)
            return true;
        if (standsAlone(marker))
            continue;
        if (at + kLengthBytes > data.size())
            return false;
        at += qFromBigEndian<quint16>(data.data() + at);
        if (marker == kStartOfScan)
            at = afterCodedData(data, at);
    }
}

// A Windows bitmap is whole when the file holds the pixels its header places and
// sizes: rows padded to four bytes, or for compressed pixels the size it states.
bool bitmapIsWhole(QByteArrayView data)
{
    constexpr qsizetype kPixelsOffsetAt = 10, kHeaderSizeAt = 14, kCoreHeaderSize = 12, kInfoHeaderEnd = 38;
    constexpr quint32 kUncompressed = 0, kBitFields = 3, kAlphaBitFields = 6;
    if (data.size() < kHeaderSizeAt + 4)
        return false;
    const auto u16 = [&](qsizetype at) { return qint64(qFromLittleEndian<quint16>(data.data() + at)); };
    const auto u32 = [&](qsizetype at) { return qint64(qFromLittleEndian<quint32>(data.data() + at)); };
    const auto i32 = [&](qsizetype at) { return qint64(qFromLittleEndian<qint32>(data.data() + at)); };
    const qint64 pixelsAt = u32(kPixelsOffsetAt);
    qint64 width = 0, height = 0, bits = 0, compression = kUncompressed, statedSize = 0;
    if (u32(kHeaderSizeAt) == kCoreHeaderSize) {
        if (data.size() < kHeaderSizeAt + kCoreHeaderSize)
            return false;
        width = u16(18), height = u16(20), bits = u16(24);
    } else {
        if (data.size() < kInfoHeaderEnd)
            return false;
        width = i32(18), height = std::abs(i32(22)), bits = u16(28), compression = u32(30), statedSize = u32(34);
    }
    const bool rows = compression == kUncompressed || compression == kBitFields || compression == kAlphaBitFields;
    const qint64 rowBytes = (width * bits + 31) / 32 * 4;
    return pixelsAt + (rows ? rowBytes * height : statedSize) <= data.size();
}

} // namespace

bool pictureDataIsWhole(const QByteArray& format, QByteArrayView data)
{
    if (format == "jpeg" || format == "jpg")
        return jpegIsWhole(data);
    if (format == "bmp" || format == "dib")
        return bitmapIsWhole(data);
    return true;
}

PictureRead readWholePicture(const QString& file, const PictureReading& how)
{
    // Only a regular file: reading a pipe or a device could wait for ever.
    QFile source(file);
    if (!QFileInfo(file).isFile() || !source.open(QIODevice::ReadOnly))
        return failed(PictureProblem::Unreadable, QStringLiteral("not a picture file"));
    QByteArray data = contentOf(source);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);

    QImageReader reader(&buffer, how.format.isEmpty() ? QFileInfo(file).suffix().toLower().toLatin1() : how.format);
    if (!how.format.isEmpty()) {
        reader.setDecideFormatFromContent(false);
        reader.setAutoDetectImageFormat(false);
    }
    const QByteArray contentFormat = QImageReader::imageFormat(&buffer);
    if (!pictureDataIsWhole(contentFormat, data))
        return failed(PictureProblem::CutShort, QStringLiteral("the file ends before the picture does"));

    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kLargestPicturePixels)
        return failed(PictureProblem::TooLarge, tooLarge(size));
    if (size.isValid() && !how.shownSize.isEmpty() &&
        (size.width() > how.shownSize.width() || size.height() > how.shownSize.height()))
        reader.setScaledSize(how.shownSize);

    QImage image;
    {
        const RaisedAllocationLimit limit;
        image = reader.read();
    }
    if (image.isNull())
        return failed(PictureProblem::Unreadable, reader.errorString());
    return {image, PictureProblem::None, QString()};
}
