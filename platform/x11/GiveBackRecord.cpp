#include "GiveBackRecord.h"
#include "../Guardian.h"
#include "../file/AutostartEntry.h"
#include "../file/FileReplacement.h"
#include "GiveBackFiles.h"
#include "HiddenWindows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace platform::x11 {

namespace {

const QString kAutostartFile = QString::fromLatin1(kGiveBackAutostartFile);
const QString kServerField = QStringLiteral("server");
const QString kRecordSuffix = QStringLiteral(".json");

QString recordFile(const std::string& server)
{
    return QString::fromStdString(giveBackRecordPath(server));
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

std::vector<xcb_window_t> recordedWindows(const QJsonObject& record, const char* list)
{
    std::vector<xcb_window_t> windows;
    for (const QJsonValue& window : record.value(QLatin1String(list)).toArray())
        windows.push_back(static_cast<xcb_window_t>(window.toInteger()));
    return windows;
}

} // namespace

QString giveBackRecordFolder()
{
    return QString::fromStdString(giveBackRecordFolderPath());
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
        forgetGiveBackRecord(x.server());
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
    const QJsonObject record = readRecord(recordFile(serverName(display)));
    RecordedWindows recorded;
    for (std::size_t i = 0; i < std::size(kHiddenLists); ++i)
        recorded[i] = recordedWindows(record, kHiddenLists[i]);
    giveBackServerWindows(display, recorded);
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
