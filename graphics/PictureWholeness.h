#pragma once
// Whether a picture file holds the whole picture. Some decoders take a file that
// was cut short without complaint (the rest of a Windows bitmap stays blank, the
// rest of a JPEG grey), so the data is held against what its own header or
// markers promise. The data is read forward through a small buffer: a check takes
// no more memory for a large file than for a small one.
#include <QByteArray>

class QIODevice;

// Whether `data`, from where it stands, holds as much as its header (Windows
// bitmaps) or its markers (JPEG) promise. Other formats count as whole: their
// decoders refuse short data. Reads from `data`, and leaves it anywhere.
bool pictureIsWhole(const QByteArray& format, QIODevice& data);
