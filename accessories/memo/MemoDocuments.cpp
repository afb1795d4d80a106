#include "MemoDocuments.h"

#include "base/core/Error.h"
#include "base/core/TextFile.h"
#include "base/core/FolderNames.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <utility>

namespace {
const QString kFileLineBreak = QStringLiteral("\r\n");
const QString kTextLineBreak = QStringLiteral("\n");

const QString kUnableToCreate = QStringLiteral("Unable to create file");
const QString kUnableToOpen = QStringLiteral("Unable to open file");
const QString kDocumentsFolder = QStringLiteral("Documents folder");
} // namespace

bool staysInDocuments(const QString& name)
{
    // An empty name is the folder itself: opening and saving it fail as for any folder.
    return name.isEmpty() || leadsIntoFolder(name);
}

MemoDocuments::MemoDocuments(QString folder) : folder_(std::move(folder)) {}

QString MemoDocuments::path(const QString& name) const
{
    return folder_ + name;
}

EError MemoDocuments::unableToOpen(const QString& name) const
{
    return EError(QStringLiteral("%1 \"%2\"").arg(kUnableToOpen, path(name)));
}

void MemoDocuments::refuseLeavingDocuments(const QString& action, const QString& name) const
{
    if (!staysInDocuments(name))
        throw EError(outsideFolderText(action, path(name), kDocumentsFolder));
}

void MemoDocuments::save(const QString& name, const QString& text) const
{
    refuseLeavingDocuments(kUnableToCreate, name);

    QString fileText = text;
    fileText.replace(kFileLineBreak, kTextLineBreak); // no CR CR LF from a stray CR LF
    fileText.replace(kTextLineBreak, kFileLineBreak);

    replaceFile(path(name), fileText.toUtf8());
}

QString MemoDocuments::open(const QString& name) const
{
    refuseLeavingDocuments(kUnableToOpen, name);

    // Only a regular file: reading a pipe or a device could wait for ever.
    const QString onHost = hostPath(path(name));
    QFile file(onHost);
    if (!QFileInfo(onHost).isFile() || !file.open(QIODevice::ReadOnly))
        throw unableToOpen(name);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw unableToOpen(name);

    // The decoder drops a byte-order mark another editor may have written, so a
    // later save does not carry it back.
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(bytes);
    text.replace(kFileLineBreak, kTextLineBreak);
    return text;
}
