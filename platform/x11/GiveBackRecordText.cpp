#include "GiveBackRecordText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

namespace platform::x11 {

namespace {
constexpr const char* kServerField = "server";
constexpr qint64 kNoWindow = 0;
} // namespace

QByteArray giveBackRecordJson(const GiveBackRecordText& record)
{
    QJsonObject json{{kServerField, record.server}};
    for (const auto& [list, windows] : record.windows) {
        QJsonArray ids;
        for (const std::uint32_t window : windows)
            ids.append(static_cast<qint64>(window));
        json.insert(QString::fromStdString(list), ids);
    }
    return QJsonDocument(json).toJson();
}

GiveBackRecordText readGiveBackRecord(const QByteArray& json, std::span<const char* const> lists)
{
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    GiveBackRecordText record{.server = object.value(kServerField).toString(), .windows = {}};
    for (const char* list : lists) {
        std::vector<std::uint32_t>& windows = record.windows[list];
        for (const auto& window : object.value(QLatin1String(list)).toArray()) {
            const qint64 id = window.toInteger(kNoWindow);
            if (id > kNoWindow && id <= std::numeric_limits<std::uint32_t>::max())
                windows.push_back(static_cast<std::uint32_t>(id));
        }
    }
    return record;
}

} // namespace platform::x11
