#include "ArtPictures.h"

#include <QPixmapCache>
#include <QResource>
#include <QThread>

#include <png.h>

#include <bit>
#include <utility>

namespace {
// Every picture compiled in is PNG, read by libpng itself: Qt's image reader first
// asks its plugin loader, which is slow the first time and must not run while the
// QApplication is being made (ArtDecodedAhead may run then).
QImage readArt(const QString& resource)
{
    const QByteArray data = QResource(resource).uncompressedData();
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data.constData(), static_cast<std::size_t>(data.size())))
        return {};
    // QImage's ARGB32 is 0xAARRGGBB in the machine's byte order.
    png.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image(static_cast<int>(png.width), static_cast<int>(png.height), QImage::Format_ARGB32);
    if (image.isNull() ||
        !png_image_finish_read(&png, nullptr, image.bits(), static_cast<png_int_32>(image.bytesPerLine()), nullptr)) {
        png_image_free(&png);
        return {};
    }
    // The form a pixmap keeps, made here: on a worker, that work is off the
    // interface thread.
    return std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
} // namespace

QPixmap artPixmap(const QString& resource)
{
    QPixmap pm;
    if (!QPixmapCache::find(resource, &pm)) {
        pm = QPixmap::fromImage(readArt(resource));
        QPixmapCache::insert(resource, pm);
    }
    return pm;
}

ArtDecodedAhead::ArtDecodedAhead(const std::vector<QString>& resources)
{
    // Before any QCoreApplication, Qt takes the first thread that asks for its thread
    // data as its main thread: the caller asks before the worker can.
    QThread::currentThread();
    work_ = std::make_unique<OffThreadWork>();
    decoding_ = work_->run(
        [resources] {
            Decoded decoded;
            for (const QString& resource : resources)
                decoded.emplace_back(resource, readArt(resource));
            return decoded;
        },
        [into = decoded_](Decoded decoded) { *into = std::move(decoded); });
}

void ArtDecodedAhead::handOver()
{
    decoding_.wait();
    for (auto& [resource, image] : std::exchange(*decoded_, {}))
        QPixmapCache::insert(resource, QPixmap::fromImage(std::move(image)));
}
