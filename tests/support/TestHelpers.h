#pragma once
// Small helpers the tests share: files read and written whole, and the text of the
// error a call raises.
#include "base/core/Failure.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include <functional>
#include <optional>

namespace testsupport {

// The file's bytes, or "<missing>" when it cannot be read.
inline QByteArray fileContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The text of the error the call raises, or nothing.
inline std::optional<QString> errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EError& error) {
        return QString::fromStdString(error.what());
    }
    return std::nullopt;
}

} // namespace testsupport
