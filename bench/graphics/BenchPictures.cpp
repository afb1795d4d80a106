#include "BenchPictures.h"

#include <png.h>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace benchpictures {

namespace {
constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr int kGrain = 40;         // from -20 to +19 on every channel
constexpr int kJpegQuality = 90;   // what cameras write
constexpr int kPngCompression = 1; // zlib's quickest: a 10000 x 10000 PNG is written in seconds
constexpr int kDeepScale = 257;    // 8 bits to 16: 0xAB becomes 0xABAB

int channel(float value)
{
    return std::clamp(int(value), 0, 255);
}

// Film grain: a hash of the place, different on each channel.
unsigned grainAt(int x, int y, unsigned seed)
{
    unsigned h = unsigned(x) * 73856093u ^ unsigned(y) * 19349663u ^ seed * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

int grainOf(unsigned hash, int shift)
{
    return int((hash >> shift) % kGrain) - kGrain / 2;
}
} // namespace

Landscape::Landscape(QSize size, unsigned seed)
    : size_(size),
      seed_(seed),
      horizon_(size.width()),
      ripple_(size.width()),
      cloud_(size.width())
{
    const float phase = float(seed % 100) / 100 * kTurn;
    for (int x = 0; x < size.width(); ++x) {
        const float u = float(x) / float(size.width());
        horizon_[x] = 0.45f + 0.06f * std::sin(u * kTurn * 1.5f + phase) + 0.03f * std::sin(u * kTurn * 5.3f);
        ripple_[x] = std::sin(u * kTurn * 40) + 0.5f * std::sin(u * kTurn * 97 + phase);
        cloud_[x] = std::max(0.0f, std::sin(u * kTurn * 4 + phase) * std::sin(u * kTurn * 1.3f));
    }
}

void Landscape::row(int y, QRgb* pixels) const
{
    const float v = float(y) / float(size_.height());
    const float phase = float(seed_ % 100) / 100 * kTurn;
    const float clouds = std::max(0.0f, std::sin(v * kTurn * 6 + phase)) * 0.8f;
    const float furrows = std::sin(v * kTurn * 25);
    for (int x = 0; x < size_.width(); ++x) {
        const unsigned grain = grainAt(x, y, seed_);
        float r, g, b;
        if (v < horizon_[x]) {
            const float white = cloud_[x] * clouds;
            r = 90 + 100 * v + white * 150;
            g = 140 + 80 * v + white * 100;
            b = 230 - 20 * v + white * 20;
        } else {
            const float field = ripple_[x] * furrows;
            r = 70 + 40 * field + 60 * (v - horizon_[x]);
            g = 120 + 50 * field;
            b = 40 + 15 * field;
        }
        pixels[x] =
            qRgb(channel(r + grainOf(grain, 0)), channel(g + grainOf(grain, 8)), channel(b + grainOf(grain, 16)));
    }
}

QImage Landscape::image() const
{
    QImage picture(size_, QImage::Format_RGB32);
    for (int y = 0; y < size_.height(); ++y)
        row(y, reinterpret_cast<QRgb*>(picture.scanLine(y)));
    return picture;
}

namespace {

struct PngLayout {
    int colourType;
    int bitDepth;
    int interlace;
    int bytesPerPixel;
};

PngLayout layoutOf(PngKind kind)
{
    switch (kind) {
    case PngKind::Grey8:
        return {PNG_COLOR_TYPE_GRAY, 8, PNG_INTERLACE_NONE, 1};
    case PngKind::Palette8:
        return {PNG_COLOR_TYPE_PALETTE, 8, PNG_INTERLACE_NONE, 1};
    case PngKind::Rgb16:
        return {PNG_COLOR_TYPE_RGB, 16, PNG_INTERLACE_NONE, 6};
    case PngKind::Rgb8Interlaced:
        return {PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_ADAM7, 3};
    case PngKind::Rgb8:
        break;
    }
    return {PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_NONE, 3};
}

// The palette: 3 bits of red, 3 of green, 2 of blue.
int paletteIndex(QRgb pixel)
{
    return (qRed(pixel) >> 5) << 5 | (qGreen(pixel) >> 5) << 2 | qBlue(pixel) >> 6;
}

void encodeRow(PngKind kind, const QRgb* pixels, int width, png_bytep out)
{
    for (int x = 0; x < width; ++x) {
        const QRgb p = pixels[x];
        switch (kind) {
        case PngKind::Grey8:
            out[x] = png_byte(qGray(p));
            break;
        case PngKind::Palette8:
            out[x] = png_byte(paletteIndex(p));
            break;
        case PngKind::Rgb16:
            for (int c = 0; c < 3; ++c) {
                const int value = (c == 0 ? qRed(p) : c == 1 ? qGreen(p) : qBlue(p)) * kDeepScale;
                out[6 * x + 2 * c] = png_byte(value >> 8);
                out[6 * x + 2 * c + 1] = png_byte(value & 0xff);
            }
            break;
        case PngKind::Rgb8:
        case PngKind::Rgb8Interlaced:
            out[3 * x] = png_byte(qRed(p));
            out[3 * x + 1] = png_byte(qGreen(p));
            out[3 * x + 2] = png_byte(qBlue(p));
            break;
        }
    }
}

std::vector<png_color> palette()
{
    std::vector<png_color> colours(256);
    for (int i = 0; i < 256; ++i)
        colours[i] = {png_byte((i >> 5) * 255 / 7), png_byte(((i >> 2) & 7) * 255 / 7), png_byte((i & 3) * 255 / 3)};
    return colours;
}

// The libpng calls, apart: an error comes back here by longjmp, past nothing
// that would need destroying.
bool encode(png_structp png, png_infop info, FILE* out, const QImage& picture, PngKind kind, png_bytep row,
            const png_color* colours)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    const PngLayout layout = layoutOf(kind);
    const QSize size = picture.size();
    png_init_io(png, out);
    png_set_compression_level(png, kPngCompression);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB); // grain leaves the others nothing to gain
    png_set_IHDR(png, info, png_uint_32(size.width()), png_uint_32(size.height()), layout.bitDepth, layout.colourType,
                 layout.interlace, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (kind == PngKind::Palette8)
        png_set_PLTE(png, info, colours, 256);
    png_write_info(png, info);
    // Interlaced, libpng takes every row once a pass and keeps the pass's pixels.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < size.height(); ++y) {
            encodeRow(kind, reinterpret_cast<const QRgb*>(picture.constScanLine(y)), size.width(), row);
            png_write_row(png, row);
        }
    }
    png_write_end(png, nullptr);
    return true;
}

} // namespace

bool writePng(const QString& file, const QImage& picture, PngKind kind)
{
    FILE* out = std::fopen(QFile::encodeName(file).constData(), "wb");
    if (!out)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<png_byte> row(std::size_t(picture.width()) * layoutOf(kind).bytesPerPixel);
    const std::vector<png_color> colours = palette();
    const bool written = encode(png, info, out, picture, kind, row.data(), colours.data());
    png_destroy_write_struct(&png, &info);
    return std::fclose(out) == 0 && written;
}

bool writeJpeg(const QString& file, const QImage& picture)
{
    return picture.save(file, "JPG", kJpegQuality);
}

} // namespace benchpictures
