#pragma once
// An object of the desktop's on the session bus under a well-known name it holds
// alone: the name is taken only when nobody holds it, never waited in line for,
// and given up, with the object, when the claim ends.
#include <QDBusConnection>
#include <QString>

class BusClaim {
public:
    BusClaim(QDBusConnection connection, QString service, QString path);
    ~BusClaim();
    BusClaim(const BusClaim&) = delete;
    BusClaim& operator=(const BusClaim&) = delete;

    // Puts `object` at the path and takes the name; false, with nothing left on the
    // bus, when another holds it or no bus answers.
    bool claim(QObject* object, QDBusConnection::RegisterOptions options);

private:
    QDBusConnection connection_;
    QString service_;
    QString path_;
    bool held_ = false;
};
