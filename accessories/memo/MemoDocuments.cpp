#include "MemoDocuments.h"

#include "base/core/TextFile.h"
#include "base/core/Failure.h"
#include "base/core/FolderNames.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {
const QString FILE_LINE_BREAK = QStringLiteral("\r\n");
const QString TEXT_LINE_BREAK = QStringLiteral("\n");

const QString UNABLE_TO_CREATE = QStringLiteral("Unable to create file");
const QString UNABLE_TO_OPEN = QStringLiteral("Unable to open file");
const QString DOCUMENTS_FOLDER = QStringLiteral("Documents folder");

EError unableToOpen(const QString& name)
{
    return EError(QStringLiteral("%1 \"%2\"").arg(UNABLE_TO_OPEN, memoDocumentPath(name)));
}

// A name that leaves the Documents folder is refused, with the reason.
void refuseLeavingDocuments(const QString& action, const QString& name)
{
    if (!staysInDocuments(name))
        throw EError(outsideFolderText(action, memoDocumentPath(name), DOCUMENTS_FOLDER));
}
} // namespace

QString memoDocumentPath(const QString& name)
{
    return DOCUMENTS_DIR + name;
}

bool staysInDocuments(const QString& name)
{
    // An empty name is the folder itself: opening and saving it fail as for any folder.
    return name.isEmpty() || leadsIntoFolder(name);
}

void saveMemoDocument(const QString& name, const QString& text)
{
    refuseLeavingDocuments(UNABLE_TO_CREATE, name);

    QString fileText = text;
    fileText.replace(FILE_LINE_BREAK, TEXT_LINE_BREAK); // no CR CR LF from a stray CR LF
    fileText.replace(TEXT_LINE_BREAK, FILE_LINE_BREAK);

    replaceFile(memoDocumentPath(name), fileText.toUtf8());
}

QString openMemoDocument(const QString& name)
{
    refuseLeavingDocuments(UNABLE_TO_OPEN, name);

    // Only a regular file: reading a pipe or a device could wait for ever.
    const QString path = hostPath(memoDocumentPath(name));
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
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
