#include "PictureWholeness.h"

#include <QIODevice>
#include <QtEndian>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// A device read forward a byte at a time, through a buffer of its own.
class ByteReader {
public:
    explicit ByteReader(QIODevice& device) : device_(device) {}

    std::optional<uchar> next()
    {
        if (at_ == buffer_.size() && !refill())
            return std::nullopt;
        return uchar(buffer_[at_++]);
    }
    std::optional<uchar> peek()
    {
        if (at_ == buffer_.size() && !refill())
            return std::nullopt;
        return uchar(buffer_[at_]);
    }
    // False when the data ends first.
    bool skip(qint64 count)
    {
        const qint64 buffered = std::min<qint64>(count, buffer_.size() - at_);
        at_ += buffered;
        count -= buffered;
        return count == 0 || device_.skip(count) == count;
    }
    // Passes every byte up to the first `byte`, and that one; false when there is none.
    bool passTo(uchar byte)
    {
        while (at_ < buffer_.size() || refill()) {
            const char* from = buffer_.constData() + at_;
            if (const void* found = std::memchr(from, byte, std::size_t(buffer_.size() - at_))) {
                at_ += static_cast<const char*>(found) - from + 1;
                return true;
            }
            at_ = buffer_.size();
        }
        return false;
    }

private:
    static constexpr qint64 kChunkBytes = 64 * 1024;

    bool refill()
    {
        buffer_ = device_.read(kChunkBytes);
        at_ = 0;
        return !buffer_.isEmpty();
    }

    QIODevice& device_;
    QByteArray buffer_;
    qsizetype at_ = 0;
};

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
// that is neither a stuffed zero nor a restart. Stops past that marker's first
// byte; false at the end of the data.
bool passCodedData(ByteReader& data)
{
    while (data.passTo(kMarkerStart)) {
        const std::optional<uchar> next = data.peek();
        if (!next)
            return false;
        if (*next != kStuffedZero && !standsAlone(*next))
            return true;
        data.next();
    }
    return false;
}

// A JPEG is whole when its markers lead to the end-of-image marker: segments carry
// their length, and coded data runs to the next marker. Stray bytes between
// segments are passed over, as decoders do.
bool jpegIsWhole(ByteReader& data)
{
    if (data.next() != kMarkerStart || data.next() != kStartOfImage)
        return false;
    constexpr int kLengthBytes = 2;
    bool pastMarkerStart = false; // coded data ends on a marker's first byte
    while (pastMarkerStart || data.passTo(kMarkerStart)) {
        pastMarkerStart = false;
        std::optional<uchar> marker = data.next();
        while (marker == kMarkerStart)
            marker = data.next(); // fill bytes before the marker
        if (!marker)
            return false;
        if (*marker == kEndOfImage)
            return true;
        if (standsAlone(*marker))
            continue;
        const std::optional<uchar> high = data.next(), low = data.next();
        if (!low)
            return false;
        // The length counts its own two bytes; one below that has nothing to pass.
        const int length = *high << 8 | *low;
        if (!data.skip(std::max(0, length - kLengthBytes)))
            return false;
        if (*marker == kStartOfScan) {
            if (!passCodedData(data))
                return false;
            pastMarkerStart = true;
        }
    }
    return false;
}

// A Windows bitmap is whole when the file holds the pixels its header places and
// sizes: rows padded to four bytes, or for compressed pixels the size it states.
bool bitmapIsWhole(QIODevice& file)
{
    constexpr qsizetype kPixelsOffsetAt = 10, kHeaderSizeAt = 14, kCoreHeaderSize = 12, kInfoHeaderEnd = 38;
    constexpr quint32 kUncompressed = 0, kBitFields = 3, kAlphaBitFields = 6;
    const qint64 fileSize = file.size() - file.pos();
    const QByteArray data = file.peek(kInfoHeaderEnd);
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
    const qint64 room = fileSize - pixelsAt;
    if (width < 0 || room < 0)
        return false; // no picture is that, and no file holds it
    const bool rows = compression == kUncompressed || compression == kBitFields || compression == kAlphaBitFields;
    if (!rows)
        return statedSize <= room;
    // Below 2^47 (a 31-bit width, 16-bit bits): the rows' bytes are compared by
    // division, as their product with a 31-bit height can pass 64 bits.
    const qint64 rowBytes = (width * bits + 31) / 32 * 4;
    return rowBytes == 0 || height <= room / rowBytes;
}

} // namespace

bool pictureIsWhole(const QByteArray& format, QIODevice& data)
{
    if (format == "jpeg" || format == "jpg") {
        ByteReader reader(data);
        return jpegIsWhole(reader);
    }
    if (format == "bmp" || format == "dib")
        return bitmapIsWhole(data);
    return true;
}
