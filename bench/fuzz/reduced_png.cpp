// PNGs read at a smaller size while they decode (the Album's large pictures).
// The first two bytes choose the size asked for, the rest is the file.
#include "FuzzBytes.h"
#include "graphics/ReducedPng.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr int kLargestAsked = 64;
    if (size < 2)
        return 0;
    const QSize asked(1 + data[0] % kLargestAsked, 1 + data[1] % kLargestAsked);
    QByteArray bytes = fuzzBytes(data + 2, size - 2);
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    const QImage picture = readReducedPng(file, asked);
    FUZZ_CHECK(picture.isNull() || picture.size() == asked);
    return 0;
}
