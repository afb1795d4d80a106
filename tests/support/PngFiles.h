#pragma once
// PNG files of a chosen kind, written with libpng, for the pictures the tests and
// the benchmarks read: Qt's writer picks the kind from the picture's format and
// writes no interlaced PNG at all.
#include <QImage>
#include <QString>

namespace testsupport {

enum class PngColours { Grey, Rgb, RgbAlpha, Palette };
enum class PngInterlace { None, Adam7 };

struct PngLayout {
    PngColours colours = PngColours::Rgb;
    int bitsPerChannel = 8; // 8 or 16; a palette's indices: 8
    PngInterlace interlace = PngInterlace::None;
};

// Writes `picture` as a PNG laid out as `layout` says: grey takes each pixel's
// grey, 16 bits a channel repeat the 8 (0xAB becomes 0xABAB), and a palette is the
// colour table of an Indexed8 picture, its transparent colours included.
bool writePng(const QString& file, const QImage& picture, const PngLayout& layout);

} // namespace testsupport
