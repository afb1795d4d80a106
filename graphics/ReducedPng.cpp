#include "ReducedPng.h"

#include <QIODevice>

#include <png.h>

#include <vector>

namespace {

constexpr int kChannels = 4; // every row is read as RGBA, 8 bits a channel
constexpr png_uint_32 kOpaque = 0xff;
constexpr quint64 kChannelMax = 255;

enum class Alpha { Opaque, Translucent }; // whether any pixel lets some of the background through

// The smaller picture while it is summed: for each of its pixels, the sums of the
// premultiplied colours and of the alpha of the pixels its block holds.
class BlockSums {
public:
    BlockSums(QSize from, QSize to)
        : to_(to),
          blockOfColumn_(blocksAlong(from.width(), to.width())),
          blockOfRow_(blocksAlong(from.height(), to.height())),
          blockWidth_(sizesOf(blockOfColumn_, to.width())),
          blockHeight_(sizesOf(blockOfRow_, to.height())),
          sums_(std::size_t(to.width()) * std::size_t(to.height()) * kChannels)
    {
    }

    // `count` RGBA pixels of row `y`, standing at the columns first, first + step, ...
    void add(const png_byte* pixels, png_uint_32 y, png_uint_32 first, png_uint_32 step, png_uint_32 count)
    {
        quint64* row = sums_.data() + std::size_t(blockOfRow_[y]) * std::size_t(to_.width()) * kChannels;
        for (png_uint_32 i = 0; i < count; ++i, pixels += kChannels) {
            quint64* sum = row + std::size_t(blockOfColumn_[first + i * step]) * kChannels;
            const quint64 alpha = pixels[3];
            sum[0] += pixels[0] * alpha;
            sum[1] += pixels[1] * alpha;
            sum[2] += pixels[2] * alpha;
            sum[3] += alpha;
        }
    }

    QImage image(Alpha alpha) const
    {
        QImage image(to_, alpha == Alpha::Opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return image;
        const quint64* sum = sums_.data();
        for (int y = 0; y < to_.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < to_.width(); ++x, sum += kChannels) {
                const quint64 pixels = quint64(blockWidth_[x]) * blockHeight_[y];
                const auto average = [&](int channel, quint64 scale) {
                    return int((sum[channel] + pixels * scale / 2) / (pixels * scale));
                };
                line[x] =
                    qRgba(average(0, kChannelMax), average(1, kChannelMax), average(2, kChannelMax), average(3, 1));
            }
        }
        return image;
    }

private:
    // For each of `from` places, the block of `to` it falls in: blocks as even as whole places make them.
    static std::vector<int> blocksAlong(int from, int to)
    {
        std::vector<int> blocks(static_cast<std::size_t>(from));
        for (int i = 0; i < from; ++i)
            blocks[std::size_t(i)] = int(qint64(i) * to / from);
        return blocks;
    }
    static std::vector<quint32> sizesOf(const std::vector<int>& blocks, int count)
    {
        std::vector<quint32> sizes(static_cast<std::size_t>(count));
        for (const int block : blocks)
            ++sizes[std::size_t(block)];
        return sizes;
    }

    QSize to_;
    std::vector<int> blockOfColumn_, blockOfRow_;
    std::vector<quint32> blockWidth_, blockHeight_;
    std::vector<quint64> sums_;
};

void readFromDevice(png_structp png, png_bytep data, size_t length)
{
    auto* source = static_cast<QIODevice*>(png_get_io_ptr(png));
    if (source->read(reinterpret_cast<char*>(data), qint64(length)) != qint64(length))
        png_error(png, "the data ends before the picture does");
}

// A PNG that does not decode is refused as a whole; libpng's words for why go
// nowhere, nor do its warnings (an unknown chunk and the like).
[[noreturn]] void stopReading(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}
void ignoreWarning(png_structp, png_const_charp) {}

// The libpng calls stand in functions of their own that hold nothing to destroy:
// an error comes back to their setjmp by longjmp, past libpng's frames alone.

// Reads the header and asks for every row as RGBA, 8 bits a channel; tells
// whether the picture itself has an alpha channel or a transparent colour.
bool readHeader(png_structp png, png_infop info, Alpha& alpha)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    const bool opaque =
        (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) == 0 && !png_get_valid(png, info, PNG_INFO_tRNS);
    alpha = opaque ? Alpha::Opaque : Alpha::Translucent;
    png_set_expand(png); // palette to RGB, grey under 8 bits to 8, transparency to alpha
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, kOpaque, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    return png_get_rowbytes(png, info) == std::size_t(png_get_image_width(png, info)) * kChannels;
}

// Where one pass's pixels stand: a PNG that is not interlaced has one pass of them all.
struct Pass {
    png_uint_32 columns, rows;
    png_uint_32 firstColumn, columnStep;
    png_uint_32 firstRow, rowStep;
};

Pass adam7Pass(int number, png_uint_32 width, png_uint_32 height)
{
    return {.columns = PNG_PASS_COLS(width, number),
            .rows = PNG_PASS_ROWS(height, number),
            .firstColumn = png_uint_32(PNG_PASS_START_COL(number)),
            .columnStep = 1u << PNG_PASS_COL_SHIFT(number),
            .firstRow = png_uint_32(PNG_PASS_START_ROW(number)),
            .rowStep = 1u << PNG_PASS_ROW_SHIFT(number)};
}

// Reads every row into `sums`, pass by pass, then the chunks after the pixels.
bool readRows(png_structp png, png_infop info, BlockSums& sums, png_bytep row)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    const bool interlaced = png_get_interlace_type(png, info) == PNG_INTERLACE_ADAM7;
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    const Pass whole{.columns = width, .rows = height, .firstColumn = 0, .columnStep = 1, .firstRow = 0, .rowStep = 1};
    for (int number = 0; number < (interlaced ? PNG_INTERLACE_ADAM7_PASSES : 1); ++number) {
        const Pass pass = interlaced ? adam7Pass(number, width, height) : whole;
        if (pass.columns == 0)
            continue; // libpng passes over an empty pass as well
        for (png_uint_32 i = 0; i < pass.rows; ++i) {
            png_read_row(png, row, nullptr);
            sums.add(row, pass.firstRow + i * pass.rowStep, pass.firstColumn, pass.columnStep, pass.columns);
        }
    }
    png_read_end(png, nullptr);
    return true;
}

class PngReading {
public:
    PngReading() : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stopReading, ignoreWarning))
    {
        if (png_)
            info_ = png_create_info_struct(png_);
    }
    ~PngReading() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngReading(const PngReading&) = delete;
    PngReading& operator=(const PngReading&) = delete;

    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

} // namespace

QImage readReducedPng(QIODevice& source, QSize size)
{
    const PngReading reading;
    png_structp png = reading.png();
    png_infop info = reading.info();
    if (!info || size.isEmpty())
        return {};
    png_set_read_fn(png, &source, readFromDevice);
    // Some writers state too small a zlib window; libpng reads their PNGs when told
    // to allow the largest, and so does Qt's reader.
    png_set_option(png, PNG_MAXIMUM_INFLATE_WINDOW, PNG_OPTION_ON);
    Alpha alpha = Alpha::Opaque;
    if (!readHeader(png, info, alpha))
        return {};
    const QSize from(int(png_get_image_width(png, info)), int(png_get_image_height(png, info)));
    if (size.width() > from.width() || size.height() > from.height())
        return {};
    BlockSums sums(from, size);
    std::vector<png_byte> row(png_get_rowbytes(png, info));
    if (!readRows(png, info, sums, row.data()))
        return {};
    return sums.image(alpha);
}
