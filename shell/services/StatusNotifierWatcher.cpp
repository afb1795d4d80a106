/*
 * Keeps the registered tray items and hosts in step with the bus names behind them. A registration
 * first watches the name, then records or announces it; when the name leaves the bus, serviceLeft
 * drops and announces everything under it and ends the watch.
 */
#include "StatusNotifierWatcher.h"

#include <QDBusConnectionInterface>
#include <QDBusError>

StatusNotifierWatcher::StatusNotifierWatcher(QDBusConnection connection)
    : connection_(std::move(connection)),
      owners_(QString(), connection_, QDBusServiceWatcher::WatchForUnregistration),
      claim_(connection_, QLatin1String(kService), QLatin1String(kPath))
{
    connect(&owners_, &QDBusServiceWatcher::serviceUnregistered, this, &StatusNotifierWatcher::serviceLeft);
}

StatusNotifierWatcher::~StatusNotifierWatcher() = default;

bool StatusNotifierWatcher::start()
{
    // Only members marked scriptable are exported, so the private slots and helpers stay off the
    // bus.
    return claim_.claim(this, QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportScriptableSignals |
                                  QDBusConnection::ExportScriptableProperties);
}

void StatusNotifierWatcher::watch(const QString& service)
{
    // One name may register several items and be a host as well, yet it is watched once.
    if (!owners_.watchedServices().contains(service))
        owners_.addWatchedService(service);
}

void StatusNotifierWatcher::RegisterStatusNotifierItem(const QString& service)
{
    // The caller's own bus name goes along, because an object path alone does not tell whose it
    // is.
    const auto item = itemAddress(service, message().service());
    if (!item) {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("not a bus name or object path: ") + service);
        return;
    }
    // It may have left between its call and this answer.
    if (!connection_.interface()->isServiceRegistered(item->service))
        return;
    watch(item->service);
    if (items_.add(*item))
        emit StatusNotifierItemRegistered(item->key());
}

void StatusNotifierWatcher::RegisterStatusNotifierHost(const QString& service)
{
    if (hosts_.contains(service))
        return;
    hosts_.append(service);
    watch(service);
    emit StatusNotifierHostRegistered();
}

void StatusNotifierWatcher::serviceLeft(const QString& service)
{
    for (const QString& key : items_.removeService(service))
        emit StatusNotifierItemUnregistered(key);
    // Hosts are told of as a group: the signal goes out only when the last one has left.
    if (hosts_.removeAll(service) > 0 && hosts_.isEmpty())
        emit StatusNotifierHostUnregistered();
    owners_.removeWatchedService(service);
}
