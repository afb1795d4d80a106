#include "MemoDocuments.h"

#include "base/core/Error.h"
#include "base/core/TextFile.h"
#include "base/core/FolderNames.h"

#include <utility>

namespace {
constexpr const char* kUnableToCreate = "Unable to create file";
constexpr const char* kUnableToOpen = "Unable to open file";
constexpr const char* kDocumentsFolder = "Documents folder";

// The most the Memo opens. Its text field shows a document of this size within a
// few hundredths of a second; a longer line takes far longer, as a line without
// spaces is laid out again for each row it wraps to.
constexpr qint64 kLargestDocument = qint64(1) << 20;
constexpr qsizetype kLongestLine = qsizetype(8) << 10;

// Lines end at LF, CR LF or a lone CR.
bool holdsLineLongerThan(const QByteArray& bytes, qsizetype limit)
{
    qsizetype line = 0;
    for (const char byte : bytes) {
        line = byte == '\n' || byte == '\r' ? 0 : line + 1;
        if (line > limit)
            return true;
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

void MemoDocuments::save(const QString& name, const QString& text, const DocumentFormat& format) const
{
    refuseLeavingDocuments(kUnableToCreate, name);
    char32_t unstorable = 0;
    const std::optional<QByteArray> bytes = encodeDocument(text, format, &unstorable);
    if (!bytes)
        throw EError(QStringLiteral("%1 \"%2\": the file's encoding, %3, has no \"%4\" (U+%5)")
                         .arg(kUnableToCreate, path(name), encodingName(format.encoding),
                              QString::fromUcs4(&unstorable, 1),
                              QString::number(unstorable, 16).toUpper().rightJustified(4, u'0')));
    replaceFile(path(name), *bytes);
}

EError MemoDocuments::openRefused(const QString& name, const QString& reason) const
{
    return EError(QStringLiteral("%1 \"%2\": %3").arg(kUnableToOpen, path(name), reason));
}

DecodedDocument MemoDocuments::open(const QString& name) const
{
    refuseLeavingDocuments(kUnableToOpen, name);

    // Never more than one byte past the limit is read, whatever the file's size.
    const QByteArray bytes = readFileStart(path(name), kLargestDocument + 1);
    if (bytes.size() > kLargestDocument)
        throw openRefused(name, QStringLiteral("the file is too large (more than %1 MiB)").arg(kLargestDocument >> 20));
    if (holdsLineLongerThan(bytes, kLongestLine))
        throw openRefused(name,
                          QStringLiteral("a line of the file is too long (more than %1 KiB)").arg(kLongestLine >> 10));
    return decodeDocument(bytes);
}
