/*
 * Keeps items_ in step with a StatusNotifierWatcher through two channels: its signals for later
 * changes, and an asynchronous read of its list for what is there already. Both end in
 * itemRegistered(), which drops a key it holds, so it does not matter which comes first. Items
 * leave through itemUnregistered(), either on the watcher's word or because their bus name
 * vanished. A new owner of the watcher's name starts the registration and the read again.
 */
#include "TrayHost.h"

#include "StatusNotifierWatcher.h"
#include "TrayItem.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

namespace {
QDBusMessage watcherCall(const char* interface, const char* method)
{
    return QDBusMessage::createMethodCall(QLatin1String(StatusNotifierWatcher::kService),
                                          QLatin1String(StatusNotifierWatcher::kPath), QLatin1String(interface),
                                          QLatin1String(method));
}
} // namespace

TrayHost::TrayHost(QDBusConnection connection, QObject* parent)
    : QObject(parent),
      connection_(std::move(connection)),
      watcher_(QLatin1String(StatusNotifierWatcher::kService), connection_, QDBusServiceWatcher::WatchForOwnerChange),
      itemOwners_(QString(), connection_, QDBusServiceWatcher::WatchForUnregistration)
{
    connect(&watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                // An empty new owner means the watcher left and nobody took its name, so there is
                // nobody to register with until the next change.
                if (!newOwner.isEmpty())
                    registerWithWatcher();
            });
    connect(&itemOwners_, &QDBusServiceWatcher::serviceUnregistered, this, &TrayHost::forgetService);
}

TrayHost::~TrayHost()
{
    if (!name_.isEmpty())
        connection_.unregisterService(name_);
}

bool TrayHost::start()
{
    if (!connection_.isConnected() || !connection_.interface())
        return false;
    name_ = QStringLiteral("org.kde.StatusNotifierHost-%1").arg(QCoreApplication::applicationPid());
    // A refused name does not stop the host: with name_ empty it registers under the connection's
    // unique name, and the destructor has no name to give back.
    if (!connection_.registerService(name_))
        name_.clear();
    const auto hear = [this](const char* signal, const char* slot) {
        connection_.connect(QLatin1String(StatusNotifierWatcher::kService), QLatin1String(StatusNotifierWatcher::kPath),
                            QLatin1String(StatusNotifierWatcher::kInterface), QLatin1String(signal), this, slot);
    };
    // Subscribing comes before reading the list, or an item registering between the two would be
    // missed by both.
    hear("StatusNotifierItemRegistered", SLOT(itemRegistered(QString)));
    hear("StatusNotifierItemUnregistered", SLOT(itemUnregistered(QString)));
    registerWithWatcher();
    return true;
}

void TrayHost::registerWithWatcher()
{
    auto request = watcherCall(StatusNotifierWatcher::kInterface, "RegisterStatusNotifierHost");
    request << (name_.isEmpty() ? connection_.baseService() : name_);
    connection_.call(request, QDBus::NoBlock);
    readItems();
}

void TrayHost::readItems()
{
    auto request = watcherCall("org.freedesktop.DBus.Properties", "Get");
    request << QLatin1String(StatusNotifierWatcher::kInterface) << QStringLiteral("RegisteredStatusNotifierItems");
    auto* answer = new QDBusPendingCallWatcher(connection_.asyncCall(request), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this, answer] {
        answer->deleteLater();
        const QDBusMessage reply = answer->reply();
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return;
        // Properties.Get answers with a variant around the value, so the list of keys lies one
        // layer further in.
        const QStringList keys = reply.arguments().constFirst().value<QDBusVariant>().variant().toStringList();
        for (const QString& key : keys)
            itemRegistered(key);
    });
}

void TrayHost::itemRegistered(const QString& key)
{
    // There is no sender to go by here, so a bare object path yields no address and is passed
    // over.
    const auto address = itemAddress(key, QString());
    if (!address || items_.contains(address->key()))
        return;
    auto* item = new TrayItem(connection_, *address, this);
    items_.emplace(address->key(), item);
    if (!itemOwners_.watchedServices().contains(address->service))
        itemOwners_.addWatchedService(address->service);
    emit itemAdded(item);
}

void TrayHost::itemUnregistered(const QString& key)
{
    const auto address = itemAddress(key, QString());
    const auto it = address ? items_.find(address->key()) : items_.end();
    if (it == items_.end())
        return;
    TrayItem* item = it->second;
    // The item leaves the map before the signal, so a repeated notice finds nothing, and
    // deleteLater() keeps the pointer valid for slots called directly.
    items_.erase(it);
    emit itemRemoved(item);
    item->deleteLater();
}

void TrayHost::forgetService(const QString& service)
{
    // The keys are collected first because itemUnregistered() erases from items_, which would
    // break a loop still walking it.
    QStringList gone;
    for (const auto& [key, item] : items_)
        if (item->address().service == service)
            gone.append(key);
    for (const QString& key : gone)
        itemUnregistered(key);
    itemOwners_.removeWatchedService(service);
}
