#pragma once
// Plain text files as the desktop's settings use them: lines end at CR LF or LF when
// read and are written with CR LF. Failures raise EError with the standard texts.
#include <QString>
#include <QStringList>

// Every path the desktop builds goes through here before it reaches the file system.
QString hostPath(const QString& path);

QStringList readTextLines(const QString& path);
void writeTextLines(const QString& path, const QStringList& lines);
