#pragma once
// Reads a JPEG picture a band of rows at a time, so that a screenful of pixels
// never has to be held at once: each band is handed on and its memory used again
// for the next. The pixels are those QImageReader gives for the picture asked for
// at that size, as 0xffRRGGBB words in the machine's byte order (QImage's RGB32),
// rows one after another.
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>

namespace platform::x11 {

enum class BandedRead {
    Done,
    NotBanded, // no JPEG that comes out exactly at that size: nothing was handed on
    Failed,    // the picture broke off after some bands had been handed on
};

inline constexpr int kMaxBandRows = 64;

// One band: its first row, its row count and its pixels.
using TakeBand = std::function<void(int top, int rows, const std::uint32_t* pixels)>;

// Decodes `file` at `size` when it is a JPEG that libjpeg, scaling down by a
// power of two as QImageReader does when given a scaled size, makes exactly that
// size; bands are at most `bandRows` rows (1 to kMaxBandRows).
BandedRead readJpegInBands(const QString& file, QSize size, int bandRows, const TakeBand& take);

} // namespace platform::x11
