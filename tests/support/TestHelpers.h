#pragma once
// Small helpers the tests share: files read and written whole, the text of the
// error a call raises, and a file-size limit that holds for root as well.
#include "base/core/Error.h"

#include <sys/resource.h>

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QFile>
#include <QString>
#include <QTest>

#include <csignal>
#include <exception>
#include <functional>
#include <optional>

namespace testsupport {

// The file's bytes, or "<missing>" when it cannot be read.
inline QByteArray fileContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The processes `pid` started that still run or wait to be reaped.
// Of every thread: a child started by a thread that has ended passes to another.
inline QList<pid_t> childrenOf(qint64 pid)
{
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    QList<pid_t> children;
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QByteArray& child : fileContents(tasks + "/" + task + "/children").split(' '))
            if (const int id = child.trimmed().toInt(); id > 0)
                children << id;
    return children;
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The text of the error the call raises, or nothing. Any other exception is caught
// too: a fault that raises one, or a fixture's own complaint (a draw nobody
// scripted), fails the one test that made the call instead of ending the program.
inline std::optional<QString> errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EError& error) {
        return QString::fromStdString(error.what());
    } catch (const std::exception& other) {
        return QStringLiteral("<not an EError> ") + QString::fromStdString(other.what());
    }
    return std::nullopt;
}

// While it lives, no file of this process grows past `bytes`: a write past it fails
// (EFBIG) instead of ending the process with SIGXFSZ, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit lowered{bytes, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = SIG_DFL;
};

} // namespace testsupport
