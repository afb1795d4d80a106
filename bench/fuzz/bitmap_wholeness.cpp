// Whether a Windows bitmap holds as much as its header and markers promise, asked
// before a picture is shown.
#include "FuzzBytes.h"
#include "graphics/PictureWholeness.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes = fuzzBytes(data, size);
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    pictureIsWhole("bmp", file);
    return 0;
}
