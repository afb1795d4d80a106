#pragma once
// Reading a picture file for the graphics programs: a picture is taken only when it
// decodes whole, and when it holds as much as its own header or markers promise
// (PictureWholeness.h). A picture larger than it is shown is decoded at the size
// shown: a JPEG by DCT scaling and a PNG row by row (ReducedPng.h), never whole
// first; pictures of other formats are decoded whole, then scaled.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// The largest picture read, in pixels: over 16 bits a channel a pixel takes 8 bytes
// while it is decoded, so this bounds the memory one picture may take to 1 GiB,
// the most a decoder is allowed.
inline constexpr qint64 kLargestPicturePixels = 128LL * 1024 * 1024;
inline constexpr int kLargestPictureMiB = int(kLargestPicturePixels * 8 / (1024 * 1024));

struct PictureReading {
    QByteArray format; // "bmp" and the like; empty: told by the file's content
    QSize shownSize;   // a picture larger than this is decoded at this size; empty: at its own
};

enum class PictureProblem { None, Unreadable, CutShort, TooLarge };

struct PictureRead {
    QImage image; // null unless the picture was read whole
    PictureProblem problem = PictureProblem::None;
    QString reason; // why it was not, in words for an error box
};

// `file` is a path of the host's file system.
PictureRead readWholePicture(const QString& file, const PictureReading& how);
