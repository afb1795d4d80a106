#pragma once
// The tray's watcher on the session bus, org.kde.StatusNotifierWatcher at
// /StatusNotifierWatcher, for a session where none runs: items and hosts register
// with it, and it tells the hosts when an item comes or goes, an item going with
// the bus name that registered it.
#include "BusClaim.h"
#include "TrayRules.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusServiceWatcher>
#include <QObject>

class StatusNotifierWatcher : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
public:
    static constexpr const char* kService = "org.kde.StatusNotifierWatcher";
    static constexpr const char* kPath = "/StatusNotifierWatcher";
    static constexpr const char* kInterface = "org.kde.StatusNotifierWatcher";

    explicit StatusNotifierWatcher(QDBusConnection connection);
    ~StatusNotifierWatcher() override;

    // Registers the object and takes the name; false when another watcher holds it.
    bool start();

    QStringList registeredItems() const { return items_.keys(); }
    bool hostRegistered() const { return !hosts_.isEmpty(); }
    int protocolVersion() const { return 0; }

    // The members bear the protocol's names.
    // NOLINTBEGIN(readability-identifier-naming)
public slots:
    Q_SCRIPTABLE void RegisterStatusNotifierItem(const QString& service);
    Q_SCRIPTABLE void RegisterStatusNotifierHost(const QString& service);

signals:
    Q_SCRIPTABLE void StatusNotifierItemRegistered(const QString& item);
    Q_SCRIPTABLE void StatusNotifierItemUnregistered(const QString& item);
    Q_SCRIPTABLE void StatusNotifierHostRegistered();
    Q_SCRIPTABLE void StatusNotifierHostUnregistered();
    // NOLINTEND(readability-identifier-naming)

private:
    void serviceLeft(const QString& service);
    void watch(const QString& service);

    QDBusConnection connection_;
    QDBusServiceWatcher owners_; // the bus names of the items and hosts
    ItemRegistry items_;
    QStringList hosts_;
    BusClaim claim_;
};
