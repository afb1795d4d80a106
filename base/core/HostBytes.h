#pragma once
// Names as the host's file system stores them: bytes, which on Linux need not be
// valid UTF-8 (a name from an old archive, another locale, a USB stick). The
// desktop carries paths as QString all the same, losslessly: a byte that is not part
// of valid UTF-8 is kept as the code unit U+DC00 + byte, a lone low surrogate that
// no valid text holds, so a name read from a folder names the same entry when it
// goes back to the file system. Qt's own file classes would turn such a byte into
// U+FFFD and miss the entry: every file system call on a listed name goes through
// hostFsPath().
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <filesystem>

// The bytes of a name or path read from the file system, as the desktop carries them.
QString fromHostBytes(QByteArrayView bytes);
// The bytes the file system knows `path` by: the inverse of fromHostBytes().
QByteArray toHostBytes(const QString& path);
// The same bytes as a path for the standard library's file calls.
std::filesystem::path hostFsPath(const QString& path);

// What the screen shows of a name: every byte that is not valid UTF-8 as U+FFFD.
QString shownName(const QString& name);
// A path from the standard library's file calls, as the desktop carries it.
QString fromHostFsPath(const std::filesystem::path& path);
