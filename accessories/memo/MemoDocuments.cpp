#include "MemoDocuments.h"

#include "base/core/TextFile.h"
#include "base/core/Failure.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace {
const QString FILE_LINE_BREAK = QStringLiteral("\r\n");
const QString TEXT_LINE_BREAK = QStringLiteral("\n");
const QString PARENT_STEP = QStringLiteral("..");

EError unableToCreate(const QString& name)
{
    return EError(QStringLiteral("Unable to create file \"%1\"").arg(memoDocumentPath(name)));
}

EError unableToOpen(const QString& name)
{
    return EError(QStringLiteral("Unable to open file \"%1\"").arg(memoDocumentPath(name)));
}
} // namespace

QString memoDocumentPath(const QString& name)
{
    return DOCUMENTS_DIR + name;
}

bool staysInDocuments(const QString& name)
{
    const QString path = hostPath(name);
    if (path.startsWith(u'/') || QDir::isAbsolutePath(path))
        return false;
    return !path.split(u'/').contains(PARENT_STEP);
}

void saveMemoDocument(const QString& name, const QString& text)
{
    if (!staysInDocuments(name))
        throw unableToCreate(name);

    QString fileText = text;
    fileText.replace(FILE_LINE_BREAK, TEXT_LINE_BREAK); // no CR CR LF from a stray CR LF
    fileText.replace(TEXT_LINE_BREAK, FILE_LINE_BREAK);

    replaceFile(memoDocumentPath(name), fileText.toUtf8());
}

QString openMemoDocument(const QString& name)
{
    if (!staysInDocuments(name))
        throw unableToOpen(name);

    QFile file(hostPath(memoDocumentPath(name)));
    if (!file.open(QIODevice::ReadOnly))
        throw unableToOpen(name);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw unableToOpen(name);

    // The decoder drops a byte-order mark another editor may have written, so a
    // later save does not carry it back.
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(bytes);
    text.replace(FILE_LINE_BREAK, TEXT_LINE_BREAK);
    return text;
}
