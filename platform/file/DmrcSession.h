#pragma once
// The user's default session in ~/.dmrc, the file display managers read when the
// accounts service is not there: a "[Desktop]" group with "Session=<name>".
#include <QByteArray>
#include <QString>

namespace platform::file {

// `dmrc` with its [Desktop] group's Session set to `session` (the group added when
// missing), or, with an empty `session`, without that line; the other lines as
// they were.
QByteArray withDmrcSession(const QByteArray& dmrc, const QString& session);
// The [Desktop] group's Session; empty when there is none.
QString dmrcSession(const QByteArray& dmrc);

} // namespace platform::file
