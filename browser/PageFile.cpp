#include "PageFile.h"

#include "base/core/Failure.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

QString decodePage(const QByteArray& bytes)
{
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    if (!decoder.isValid()) // a character set this system does not know
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder.decode(bytes);
}

QString readPage(const QString& fileName)
{
    QFile file(fileName);
    if (QFileInfo(fileName).isDir() || !file.open(QIODevice::ReadOnly))
        throw EError(QStringLiteral("Unable to open file \"%1\"").arg(fileName));
    return decodePage(file.readAll());
}
