#include "MemoDocuments.h"

#include "base/core/Error.h"
#include "base/core/TextFile.h"
#include "base/core/FolderNames.h"

#include <QStringDecoder>

#include <utility>

namespace {
const QString kFileLineBreak = QStringLiteral("\r\n");
const QString kTextLineBreak = QStringLiteral("\n");

const QString kUnableToCreate = QStringLiteral("Unable to create file");
const QString kUnableToOpen = QStringLiteral("Unable to open file");
const QString kDocumentsFolder = QStringLiteral("Documents folder");

// The most the Memo opens. Its text field shows a document of this size within a
// few hundredths of a second; a longer line takes far longer, as a line without
// spaces is laid out again for each row it wraps to.
constexpr qint64 kLargestDocument = qint64(1) << 20;
constexpr qsizetype kLongestLine = qsizetype(8) << 10;

// Lines end at LF; a CR before it is no part of the line.
bool holdsLineLongerThan(const QByteArray& bytes, qsizetype limit)
{
    for (qsizetype start = 0; start < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const bool crBeforeFeed = end < bytes.size() && end > start && bytes[end - 1] == '\r';
        if (end - start - (crBeforeFeed ? 1 : 0) > limit)
            return true;
        start = end + 1;
    }
    return false;
}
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

    // Never more than one byte past the limit is read, whatever the file's size.
    const QByteArray bytes = readFileStart(path(name), kLargestDocument + 1);
    const auto refuse = [&](const QString& reason) {
        return EError(QStringLiteral("%1 \"%2\": %3").arg(kUnableToOpen, path(name), reason));
    };
    if (bytes.size() > kLargestDocument)
        throw refuse(QStringLiteral("the file is too large (more than %1 MiB)").arg(kLargestDocument >> 20));
    if (holdsLineLongerThan(bytes, kLongestLine))
        throw refuse(QStringLiteral("a line of the file is too long (more than %1 KiB)").arg(kLongestLine >> 10));

    // The decoder drops a byte-order mark another editor may have written, so a
    // later save does not carry it back.
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(bytes);
    text.replace(kFileLineBreak, kTextLineBreak);
    return text;
}
