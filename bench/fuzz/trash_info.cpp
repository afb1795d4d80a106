// The records of the freedesktop.org Trash, which other programs write too.
#include "FuzzBytes.h"
#include "base/core/HostBytes.h"
#include "folders/model/TrashInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const QString top = QStringLiteral("/media/stick/");
    const QString origin = trashinfo::originIn(bytes, top);
    FUZZ_CHECK(origin.isEmpty() || origin.startsWith(u'/'));

    // The record written for any path, the bytes taken as a name, reads back as it.
    const QString path = fromHostBytes(bytes);
    const QDateTime removedAt(QDate(2026, 12, 31), QTime(23, 59, 59));
    const QByteArray record = trashinfo::recordText(path, removedAt);
    FUZZ_CHECK(trashinfo::originIn(record, {}) == path);
    // So does the same record written with CR LF, as another program may.
    FUZZ_CHECK(trashinfo::originIn(QByteArray(record).replace("\n", "\r\n"), {}) == path);
    return 0;
}
