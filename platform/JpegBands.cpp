#include "JpegBands.h"

#include <QFile>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstring>
#include <cstdio>
#include <memory>
#include <vector>

#include <jpeglib.h>

namespace platform {

namespace {

// Columns decoded past the right of a part: the chroma of its last column is
// blended from the next samples.
constexpr int kColumnsAfter = 2;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// libjpeg reports an error by calling back and never returning: the call back
// jumps to where the decoding began. Everything the jump passes over is libjpeg's.
struct Decoder {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf failed{};
    bool handedOn = false; // a band went out before the error
};

[[noreturn]] void jumpBack(j_common_ptr info)
{
    std::longjmp(static_cast<Decoder*>(info->client_data)->failed, 1);
}

void sayNothing(j_common_ptr) {}

// The power-of-two reduction QImageReader asks of libjpeg for a scaled size.
unsigned scaleDenominator(const jpeg_decompress_struct& info, QSize size)
{
    const unsigned across = info.image_width / static_cast<unsigned>(size.width());
    const unsigned down = info.image_height / static_cast<unsigned>(size.height());
    const unsigned ratio = std::min(across, down);
    return ratio < 2 ? 1 : ratio < 4 ? 2 : ratio < 8 ? 4 : 8;
}

bool decodableAsRgb(J_COLOR_SPACE space)
{
    return space == JCS_GRAYSCALE || space == JCS_YCbCr || space == JCS_RGB;
}

// Where the decoder's rows go: `decoded` holds `bandRows` rows as wide as the
// decoder's output (at most the picture's width), `part` as many rows of the part.
struct Rows {
    std::uint32_t* decoded;
    std::uint32_t* part;
    int bandRows;
};

// Reads `count` decoded rows into rows.decoded; false when the picture ends early.
bool readRows(Decoder& d, const Rows& rows, int count)
{
    JSAMPROW at[kMaxBandRows];
    for (int r = 0; r < count; ++r)
        at[r] = reinterpret_cast<JSAMPROW>(rows.decoded + static_cast<std::ptrdiff_t>(r) * d.info.output_width);
    for (int read = 0; read < count;) {
        const auto got = jpeg_read_scanlines(&d.info, at + read, static_cast<JDIMENSION>(count - read));
        if (got == 0) // a file source never waits for more: nothing more is coming
            return false;
        read += static_cast<int>(got);
    }
    return true;
}

// No object with a destructor may be made in here: an error jumps out of libjpeg
// straight back to the setjmp.
BandedRead decode(Decoder& d, std::FILE* file, QSize size, const QRect& clip, const Rows& rows, const TakeBand& take)
{
    if (setjmp(d.failed) != 0)
        return d.handedOn ? BandedRead::Failed : BandedRead::NotBanded;
    jpeg_create_decompress(&d.info);
    jpeg_stdio_src(&d.info, file);
    jpeg_read_header(&d.info, TRUE);
    if (!decodableAsRgb(d.info.jpeg_color_space))
        return BandedRead::NotBanded;
    d.info.scale_num = 1;
    d.info.scale_denom = scaleDenominator(d.info, size);
    d.info.out_color_space = JCS_EXT_BGRA; // 0xffRRGGBB in little-endian memory
    jpeg_calc_output_dimensions(&d.info);
    if (static_cast<int>(d.info.output_width) != size.width() ||
        static_cast<int>(d.info.output_height) != size.height())
        return BandedRead::NotBanded;
    jpeg_start_decompress(&d.info);
    // libjpeg widens the columns to whole blocks on the left: `left` is where the part
    // starts in them.
    JDIMENSION firstColumn = static_cast<JDIMENSION>(clip.left());
    JDIMENSION columns = static_cast<JDIMENSION>(std::min(clip.width() + kColumnsAfter, size.width() - clip.left()));
    if (clip.width() < size.width())
        jpeg_crop_scanline(&d.info, &firstColumn, &columns);
    const auto left = static_cast<std::ptrdiff_t>(clip.left()) - static_cast<std::ptrdiff_t>(firstColumn);
    const bool asDecoded = left == 0 && static_cast<int>(columns) == clip.width();
    const auto rowBytes = static_cast<std::size_t>(clip.width()) * sizeof(std::uint32_t);
    while (static_cast<int>(d.info.output_scanline) <= clip.bottom()) {
        const int row = static_cast<int>(d.info.output_scanline);
        // Rows above the part are read a band at a time and dropped.
        const int count = row < clip.top() ? std::min(rows.bandRows, clip.top() - row)
                                           : std::min(rows.bandRows, clip.bottom() + 1 - row);
        if (!readRows(d, rows, count))
            return d.handedOn ? BandedRead::Failed : BandedRead::NotBanded;
        if (row < clip.top())
            continue;
        if (!asDecoded)
            for (int r = 0; r < count; ++r)
                std::memcpy(rows.part + static_cast<std::ptrdiff_t>(r) * clip.width(),
                            rows.decoded + static_cast<std::ptrdiff_t>(r) * columns + left, rowBytes);
        take(row - clip.top(), count, asDecoded ? rows.decoded : rows.part);
        d.handedOn = true;
    }
    if (d.info.output_scanline < d.info.output_height)
        jpeg_abort_decompress(&d.info); // the rows below the part are never decoded
    else
        jpeg_finish_decompress(&d.info);
    return BandedRead::Done;
}

} // namespace

BandedRead readJpegInBands(const QString& file, QSize size, const QRect& clip, int bandRows, const TakeBand& take)
{
    if constexpr (std::endian::native != std::endian::little)
        return BandedRead::NotBanded;
    if (size.isEmpty() || bandRows < 1 || bandRows > kMaxBandRows || clip.isEmpty() ||
        !QRect(QPoint(0, 0), size).contains(clip))
        return BandedRead::NotBanded;
    const std::unique_ptr<std::FILE, FileCloser> input(std::fopen(QFile::encodeName(file).constData(), "rb"));
    if (!input)
        return BandedRead::NotBanded;
    const auto band = [bandRows](int width) {
        return std::vector<std::uint32_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(bandRows));
    };
    std::vector<std::uint32_t> decoded = band(size.width());
    std::vector<std::uint32_t> part = band(clip.width() < size.width() ? clip.width() : 0);
    Decoder d;
    d.info.err = jpeg_std_error(&d.errors);
    d.errors.error_exit = jumpBack;
    d.errors.output_message = sayNothing; // damaged pictures are told by the result
    d.info.client_data = &d;
    const BandedRead read = decode(d, input.get(), size, clip, {decoded.data(), part.data(), bandRows}, take);
    jpeg_destroy_decompress(&d.info); // also after a failed start: it frees what there is
    return read;
}

QImage readJpegPart(const QString& file, QSize size, const QRect& clip)
{
    QImage picture(clip.size(), QImage::Format_RGB32);
    if (picture.isNull())
        return {};
    const auto rowBytes = static_cast<std::size_t>(clip.width()) * sizeof(std::uint32_t);
    const BandedRead read =
        readJpegInBands(file, size, clip, kMaxBandRows, [&](int top, int rows, const std::uint32_t* pixels) {
            for (int r = 0; r < rows; ++r)
                std::memcpy(picture.scanLine(top + r), pixels + static_cast<std::ptrdiff_t>(r) * clip.width(),
                            rowBytes);
        });
    return read == BandedRead::Done ? picture : QImage();
}

} // namespace platform
