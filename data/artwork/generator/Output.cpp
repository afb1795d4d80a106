/*
 * Writes pictures and raw files into separate trees below one root and keeps count of the results.
 * Images from every tree pass through save, while raw bytes are written directly with the same
 * bookkeeping. A failed write is reported on stderr and does not stop later ones; the failure flag
 * is never reset.
 */
#include "Output.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QTextStream>

// Constructing this deletes earlier results, so create it once per root, before anything is
// written there.
Output::Output(const QString& root) : root_(root)
{
    // Start from empty trees, so a picture dropped from the generator does
    // not linger in the build and travel on into the program folder.
    for (const char* tree : {"art", "app", "seed", "share"})
        QDir(root_ + QLatin1Char('/') + QLatin1String(tree)).removeRecursively();
}

void Output::art(const QString& resourcePath, const QImage& image)
{
    const QString prefix = QStringLiteral(":/art/");
    Q_ASSERT(resourcePath.startsWith(prefix));
    // For example, ":/art/frame/close.png" becomes "art/frame/close.png" below the root.
    save(root_ + QStringLiteral("/art/") + resourcePath.mid(prefix.size()), image, -1);
}

void Output::app(const QString& relativePath, const QImage& image, int quality)
{
    save(root_ + QStringLiteral("/app/") + relativePath, image, quality);
}

void Output::seed(const QString& relativePath, const QImage& image, int quality)
{
    save(root_ + QStringLiteral("/seed/") + relativePath, image, quality);
}

void Output::seed(const QString& relativePath, const QByteArray& bytes)
{
    const QString path = root_ + QStringLiteral("/seed/") + relativePath;
    prepare(path);
    QFile file(path);
    // A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        QTextStream(stderr) << "cannot write " << path << '\n';
        failed_ = true;
        return;
    }
    ++written_;
}

void Output::share(const QString& relativePath, const QImage& image)
{
    save(root_ + QStringLiteral("/share/") + relativePath, image, -1);
}

void Output::prepare(const QString& path)
{
    // Opening a file for writing does not create its folders, so this must come first.
    QDir().mkpath(QFileInfo(path).absolutePath());
}

void Output::save(const QString& path, const QImage& image, int quality)
{
    prepare(path);
    // The format follows the name's extension: png, jpg, bmp or ico.
    QImageWriter writer(path);
    // A negative quality keeps the format's default.
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image)) {
        QTextStream(stderr) << "cannot write " << path << ": " << writer.errorString() << '\n';
        failed_ = true;
        return;
    }
    ++written_;
}
