#pragma once
// The one way the desktop writes a file of its own: the bytes go straight (nothing
// is held back in the program) to a temporary file beside it, which takes the
// file's name only when every write and the sync to the disk succeeded. A failure
// on the way (a full disk, a file-size limit, a folder that went) leaves the old
// file exactly as it was and no temporary file behind.
#include <QByteArray>
#include <QString>

#include <memory>

class QSaveFile;

namespace platform::file {

class FileReplacement {
public:
    explicit FileReplacement(const QString& path);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Begins the new file; false when it cannot be made.
    bool open();
    // Appends the bytes; false when they were not all written. After one failure
    // every later write fails too and nothing is ever put in place.
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    // Puts the new file in place; false, with the old one kept, when anything failed.
    bool commit();
    // Why the last step failed, as the system says it.
    QString errorString() const { return reason_; }

private:
    bool fail();

    // Each span this long, once written, is sent on to the disk while the next one
    // comes (a large download's sync then waits for its last span only).
    static constexpr qint64 kWritingSpan = qint64(8) << 20;

    // Qt's save file is used here alone, and each of its steps is checked: its own
    // commit would put a file in place after a short write.
    std::unique_ptr<QSaveFile> file_;
    qint64 written_ = 0;
    qint64 writingFrom_ = 0; // where the bytes not yet sent on to the disk begin
    bool failed_ = false;
    QString reason_;
};

// The file replaced by these bytes, whole; false when it was left as it was.
bool replaceWholeFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

} // namespace platform::file
