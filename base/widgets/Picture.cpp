#include "Picture.h"

#include "base/core/Error.h"
#include "base/core/TextFile.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>

#include <algorithm>
#include <array>
#include <string_view>
#include <system_error>

Picture::Picture(QWidget* parent, Fit fit) : EventLabel(parent), fit_(fit) {}

void Picture::setPicture(const QPixmap& pixmap)
{
    pixmap_ = pixmap;
    update();
}

void Picture::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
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
// Every picture compiled in is PNG. Said so, Qt reads it at once; left to guess, it
// first loads every image plugin installed to ask each of them.
QImage readArt(const QString& resource)
{
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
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
    for (const auto& [resource, image] : decoding_.get())
        QPixmapCache::insert(resource, QPixmap::fromImage(image));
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
