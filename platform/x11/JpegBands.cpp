#include "JpegBands.h"

#include <QFile>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <jpeglib.h>

namespace platform::x11 {

namespace {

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

// No object with a destructor may be made in here: an error jumps out of libjpeg
// straight back to the setjmp. `pixels` holds `bandRows` rows of `size`.
BandedRead decode(Decoder& d, std::FILE* file, QSize size, int bandRows, std::uint32_t* pixels, const TakeBand& take)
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
    JSAMPROW rows[kMaxBandRows];
    while (d.info.output_scanline < d.info.output_height) {
        const int top = static_cast<int>(d.info.output_scanline);
        const int count = std::min(bandRows, size.height() - top);
        for (int r = 0; r < count; ++r)
            rows[r] = reinterpret_cast<JSAMPROW>(pixels + static_cast<std::ptrdiff_t>(r) * size.width());
        for (int read = 0; read < count;) {
            const auto got = jpeg_read_scanlines(&d.info, rows + read, static_cast<JDIMENSION>(count - read));
            if (got == 0) // a file source never waits for more: nothing more is coming
                return d.handedOn ? BandedRead::Failed : BandedRead::NotBanded;
            read += static_cast<int>(got);
        }
        take(top, count, pixels);
        d.handedOn = true;
    }
    jpeg_finish_decompress(&d.info);
    return BandedRead::Done;
}

} // namespace

BandedRead readJpegInBands(const QString& file, QSize size, int bandRows, const TakeBand& take)
{
    if constexpr (std::endian::native != std::endian::little)
        return BandedRead::NotBanded;
    if (size.isEmpty() || bandRows < 1 || bandRows > kMaxBandRows)
        return BandedRead::NotBanded;
    const std::unique_ptr<std::FILE, FileCloser> input(std::fopen(QFile::encodeName(file).constData(), "rb"));
    if (!input)
        return BandedRead::NotBanded;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(bandRows));
    Decoder d;
    d.info.err = jpeg_std_error(&d.errors);
    d.errors.error_exit = jumpBack;
    d.errors.output_message = sayNothing; // damaged pictures are told by the result
    d.info.client_data = &d;
    const BandedRead read = decode(d, input.get(), size, bandRows, pixels.data(), take);
    jpeg_destroy_decompress(&d.info); // also after a failed start: it frees what there is
    return read;
}

} // namespace platform::x11
