#pragma once
// The tray's host on the session bus: it registers with the StatusNotifierWatcher
// (the session's own, or the desktop's where none ran), keeps one TrayItem for
// each item the watcher lists, and tells when one comes and goes. When the
// watcher changes hands it registers again and reads the list anew.
#include "TrayRules.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>

#include <map>

class TrayItem;

class TrayHost : public QObject {
    Q_OBJECT
public:
    explicit TrayHost(QDBusConnection connection, QObject* parent = nullptr);
    ~TrayHost() override;

    // Takes the host's bus name and registers with the watcher; false without a bus.
    bool start();

signals:
    void itemAdded(TrayItem* item);
    void itemRemoved(TrayItem* item); // deleted right after

private slots:
    void itemRegistered(const QString& key);
    void itemUnregistered(const QString& key);

private:
    void registerWithWatcher();
    void readItems();
    void forgetService(const QString& service);

    QDBusConnection connection_;
    QString name_;
    QDBusServiceWatcher watcher_;        // the watcher's name changing hands
    QDBusServiceWatcher itemOwners_;     // the items' bus names leaving
    std::map<QString, TrayItem*> items_; // by key
};
