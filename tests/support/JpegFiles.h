#pragma once
// JPEG files of the kinds the picture readers must all take alike, written with Qt.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QString>

namespace testsupport {

// "colour", "grey" (the picture's grey), "progressive", or "cut" (a colour one cut
// off halfway through its file).
inline bool writeJpegOfKind(const QString& path, const QImage& picture, const QString& kind)
{
    QImageWriter writer(path, "jpeg");
    writer.setProgressiveScanWrite(kind == QLatin1String("progressive"));
    if (!writer.write(kind == QLatin1String("grey") ? picture.convertToFormat(QImage::Format_Grayscale8) : picture))
        return false;
    return kind != QLatin1String("cut") || QFile::resize(path, QFileInfo(path).size() / 2);
}

} // namespace testsupport
