#pragma once
// The text of a give-back record (GiveBackRecord.h): a JSON object naming the X
// server and, for each list of hidden windows, the ids of those windows. A record
// is read back by a later run, so what it holds is checked, not trusted: an id
// that is no 32-bit window id is left out.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace platform::x11 {

// Records are small; a file longer than this is not one of ours.
inline constexpr qint64 kLongestGiveBackRecord = qint64(1) << 20;

struct GiveBackRecordText {
    QString server;                                            // "" when the record names none (or is no record)
    std::map<std::string, std::vector<std::uint32_t>> windows; // by list name
};

QByteArray giveBackRecordJson(const GiveBackRecordText& record);
// The server and the windows of `lists` that `json` holds.
GiveBackRecordText readGiveBackRecord(const QByteArray& json, std::span<const char* const> lists);

} // namespace platform::x11
