/*
 * Paints a synthetic landscape from a size and a seed, the same pixels for the same pair. The
 * constructor works out once what depends on the column alone; row() combines that with the values
 * of its own line and adds grain, so rows can be made in any order. image() collects them into a
 * 32-bit picture, whose pixel layout inPalette() relies on when it reduces one to 256 fixed
 * colours.
 */
#include "BenchPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace benchpictures {

namespace {
constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr int kGrain = 40; // from -20 to +19 on every channel

// Grain and cloud can push a sum past either end, and qRgb() keeps only the low eight bits: 260
// would wrap to 4.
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
    // The remainder is taken unsigned, then made int so that the subtraction can go below zero.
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
    // Seeds 100 apart share their waves and differ only in grain.
    const float phase = float(seed % 100) / 100 * kTurn;
    for (int x = 0; x < size.width(); ++x) {
        const float u = float(x) / float(size.width());
        // Stays between 0.36 and 0.54 of the height, measured from the top.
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

QImage inPalette(const QImage& picture)
{
    QImage indexed(picture.size(), QImage::Format_Indexed8);
    QList<QRgb> colours;
    // Three bits of red, three of green, two of blue: entry 174 (101 011 10) is 182, 109, 170.
    for (int i = 0; i < 256; ++i)
        colours << qRgb((i >> 5) * 255 / 7, ((i >> 2) & 7) * 255 / 7, (i & 3) * 255 / 3);
    indexed.setColorTable(colours);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        uchar* indices = indexed.scanLine(y);
        for (int x = 0; x < picture.width(); ++x)
            indices[x] = uchar((qRed(pixels[x]) >> 5) << 5 | (qGreen(pixels[x]) >> 5) << 2 | qBlue(pixels[x]) >> 6);
    }
    return indexed;
}

} // namespace benchpictures
