#include "GiveBackRecord.h"
#include "../Guardian.h"
#include "../file/AutostartEntry.h"
#include "../file/FileReplacement.h"
#include "GiveBackFiles.h"
#include "GiveBackRecordText.h"
#include "HiddenWindows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace platform::x11 {

namespace {

constexpr const char* kRecordSuffix = ".json";

QString recordFile(const std::string& server)
{
    return QString::fromStdString(giveBackRecordPath(server));
}

GiveBackRecordText readRecord(const QString& file)
{
    QFile f(file);
    const QByteArray json = f.open(QIODevice::ReadOnly) ? f.read(kLongestGiveBackRecord) : QByteArray();
    return readGiveBackRecord(json, kHiddenLists);
}

bool writeRecord(const QString& file, const GiveBackRecordText& record)
{
    QDir().mkpath(giveBackRecordFolder());
    return file::replaceWholeFile(file, giveBackRecordJson(record));
}

QStringList recordFiles()
{
    QStringList files;
    const QDir folder(giveBackRecordFolder());
    for (const QString& name : folder.entryList({QString(u'*') + kRecordSuffix}, QDir::Files))
        files << folder.filePath(name);
    return files;
}

} // namespace

QString giveBackRecordFolder()
{
    return QString::fromStdString(giveBackRecordFolderPath());
}

void recordHidden(XConnection& x)
{
    GiveBackRecordText record{.server = QString::fromStdString(x.server()), .windows = {}};
    bool anyHidden = false;
    std::vector<xcb_get_property_cookie_t> asked;
    for (const char* list : kHiddenLists)
        asked.push_back(x.askProperty32(x.root(), x.atom(list), XCB_ATOM_WINDOW));
    for (std::size_t i = 0; i < std::size(kHiddenLists); ++i) {
        std::vector<std::uint32_t>& windows = record.windows[kHiddenLists[i]];
        for (xcb_window_t window : x.property32(asked[i], XCB_ATOM_WINDOW))
            windows.push_back(window);
        anyHidden = anyHidden || !windows.empty();
    }
    if (!anyHidden) {
        forgetGiveBackRecord(x.server());
        return;
    }
    // Best effort: the lists on the server stay the record the guardian reads.
    writeRecord(recordFile(x.server()), record);
    file::writeAutostartEntry({.fileName = kGiveBackAutostartFile,
                               .name = QStringLiteral("Brambleden: give the desktop back"),
                               .program = QCoreApplication::applicationFilePath(),
                               .arguments = {QLatin1String(kGiveBackArgument)}});
}

void giveBackServer(const std::string& display)
{
    GiveBackRecordText record = readRecord(recordFile(serverName(display)));
    RecordedWindows recorded;
    for (std::size_t i = 0; i < std::size(kHiddenLists); ++i)
        recorded[i] = std::move(record.windows[kHiddenLists[i]]);
    giveBackServerWindows(display, recorded);
}

void giveBackRecorded()
{
    QStringList servers;
    for (const QString& file : recordFiles()) {
        const QString server = readRecord(file).server;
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
        file::removeAutostartEntry(kGiveBackAutostartFile);
}

} // namespace platform::x11
