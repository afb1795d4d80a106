/*
 * Writes a picture through libpng in a chosen colour type, depth and interlacing. writePng checks
 * the picture against the layout, converts its pixels to 32 bits where needed and prepares the
 * palette and one row buffer. encode then gives libpng the header, the palette and the rows, each
 * filled in by encodeRow. The vectors live in writePng because an error leaves encode's libpng
 * calls by longjmp, which runs no destructors.
 */
#include "PngFiles.h"

#include <QFile>

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace testsupport {

namespace {
constexpr int kQuickest = 1; // zlib's level: 100 million pixels are written in seconds

struct Colours {
    PngColours colours;
    int pngType;
    int samples; // a pixel's
};

constexpr Colours kColours[] = {
    {.colours = PngColours::Grey, .pngType = PNG_COLOR_TYPE_GRAY, .samples = 1},
    {.colours = PngColours::Rgb, .pngType = PNG_COLOR_TYPE_RGB, .samples = 3},
    {.colours = PngColours::RgbAlpha, .pngType = PNG_COLOR_TYPE_RGB_ALPHA, .samples = 4},
    {.colours = PngColours::Palette, .pngType = PNG_COLOR_TYPE_PALETTE, .samples = 1},
};

const Colours& coloursOf(PngColours colours)
{
    for (const Colours& row : kColours)
        if (row.colours == colours)
            return row;
    return kColours[1];
}

// One row of `picture` as the layout has its samples; 16 bits repeat the 8.
void encodeRow(const QImage& picture, int y, const PngLayout& layout, png_bytep out)
{
    const int bytes = layout.bitsPerChannel / 8;
    // Repeating the byte multiplies a value by 257, so 255 becomes 65535 and the full range is
    // kept. With both bytes equal, PNG's byte order needs no swap.
    const auto put = [&](int value) {
        for (int i = 0; i < bytes; ++i)
            *out++ = png_byte(value);
    };
    if (layout.colours == PngColours::Palette) {
        const uchar* indices = picture.constScanLine(y);
        // An Indexed8 pixel is one byte, its palette index. Only width() bytes are taken, as scan
        // lines are padded to a multiple of four.
        std::copy(indices, indices + picture.width(), out);
        return;
    }
    // The cast holds because writePng lets only RGB32 and ARGB32 pictures get this far.
    const auto* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
        const QRgb p = pixels[x];
        if (layout.colours == PngColours::Grey) {
            put(qGray(p));
            continue;
        }
        put(qRed(p));
        put(qGreen(p));
        put(qBlue(p));
        if (layout.colours == PngColours::RgbAlpha)
            put(qAlpha(p));
    }
}

// The libpng calls, apart: an error comes back here by longjmp, past nothing
// that would need destroying.
bool encode(png_structp png, png_infop info, FILE* out, const QImage& picture, const PngLayout& layout, png_bytep row,
            const std::vector<png_color>& palette, const std::vector<png_byte>& alphas)
{
    // Must come before the first libpng call below, since an error in any of them jumps here.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, out);
    png_set_compression_level(png, kQuickest);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB); // one filter: no time spent choosing
    png_set_IHDR(png, info, png_uint_32(picture.width()), png_uint_32(picture.height()), layout.bitsPerChannel,
                 coloursOf(layout.colours).pngType,
                 layout.interlace == PngInterlace::Adam7 ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Palette and transparency must be set before png_write_info, which writes the chunks that
    // precede the pixels.
    if (!palette.empty())
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
    if (!alphas.empty())
        png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
    png_write_info(png, info);
    // Interlaced, libpng takes every row once a pass and keeps the pass's pixels.
    const int passes = png_set_interlace_handling(png);
    // Adam7 takes seven passes, anything else one: a picture 48 rows high means 336 calls of
    // encodeRow instead of 48.
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < picture.height(); ++y) {
            encodeRow(picture, y, layout, row);
            png_write_row(png, row);
        }
    }
    png_write_end(png, nullptr);
    return true;
}
} // namespace

bool writePng(const QString& file, const QImage& picture, const PngLayout& layout)
{
    const bool indexed = layout.colours == PngColours::Palette;
    // A palette layout and an Indexed8 picture are accepted only together; a mismatch is refused
    // before the file is created or emptied.
    if (indexed != (picture.format() == QImage::Format_Indexed8))
        return false;
    // Qt's own 32-bit formats as they are, so that a large picture is not copied.
    const bool asItIs =
        indexed || picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32;
    const QImage pixels = asItIs ? picture : picture.convertToFormat(QImage::Format_ARGB32);
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;
    if (indexed) {
        for (const QRgb colour : pixels.colorTable()) {
            palette.push_back({png_byte(qRed(colour)), png_byte(qGreen(colour)), png_byte(qBlue(colour))});
            alphas.push_back(png_byte(qAlpha(colour)));
        }
        // When every colour is opaque, the empty list makes encode leave out the tRNS chunk.
        if (std::all_of(alphas.begin(), alphas.end(), [](png_byte alpha) { return alpha == 0xff; }))
            alphas.clear();
    }
    // One row, reused for the whole picture: 64 pixels of RgbAlpha at 16 bits take 64 * 4 * 2 =
    // 512 bytes. The width is widened first, so the product is not computed in int.
    std::vector<png_byte> row(std::size_t(pixels.width()) * coloursOf(layout.colours).samples *
                              std::size_t(layout.bitsPerChannel / 8));

    FILE* out = std::fopen(QFile::encodeName(file).constData(), "wb");
    if (!out)
        return false;
    // With no handlers given, libpng's default one prints the error and jumps to the point encode
    // has set.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const bool written = encode(png, info, out, pixels, layout, row.data(), palette, alphas);
    png_destroy_write_struct(&png, &info);
    // fclose stands first so that it runs even after a failed encode. It also flushes, so a full
    // disk may show only here. A failed file stays on disk.
    return std::fclose(out) == 0 && written;
}

} // namespace testsupport
