#include "Picture.h"

#include "base/core/Error.h"
#include "base/core/TextFile.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <QThread>

#include <png.h>

#include <algorithm>
#include <bit>
#include <array>
#include <string_view>
#include <system_error>
#include <utility>

Picture::Picture(QWidget* parent, Fit fit) : EventLabel(parent), fit_(fit) {}

void Picture::setPicture(const QPixmap& pixmap)
{
    pixmap_ = pixmap;
    update();
}

void Picture::paintEvent(QPaintEvent* e)
{
    // The label, then the picture, then EventLabel's focus mark above both.
    QLabel::paintEvent(e); // NOLINT(bugprone-parent-virtual-call)
    if (!pixmap_.isNull())
        paintPicture();
    paintFocusMark();
}

void Picture::paintPicture()
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    switch (fit_) {
    case Fit::Stretch:
        p.drawPixmap(rect(), pixmap_);
        break;
    case Fit::KeepProportions: {
        QSize s = pixmap_.size().scaled(size(), Qt::KeepAspectRatio);
        p.drawPixmap(QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s), pixmap_);
        break;
    }
    case Fit::Natural:
        p.drawPixmap(0, 0, pixmap_);
        break;
    }
}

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

// The formats Qt reads itself, without a plugin.
constexpr std::array<std::string_view, 7> kPluginFreeFormats = {"png", "bmp", "ppm", "pgm", "pbm", "xpm", "xbm"};

bool readWithoutPlugin(const QByteArray& suffix)
{
    return std::ranges::find(kPluginFreeFormats, std::string_view(suffix.constData(), suffix.size())) !=
           kPluginFreeFormats.end();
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
    try {
        decoding_ = std::async(std::launch::async, [resources] {
            std::vector<std::pair<QString, QImage>> decoded;
            for (const QString& resource : resources)
                decoded.emplace_back(resource, readArt(resource));
            return decoded;
        });
    } catch (const std::system_error&) {
        // No thread to be had: artPixmap() decodes each when it is first asked for.
    }
}

void ArtDecodedAhead::handOver()
{
    if (!decoding_.valid())
        return;
    for (auto& [resource, image] : decoding_.get())
        QPixmapCache::insert(resource, QPixmap::fromImage(std::move(image)));
}

QImage readPictureFile(const QString& file, QString* error, QSize size)
{
    // A suffix Qt reads itself is taken at its word, so that no plugin is loaded for
    // it (guessing loads them all, to ask each); a file that is not what its suffix
    // says is then read as Qt guesses.
    const QByteArray suffix = QFileInfo(file).suffix().toLower().toLatin1();
    if (readWithoutPlugin(suffix)) {
        QImageReader reader(file, suffix);
        reader.setAutoDetectImageFormat(false);
        if (size.isValid())
            reader.setScaledSize(size);
        if (QImage image = reader.read(); !image.isNull())
            return image;
    }
    QImageReader reader(file);
    if (size.isValid())
        reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull() && error)
        *error = reader.errorString();
    return image;
}

QPixmap loadPicture(const QString& path, QSize size)
{
    QString error;
    QImage image = readPictureFile(hostPath(path), &error, size);
    if (image.isNull())
        throw EError(QStringLiteral("Unable to load picture \"%1\": %2").arg(path, error));
    return QPixmap::fromImage(std::move(image));
}
