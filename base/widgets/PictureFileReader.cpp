#include "PictureFileReader.h"

#include "base/core/Error.h"
#include "base/core/TextFile.h"

#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {
// The formats Qt reads itself, without a plugin.
constexpr std::array<std::string_view, 7> kPluginFreeFormats = {"png", "bmp", "ppm", "pgm", "pbm", "xpm", "xbm"};

bool readWithoutPlugin(const QByteArray& suffix)
{
    return std::ranges::find(kPluginFreeFormats, std::string_view(suffix.constData(), suffix.size())) !=
           kPluginFreeFormats.end();
}
} // namespace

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
