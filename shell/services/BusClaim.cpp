/*
 * Puts an object and a well-known name on the bus as one step: either both hold, or claim() takes
 * back what it did. Only a claim that succeeded sets held_, which the destructor checks before
 * withdrawing both.
 */
#include "BusClaim.h"

#include <QDBusConnectionInterface>

BusClaim::BusClaim(QDBusConnection connection, QString service, QString path)
    : connection_(std::move(connection)),
      service_(std::move(service)),
      path_(std::move(path))
{
}

BusClaim::~BusClaim()
{
    if (!held_)
        return;
    connection_.unregisterService(service_);
    connection_.unregisterObject(path_);
}

bool BusClaim::claim(QObject* object, QDBusConnection::RegisterOptions options)
{
    // The object goes up before the name, so whoever finds the name finds the object there.
    if (!connection_.isConnected() || !connection_.interface() || !connection_.registerObject(path_, object, options))
        return false;
    const auto reply = connection_.interface()->registerService(service_, QDBusConnectionInterface::DontQueueService,
                                                                QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        connection_.unregisterObject(path_);
        return false;
    }
    held_ = true;
    return true;
}
