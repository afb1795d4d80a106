#include "TextFile.h"

#include "Failure.h"
#include "platform/Paths.h"

#include <QFile>
#include <QSaveFile>

QString hostPath(const QString& path)
{
    return QString::fromStdString(platform::nativePath(path.toStdString()));
}

QStringList readTextLines(const QString& path)
{
    QFile file(hostPath(path));
    if (!file.open(QIODevice::ReadOnly))
        throw EError(QStringLiteral("Unable to open file \"%1\"").arg(path));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EError(QStringLiteral("Unable to read file \"%1\"").arg(path));

    QStringList lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const bool lastWithoutEnd = end < 0;
        if (lastWithoutEnd)
            end = bytes.size();
        QByteArray line = bytes.mid(start, end - start);
        if (!lastWithoutEnd && line.endsWith('\r'))
            line.chop(1);
        lines << QString::fromLocal8Bit(line);
        start = end + 1;
    }
    return lines;
}

void writeTextLines(const QString& path, const QStringList& lines)
{
    // Written whole to a temporary file and then put in place, so a failure never
    // leaves half a file behind.
    QSaveFile file(hostPath(path));
    if (!file.open(QIODevice::WriteOnly))
        throw EError(QStringLiteral("Unable to create file \"%1\"").arg(path));
    for (const QString& line : lines) {
        file.write(line.toLocal8Bit());
        file.write("\r\n", 2);
    }
    if (!file.commit())
        throw EError(QStringLiteral("Unable to create file \"%1\"").arg(path));
}
