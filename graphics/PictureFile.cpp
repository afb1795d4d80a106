#include "PictureFile.h"
#include "PictureWholeness.h"
#include "ReducedPng.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <mutex>

namespace {

// Qt refuses to decode a picture larger than its allocation limit; the graphics
// programs allow their own largest picture instead, and no more. The limit is
// Qt's, for the whole program: raised while any reading runs (the Album's on a
// worker, Paint's on the interface thread), and put back when the last ends.
class RaisedAllocationLimit {
public:
    RaisedAllocationLimit()
    {
        const std::scoped_lock lock(mutex_);
        if (readings_++ == 0) {
            before_ = QImageReader::allocationLimit();
            QImageReader::setAllocationLimit(std::max(before_, kLargestPictureMiB));
        }
    }
    ~RaisedAllocationLimit()
    {
        const std::scoped_lock lock(mutex_);
        if (--readings_ == 0)
            QImageReader::setAllocationLimit(before_);
    }
    RaisedAllocationLimit(const RaisedAllocationLimit&) = delete;
    RaisedAllocationLimit& operator=(const RaisedAllocationLimit&) = delete;

private:
    static inline std::mutex mutex_;
    static inline int readings_ = 0;
    static inline int before_ = 0;
};

PictureRead failed(PictureProblem problem, const QString& reason)
{
    return {QImage(), problem, reason};
}

QString tooLarge(QSize size)
{
    return QStringLiteral("the picture is too large (%1 x %2 pixels; the largest has %3 million)")
        .arg(size.width())
        .arg(size.height())
        .arg(kLargestPicturePixels / (1024 * 1024));
}

// Qt's PNG decoder reduces a PNG while it reads only when it has 8 bits a channel
// in colour and is not interlaced; every other kind it decodes whole before it
// scales (a 10000 x 10000 PNG of 16 bits a channel so takes 800 MB). Every PNG
// larger than it is shown is reduced row by row instead.
PictureRead readPngAtShownSize(QIODevice& source, QSize size, QSize shown)
{
    source.seek(0);
    QImage image = readReducedPng(source, shown.boundedTo(size));
    if (image.isNull()) {
        // In the words of Qt's reader, as for any picture whose data does not decode.
        return failed(PictureProblem::Unreadable,
                      QCoreApplication::translate("QImageReader", "Unable to read image data"));
    }
    // Shown larger one way than it is: that way it is scaled up.
    if (image.size() != shown)
        image = image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return {image, PictureProblem::None, QString()};
}

} // namespace

PictureRead readWholePicture(const QString& file, const PictureReading& how)
{
    // Only a regular file: reading a pipe or a device could wait for ever. The file
    // is read as a device, never held whole, so that a large one takes no memory.
    QFile source(file);
    if (!QFileInfo(file).isFile() || !source.open(QIODevice::ReadOnly))
        return failed(PictureProblem::Unreadable, QStringLiteral("not a picture file"));
    const QByteArray contentFormat = QImageReader::imageFormat(&source);
    source.seek(0);
    if (!pictureIsWhole(contentFormat, source))
        return failed(PictureProblem::CutShort, QStringLiteral("the file ends before the picture does"));
    source.seek(0);

    QImageReader reader(&source, how.format.isEmpty() ? QFileInfo(file).suffix().toLower().toLatin1() : how.format);
    if (!how.format.isEmpty()) {
        reader.setDecideFormatFromContent(false);
        reader.setAutoDetectImageFormat(false);
    }
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kLargestPicturePixels)
        return failed(PictureProblem::TooLarge, tooLarge(size));
    if (size.isValid() && !how.shownSize.isEmpty() &&
        (size.width() > how.shownSize.width() || size.height() > how.shownSize.height())) {
        if ((how.format.isEmpty() ? contentFormat : how.format) == "png")
            return readPngAtShownSize(source, size, how.shownSize);
        reader.setScaledSize(how.shownSize);
    }

    QImage image;
    {
        const RaisedAllocationLimit limit;
        image = reader.read();
    }
    if (image.isNull())
        return failed(PictureProblem::Unreadable, reader.errorString());
    return {image, PictureProblem::None, QString()};
}
