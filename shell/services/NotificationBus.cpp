#include "NotificationBus.h"

#include "NotificationCenter.h"

#include <QDBusConnectionInterface>
#include <QDBusError>

namespace {
constexpr const char* kProtocolVersion = "1.2";
const QStringList kCapabilities = {QStringLiteral("actions"), QStringLiteral("body"), QStringLiteral("body-markup"),
                                   QStringLiteral("icon-static")};
} // namespace

NotificationBus::NotificationBus(NotificationCenter& center, QDBusConnection connection)
    : center_(center),
      connection_(std::move(connection))
{
    connect(&center_, &NotificationCenter::closed, this,
            [this](unsigned id, CloseReason reason) { emit NotificationClosed(id, static_cast<uint>(reason)); });
    connect(&center_, &NotificationCenter::actionInvoked, this, &NotificationBus::ActionInvoked);
}

NotificationBus::~NotificationBus()
{
    if (!registered_)
        return;
    connection_.unregisterService(QLatin1String(kService));
    connection_.unregisterObject(QLatin1String(kPath));
}

bool NotificationBus::start()
{
    if (!connection_.isConnected() || !connection_.interface())
        return false;
    if (!connection_.registerObject(QLatin1String(kPath), this,
                                    QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportScriptableSignals))
        return false;
    const auto reply =
        connection_.interface()->registerService(QLatin1String(kService), QDBusConnectionInterface::DontQueueService,
                                                 QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        connection_.unregisterObject(QLatin1String(kPath));
        return false;
    }
    registered_ = true;
    return true;
}

QStringList NotificationBus::GetCapabilities()
{
    return kCapabilities;
}

uint NotificationBus::Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                             const QString& body, const QStringList& actions, const QVariantMap& hints,
                             int expireTimeout)
{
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

void NotificationBus::CloseNotification(uint id)
{
    // The protocol answers a notification that is not shown with an empty error.
    if (!center_.close(id, CloseReason::ClosedByCall))
        sendErrorReply(QDBusError::InvalidArgs, QString());
}

QString NotificationBus::GetServerInformation(QString& vendor, QString& version, QString& protocolVersion)
{
    vendor = QStringLiteral("Brambleden");
    version = QStringLiteral(BRAMBLEDEN_VERSION);
    protocolVersion = QLatin1String(kProtocolVersion);
    return QStringLiteral("Brambleden");
}
