// Windows has no libjpeg of its own beside Qt's: pictures are read whole there.
#include "platform/JpegBands.h"

namespace platform {

BandedRead readJpegInBands(const QString&, QSize, const QRect&, int, const TakeBand&)
{
    return BandedRead::NotBanded;
}

QImage readJpegPart(const QString&, QSize, const QRect&)
{
    return {};
}

} // namespace platform
