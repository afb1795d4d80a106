#include "TrashRecords.h"

#include "FileTransfer.h"
#include "base/core/Error.h"
#include "base/core/Places.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace {
const QString kRecordEnding = QStringLiteral(".trashinfo");
const QString kDateFormat = QStringLiteral("yyyy-MM-ddThh:mm:ss");
} // namespace

QByteArray TrashRecords::recordText(const QString& originalPath, const QDateTime& removedAt)
{
    return QByteArrayLiteral("[Trash Info]\nPath=") + QUrl::toPercentEncoding(originalPath, "/") +
           QByteArrayLiteral("\nDeletionDate=") + removedAt.toLocalTime().toString(kDateFormat).toLatin1() + '\n';
}

QString TrashRecords::recordOf(const QString& name) const
{
    return infoFolder_ + name + kRecordEnding;
}

QString TrashRecords::claim(const QString& filesFolder, const QString& name, const QString& originalPath,
                            const QDateTime& removedAt) const
{
    const auto unable = [](const QString& record, const QString& reason) {
        return EError(QStringLiteral("Unable to create file \"%1\": %2").arg(record, reason));
    };
    if (!makeTrashFolders(filesFolder, infoFolder_))
        throw unable(infoFolder_, QStringLiteral("the Trash cannot be made"));
    const QByteArray text = recordText(originalPath, removedAt);
    // A name is free when neither its entry nor its record exists; the record is
    // created only if no other removal made it first.
    return firstFreeName(name, [&](const QString& candidate) {
        QFile record(recordOf(candidate));
        if (entryExists(filesFolder + candidate) || entryExists(record.fileName()))
            return false;
        if (!record.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (entryExists(record.fileName()))
                return false; // another removal was quicker
            throw unable(record.fileName(), record.errorString());
        }
        if (record.write(text) != text.size() || !record.flush()) {
            const QString reason = record.errorString();
            record.remove();
            throw unable(record.fileName(), reason);
        }
        return true;
    });
}

void TrashRecords::forget(const QString& name) const
{
    if (kept())
        QFile::remove(recordOf(name));
}
