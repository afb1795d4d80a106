#include "PageFile.h"

#include "base/core/Error.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

namespace {
// A tag this close to the cut is left out whole rather than shown cut in two.
constexpr qsizetype kLongestCutTag = 4096;

// The line over a page shown in part.
QString partNote(qint64 shownBytes, qint64 fileBytes)
{
    const QLocale locale;
    return QStringLiteral("<p><b>This page is %1 long: only its first %2 are shown.</b></p>")
        .arg(locale.formattedDataSize(fileBytes, 1), locale.formattedDataSize(shownBytes, 1));
}

// Where a long page's shown beginning ends: after its first `mostShown` bytes, less
// the bytes of a character the cut would split, and less a tag that begins just
// before the cut and would stand there unfinished. Text is never given up for the
// markup: a page whose last tag comes early shows as much of its text.
qsizetype beginningEnd(const QByteArray& bytes, qsizetype mostShown)
{
    qsizetype end = mostShown;
    // A UTF-8 continuation byte (10xxxxxx) at the cut belongs to the character before.
    while (end > 0 && (static_cast<uchar>(bytes[end]) & 0xc0) == 0x80)
        --end;
    const qsizetype tagStart = bytes.lastIndexOf('<', end - 1);
    if (tagStart >= 0 && end - tagStart <= kLongestCutTag && bytes.lastIndexOf('>', end - 1) < tagStart)
        end = tagStart;
    return end;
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
    const QByteArray shown = bytes.left(beginningEnd(bytes, mostShown));
    page.html = partNote(shown.size(), page.fileBytes) + decodePage(shown);
    return page;
}
