#pragma once
// Reading a PNG at a smaller size while it decodes: each row, as libpng hands it
// over, is added into the pixels of the smaller picture it falls in, so that no
// more than one row is ever held at the picture's own size, whatever the PNG's
// kind (grey, palette, 16 bits a channel, interlaced). Each pixel of the smaller
// picture is the average of the block it stands for; colours are averaged
// premultiplied, so that what is transparent lends no colour.
#include <QImage>
#include <QSize>

class QIODevice;

// The PNG that `source` holds from where it stands, at `size`, which is no larger
// than the picture either way. A null image when its data does not decode.
QImage readReducedPng(QIODevice& source, QSize size);
