#pragma once
// Small helpers for the folder tests: files in a temporary folder and a caption
// measure that makes widths easy to reason about.
#include "base/core/HostBytes.h"
#include "folders/model/IconGrid.h"
#include "folders/model/TransferPlan.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <filesystem>
#include <fstream>

// Every caption is 7 pixels per character wide.
inline constexpr int kCaptionCharWidth = 7;
inline int measureCaption(const QString& text)
{
    return kCaptionCharWidth * static_cast<int>(text.size());
}

inline constexpr QSize kDesignSize{396, 300};

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Files named by bytes, which need not be valid UTF-8: Qt's own file classes
// cannot reach such a name.
inline std::filesystem::path bytePath(const QString& folder, const QByteArray& name)
{
    return std::filesystem::path((toHostBytes(folder) + name).toStdString());
}
inline bool writeByteNamed(const QString& folder, const QByteArray& name, const QByteArray& bytes)
{
    std::ofstream file(bytePath(folder, name), std::ios::binary);
    file.write(bytes.constData(), bytes.size());
    return bool(file.flush());
}
inline QByteArray readByteNamed(const QString& folder, const QByteArray& name)
{
    std::ifstream file(bytePath(folder, name), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    return file ? QByteArray::fromStdString(bytes) : QByteArray("<missing>");
}
inline QList<QByteArray> byteEntriesOf(const QString& folder)
{
    QList<QByteArray> names;
    for (const auto& entry : std::filesystem::directory_iterator(bytePath(folder, {})))
        names << QByteArray::fromStdString(entry.path().filename().native());
    std::sort(names.begin(), names.end());
    return names;
}

// Every entry below `folder`, sorted, as "path: what it is", links not followed:
// "a.txt: file bytes", "sub: folder", "menu: link to soup.txt".
inline QStringList treeOf(const QString& folder)
{
    namespace fs = std::filesystem;
    QStringList entries;
    const fs::path root = hostFsPath(folder);
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const QString name = fromHostFsPath(it->path().lexically_relative(root));
        if (it->is_symlink())
            entries << name + ": link to " + fromHostFsPath(fs::read_symlink(it->path()));
        else if (it->is_directory())
            entries << name + ": folder";
        else
            entries << name + ": file " + readFile(fromHostFsPath(it->path()));
    }
    entries.sort();
    return error ? QStringList{"<unreadable>"} : entries;
}

inline QStringList captions(const IconGrid& grid)
{
    QStringList names;
    for (const IconPair& pair : grid.inUse())
        names << pair.caption;
    return names;
}

inline QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

inline int indexOf(const IconGrid& grid, const QString& caption)
{
    return static_cast<int>(captions(grid).indexOf(caption));
}

// The folder's entries, sorted, as the disk has them.
inline QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Paste's question answered with `choice`; the names it was asked about go to `asked`.
inline AskReplace answering(ReplaceChoice choice, QStringList& asked)
{
    return [&asked, choice](const QString& name) {
        asked << name;
        return choice;
    };
}
