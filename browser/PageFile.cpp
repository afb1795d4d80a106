#include "PageFile.h"

#include "base/core/Error.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

namespace {
// The line over a page shown in part.
QString partNote(qint64 shownBytes, qint64 fileBytes)
{
    const QLocale locale;
    return QStringLiteral("<p><b>This page is %1 long: only its first %2 are shown.</b></p>")
        .arg(locale.formattedDataSize(fileBytes, 1), locale.formattedDataSize(shownBytes, 1));
}

// The beginning of a long page, ending before a tag so that none is cut in two.
QByteArray beginning(QByteArray bytes)
{
    const qsizetype tag = bytes.lastIndexOf('<');
    if (tag > 0)
        bytes.truncate(tag);
    return bytes;
}
} // namespace

QString decodePage(const QByteArray& bytes)
{
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    if (!decoder.isValid()) // a character set this system does not know
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder.decode(bytes);
}

PageText readPage(const QString& fileName, qint64 mostShown)
{
    QFile file(fileName);
    // Only plain files: a pipe or a device could keep the read waiting for ever.
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly))
        throw EError(QStringLiteral("Unable to open file \"%1\"").arg(fileName));
    PageText page;
    page.fileBytes = file.size();
    const QByteArray bytes = file.read(mostShown + 1);
    page.whole = bytes.size() <= mostShown;
    if (page.whole) {
        page.html = decodePage(bytes);
        return page;
    }
    const QByteArray shown = beginning(bytes.left(mostShown));
    page.html = partNote(shown.size(), page.fileBytes) + decodePage(shown);
    return page;
}
