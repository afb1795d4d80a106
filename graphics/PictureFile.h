#pragma once
// Reading a picture file for the graphics programs: a picture is taken only when it
// decodes whole. Some decoders take a file that was cut short without complaint
// (the rest of a Windows bitmap stays blank, the rest of a JPEG grey), so the data
// is also held against what its own header or markers promise.
#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

// The largest picture read, in pixels: over 16 bits a channel a pixel takes 8 bytes
// while it is decoded, so this bounds the memory one picture may take to 1 GiB.
inline constexpr qint64 kLargestPicturePixels = 128LL * 1024 * 1024;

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

// Whether the data holds as much as its header (Windows bitmaps) or its markers
// (JPEG) promise. Other formats count as whole: their decoders refuse short data.
bool pictureDataIsWhole(const QByteArray& format, QByteArrayView data);
