#pragma once
// Reads a JPEG picture a band of rows at a time, so that a screenful of pixels
// never has to be held at once: each band is handed on and its memory used again
// for the next. The pixels are those QImageReader gives for the picture asked for
// at that size, as 0xffRRGGBB words in the machine's byte order (QImage's RGB32),
// rows one after another. Where libjpeg is not at hand (Windows), nothing is banded.
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>

namespace platform {

enum class BandedRead {
    Done,
    NotBanded, // no JPEG that comes out exactly at that size: nothing was handed on
    Failed,    // the picture broke off after some bands had been handed on
};

inline constexpr int kMaxBandRows = 64;

// One band of the part asked for: its first row in that part, its row count and
// its pixels, rows as wide as the part.
using TakeBand = std::function<void(int top, int rows, const std::uint32_t* pixels)>;

// Decodes the part `clip` of `file` at `size` when it is a JPEG that libjpeg,
// scaling down by a power of two as QImageReader does when given a scaled size,
// makes exactly that size; bands are at most `bandRows` rows (1 to kMaxBandRows).
// Rows below the part are not decoded, and columns outside it hardly.
BandedRead readJpegInBands(const QString& file, QSize size, const QRect& clip, int bandRows, const TakeBand& take);

// The part `clip` of `file` at `size`, read that way, as QImage's RGB32; null when
// the picture is no JPEG that comes out at that size or is damaged.
QImage readJpegPart(const QString& file, QSize size, const QRect& clip);

} // namespace platform
