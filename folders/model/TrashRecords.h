#pragma once
// The records of a Trash shared with the user's other programs (the freedesktop.org
// Trash): an entry kept as files/<name> has its origin in info/<name>.trashinfo.
// The record is written before the entry moves in, created anew so that two
// removals never claim one name, and goes again when the move fails, so there is
// never a record without its entry; an entry deleted for good takes its record with
// it. A Trash of the program's own folder keeps no records.
#include <QByteArray>
#include <QDateTime>
#include <QString>

class TrashRecords {
public:
    // `infoFolder` as the host names it, ending with a separator; "" keeps none.
    // The records of a volume's Trash hold their paths relative to the volume's
    // top folder `top` (ending with a separator) where they lie below it.
    explicit TrashRecords(QString infoFolder, QString top = {})
        : infoFolder_(std::move(infoFolder)),
          top_(std::move(top))
    {
    }

    bool kept() const { return !infoFolder_.isEmpty(); }
    // The record file of the entry `name` of files/.
    QString recordOf(const QString& name) const;

    // The original path the record of `name` holds, made whole; "" when it has none.
    QString recordedOrigin(const QString& name) const;

    // The first of `name` and its "name (2).ext" forms that is free in
    // `filesFolder` and whose record this call could create, writing the record of
    // `originalPath` into it (for an entry of `filesFolder` itself, the origin its
    // own record holds). Raises EError when the record cannot be written.
    QString claim(const QString& filesFolder, const QString& name, const QString& originalPath,
                  const QDateTime& removedAt) const;
    // Removes the record of `name`; none to remove is no failure.
    void forget(const QString& name) const;

private:
    // The path a record holds for the entry that was at `originalPath`.
    QString recordedPath(const QString& originalPath) const;

    QString infoFolder_;
    QString top_;
};
