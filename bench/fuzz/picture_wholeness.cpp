// Whether a picture file holds as much as its header (Windows bitmaps) or its
// markers (JPEG) promise, asked before a picture is shown. Built once per
// format: PICTURE_FORMAT names it.
#include "FuzzBytes.h"
#include "graphics/PictureWholeness.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes = fuzzBytes(data, size);
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    pictureIsWhole(PICTURE_FORMAT, file);
    return 0;
}
