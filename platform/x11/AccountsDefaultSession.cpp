#include "AccountsDefaultSession.h"

#include "../file/DmrcSession.h"
#include "../file/FileReplacement.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDir>
#include <QFile>

#include <unistd.h>

namespace platform::x11 {

namespace {
constexpr const char* kService = "org.freedesktop.Accounts";
constexpr const char* kUserInterface = "org.freedesktop.Accounts.User";
constexpr qint64 kLargestDmrc = 64 * 1024;

// This user's record of the accounts service; null when the service is not there.
std::unique_ptr<QDBusInterface> userRecord()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return nullptr;
    QDBusInterface accounts(kService, QStringLiteral("/org/freedesktop/Accounts"), kService, bus);
    if (!accounts.isValid())
        return nullptr;
    const QDBusReply<QDBusObjectPath> user =
        accounts.call(QStringLiteral("FindUserById"), static_cast<qint64>(getuid()));
    if (!user.isValid())
        return nullptr;
    auto record = std::make_unique<QDBusInterface>(kService, user.value().path(), kUserInterface, bus);
    return record->isValid() ? std::move(record) : nullptr;
}

// Both names: older services know XSession alone, newer ones Session as well.
bool setRecorded(QDBusInterface& record, const QString& session)
{
    const QDBusReply<void> xsession = record.call(QStringLiteral("SetXSession"), session);
    const QDBusReply<void> named = record.call(QStringLiteral("SetSession"), session);
    return xsession.isValid() || named.isValid();
}

QByteArray readDmrc()
{
    QFile file(AccountsDefaultSession::dmrcFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(kLargestDmrc);
}

bool writeDmrc(const QString& session)
{
    return file::replaceWholeFile(AccountsDefaultSession::dmrcFile(), file::withDmrcSession(readDmrc(), session));
}
} // namespace

QString AccountsDefaultSession::dmrcFile()
{
    return QDir::homePath() + QStringLiteral("/.dmrc");
}

bool AccountsDefaultSession::choose(const std::string& session)
{
    const QString name = QString::fromStdString(session);
    if (auto record = userRecord())
        if (setRecorded(*record, name))
            return true;
    return writeDmrc(name);
}

void AccountsDefaultSession::forget(const std::string& session)
{
    const QString name = QString::fromStdString(session);
    if (auto record = userRecord()) {
        if (record->property("XSession").toString() == name || record->property("Session").toString() == name)
            setRecorded(*record, QString());
    }
    if (QFile::exists(dmrcFile()) && file::dmrcSession(readDmrc()) == name)
        writeDmrc(QString());
}

} // namespace platform::x11
