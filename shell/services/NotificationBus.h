#pragma once
// The notification server's face on the session bus: org.freedesktop.Notifications
// at /org/freedesktop/Notifications, the Desktop Notifications protocol 1.2. It
// turns the calls into the center's notifications and its closes and actions
// into the protocol's signals. It takes the name only when no other server holds
// it, and never waits in line for it.
#include "BusClaim.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class NotificationCenter;

class NotificationBus : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    static constexpr const char* kService = "org.freedesktop.Notifications";
    static constexpr const char* kPath = "/org/freedesktop/Notifications";

    NotificationBus(NotificationCenter& center, QDBusConnection connection);
    ~NotificationBus() override;

    // Registers the object and takes the name; false when another server holds it,
    // or there is no bus: then nothing of this server is on the bus.
    bool start();

    // The members bear the protocol's names.
    // NOLINTBEGIN(readability-identifier-naming)
public slots:
    Q_SCRIPTABLE QStringList GetCapabilities();
    Q_SCRIPTABLE uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                             const QString& body, const QStringList& actions, const QVariantMap& hints,
                             int expireTimeout);
    Q_SCRIPTABLE void CloseNotification(uint id);
    Q_SCRIPTABLE QString GetServerInformation(QString& vendor, QString& version, QString& protocolVersion);

signals:
    Q_SCRIPTABLE void NotificationClosed(uint id, uint reason);
    Q_SCRIPTABLE void ActionInvoked(uint id, const QString& actionKey);
    // NOLINTEND(readability-identifier-naming)

private:
    NotificationCenter& center_;
    BusClaim claim_;
};
