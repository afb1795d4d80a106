/*
 * Translates between bus calls and the NotificationCenter, keeping no notifications itself. Notify
 * and CloseNotification go in to the center; the center's closed and actionInvoked come back out
 * as signals, wired in the constructor. The object is not on the bus until start() has claimed its
 * place there.
 */
#include "NotificationBus.h"

#include "NotificationCenter.h"

#include <QDBusError>

namespace {
constexpr const char* kProtocolVersion = "1.2";
const QStringList kCapabilities = {QStringLiteral("actions"), QStringLiteral("body"), QStringLiteral("body-markup"),
                                   QStringLiteral("icon-static")};
} // namespace

NotificationBus::NotificationBus(NotificationCenter& center, QDBusConnection connection)
    : center_(center),
      claim_(std::move(connection), QLatin1String(kService), QLatin1String(kPath))
{
    // The reason travels as its number, so the values of CloseReason are part of what clients see.
    connect(&center_, &NotificationCenter::closed, this,
            [this](unsigned id, CloseReason reason) { emit NotificationClosed(id, static_cast<uint>(reason)); });
    connect(&center_, &NotificationCenter::actionInvoked, this, &NotificationBus::ActionInvoked);
}

NotificationBus::~NotificationBus() = default;

bool NotificationBus::start()
{
    // Only members marked Q_SCRIPTABLE are exported, so a new bus call or signal needs that mark.
    return claim_.claim(this, QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportScriptableSignals);
}

QStringList NotificationBus::GetCapabilities()
{
    return kCapabilities;
}

uint NotificationBus::Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                             const QString& body, const QStringList& actions, const QVariantMap& hints,
                             int expireTimeout)
{
    // Worked out first because it goes into the notification and also decides on its expiry.
    const Urgency urgency = urgencyOf(hints);
    return center_.notify(replacesId, {.appName = appName,
                                       .summary = summary,
                                       .body = bodyAsRichText(body),
                                       .picture = pictureOf(appIcon, hints),
                                       .urgency = urgency,
                                       .actions = actionPairs(actions),
                                       .expiryMs = expiryOf(expireTimeout, urgency),
                                       .resident = hints.value(QStringLiteral("resident")).toBool()});
}

// A close that succeeds is announced through the center's closed signal, which goes out as
// NotificationClosed.
void NotificationBus::CloseNotification(uint id)
{
    // The protocol answers a notification that is not shown with an empty error.
    if (!center_.close(id, CloseReason::ClosedByCall))
        sendErrorReply(QDBusError::InvalidArgs, QString());
}

QString NotificationBus::GetServerInformation(QString& vendor, QString& version, QString& protocolVersion)
{
    // The return value and the three reference parameters go back together as the reply's four
    // strings, the return value first.
    vendor = QStringLiteral("Brambleden");
    version = QStringLiteral(BRAMBLEDEN_VERSION);
    protocolVersion = QLatin1String(kProtocolVersion);
    return QStringLiteral("Brambleden");
}
