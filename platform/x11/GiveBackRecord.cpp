#include "GiveBackRecord.h"
#include "../Guardian.h"
#include "../file/AutostartEntry.h"
#include "../file/FileReplacement.h"
#include "HiddenWindows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace platform::x11 {

namespace {

const QString kAutostartFile = QStringLiteral("brambleden-give-back.desktop");
const QString kServerField = QStringLiteral("server");
const QString kRecordSuffix = QStringLiteral(".json");

// Server names hold ":" and may hold "/": one file name each, all the same.
QString recordFile(const std::string& server)
{
    const QByteArray name = QUrl::toPercentEncoding(QString::fromStdString(server));
    return giveBackRecordFolder() + u'/' + QString::fromLatin1(name) + kRecordSuffix;
}

QJsonObject readRecord(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
}

bool writeRecord(const QString& file, const QJsonObject& record)
{
    QDir().mkpath(giveBackRecordFolder());
    return file::replaceWholeFile(file, QJsonDocument(record).toJson());
}

QStringList recordFiles()
{
    QStringList files;
    const QDir folder(giveBackRecordFolder());
    for (const QString& name : folder.entryList({u'*' + kRecordSuffix}, QDir::Files))
        files << folder.filePath(name);
    return files;
}

void removeRecord(const std::string& server)
{
    QFile::remove(recordFile(server));
    if (recordFiles().isEmpty())
        file::removeAutostartEntry(kAutostartFile);
}

std::vector<xcb_window_t> recordedWindows(const QJsonObject& record, const char* list)
{
    std::vector<xcb_window_t> windows;
    for (const auto& window : record.value(QLatin1String(list)).toArray())
        windows.push_back(static_cast<xcb_window_t>(window.toInteger()));
    return windows;
}

} // namespace

QString giveBackRecordFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1String("/brambleden/hidden-windows");
}

void recordHidden(XConnection& x)
{
    QJsonObject record{{kServerField, QString::fromStdString(x.server())}};
    bool anyHidden = false;
    std::vector<xcb_get_property_cookie_t> asked;
    for (const char* list : kHiddenLists)
        asked.push_back(x.askProperty32(x.root(), x.atom(list), XCB_ATOM_WINDOW));
    for (std::size_t i = 0; i < std::size(kHiddenLists); ++i) {
        const char* list = kHiddenLists[i];
        QJsonArray windows;
        for (xcb_window_t window : x.property32(asked[i], XCB_ATOM_WINDOW))
            windows.append(static_cast<qint64>(window));
        anyHidden = anyHidden || !windows.isEmpty();
        record.insert(QLatin1String(list), windows);
    }
    if (!anyHidden) {
        removeRecord(x.server());
        return;
    }
    // Best effort: the lists on the server stay the record the guardian reads.
    writeRecord(recordFile(x.server()), record);
    file::writeAutostartEntry({.fileName = kAutostartFile,
                               .name = QStringLiteral("Brambleden: give the desktop back"),
                               .program = QCoreApplication::applicationFilePath(),
                               .arguments = {QLatin1String(kGiveBackArgument)}});
}

void giveBackServer(const std::string& display)
{
    XConnection x(display);
    if (x.ok() && x.screen()) {
        const QJsonObject record = readRecord(recordFile(x.server()));
        for (const char* list : kHiddenLists) {
            std::vector<xcb_window_t> windows = recordedWindows(record, list);
            std::ranges::copy(listedHidden(x, list), std::back_inserter(windows));
            std::ranges::sort(windows);
            const auto [last, end] = std::ranges::unique(windows);
            windows.erase(last, end);
            giveBackMarked(x, windows);
            xcb_delete_property(x.get(), x.root(), x.atom(list));
        }
        x.sync();
    }
    // A server that cannot be reached has taken its windows with it.
    removeRecord(x.server());
}

void giveBackRecorded()
{
    QStringList servers;
    for (const QString& file : recordFiles()) {
        const QString server = readRecord(file).value(kServerField).toString();
        if (server.isEmpty())
            QFile::remove(file); // unreadable: it names nothing to give back
        else
            servers << server;
    }
    if (const std::string current = serverName(); !current.empty())
        servers << QString::fromStdString(current);
    servers.removeDuplicates();
    for (const QString& server : servers)
        giveBackServer(server.toStdString());
    if (recordFiles().isEmpty())
        file::removeAutostartEntry(kAutostartFile);
}

} // namespace platform::x11
