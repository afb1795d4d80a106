/*
 * Mirrors one item's properties and passes clicks and menu requests on to it over D-Bus.
 * Construction and each change signal lead to refresh(), which fetches the whole property set,
 * replaces state_ in one go and emits changed(). Requests whose answer matters go through
 * whenAnswered(); the rest are sent without waiting for a result. The menu calls use the path in
 * state_, so they find no menu until a first refresh has been answered.
 */
#include "TrayItem.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDateTime>

namespace {
constexpr const char* kMenuInterface = "com.canonical.dbusmenu";
constexpr const char* kPropertiesInterface = "org.freedesktop.DBus.Properties";
// What an item says when one of its properties changed.
constexpr const char* kChangeSignals[] = {"NewTitle",   "NewIcon",   "NewAttentionIcon", "NewOverlayIcon",
                                          "NewToolTip", "NewStatus", "NewIconThemePath", "NewMenu"};
constexpr int kWholeTree = -1;

// Runs `done` with the reply once it comes, on the interface thread.
template <typename Done>
void whenAnswered(const QDBusPendingCall& call, QObject* context, Done done)
{
    // The context is both the watcher's parent and the receiver, so if it is destroyed first,
    // `done` does not run and the pointers it captured are not touched.
    auto* watcher = new QDBusPendingCallWatcher(call, context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, done] {
        watcher->deleteLater();
        done(watcher->reply());
    });
}
} // namespace

TrayItem::TrayItem(QDBusConnection connection, ItemAddress address, QObject* parent)
    : QObject(parent),
      connection_(std::move(connection)),
      address_(std::move(address))
{
    // refresh() takes no arguments, and Qt lets a slot ignore those a signal carries, so one slot
    // serves signals of differing signatures.
    for (const char* name : kChangeSignals)
        connection_.connect(address_.service, address_.path, QLatin1String(kInterface), QLatin1String(name), this,
                            SLOT(refresh()));
    refresh();
}

void TrayItem::refresh()
{
    auto request = QDBusMessage::createMethodCall(address_.service, address_.path, QLatin1String(kPropertiesInterface),
                                                  QStringLiteral("GetAll"));
    request << QLatin1String(kInterface);
    whenAnswered(connection_.asyncCall(request), this, [this](const QDBusMessage& reply) {
        // An error or an empty reply leaves the last good state_ and known_ as they were, and
        // changed() is not emitted.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return;
        QVariantMap properties;
        // The property map arrives still marshalled, as a QDBusArgument, and has to be streamed
        // out into a QVariantMap.
        reply.arguments().constFirst().value<QDBusArgument>() >> properties;
        state_ = itemStateOf(properties);
        known_ = true;
        emit changed();
    });
}

void TrayItem::call(const char* method, const QVariantList& arguments)
{
    auto request = QDBusMessage::createMethodCall(address_.service, address_.path, QLatin1String(kInterface),
                                                  QLatin1String(method));
    request.setArguments(arguments);
    connection_.call(request, QDBus::NoBlock);
}

void TrayItem::activate(QPoint at)
{
    call("Activate", {at.x(), at.y()});
}

void TrayItem::secondaryActivate(QPoint at)
{
    call("SecondaryActivate", {at.x(), at.y()});
}

void TrayItem::contextMenu(QPoint at)
{
    call("ContextMenu", {at.x(), at.y()});
}

void TrayItem::scroll(int delta, Qt::Orientation orientation)
{
    call("Scroll", {delta, orientation == Qt::Horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical")});
}

void TrayItem::requestMenu()
{
    if (state_.menuPath.isEmpty()) {
        emit menuMissing();
        return;
    }
    const auto menuCall = [this](const char* method) {
        return QDBusMessage::createMethodCall(address_.service, state_.menuPath, QLatin1String(kMenuInterface),
                                              QLatin1String(method));
    };
    // Lets the item fill the menu in before it is read.
    connection_.call(menuCall("AboutToShow") << 0, QDBus::NoBlock);
    auto layout = menuCall("GetLayout");
    // Entry 0 is the root of the menu, a depth of -1 takes in all its descendants, and an empty
    // list of names asks for all properties.
    layout << 0 << kWholeTree << QStringList();
    whenAnswered(connection_.asyncCall(layout), this, [this](const QDBusMessage& reply) {
        // A good reply holds the layout's revision and then the layout itself, hence index 1. An
        // error reply ends in menuMissing() too, so a caller can fall back the same way.
        const QVariantList arguments = reply.arguments();
        if (reply.type() != QDBusMessage::ReplyMessage || arguments.size() < 2 ||
            !arguments[1].canConvert<QDBusArgument>()) {
            emit menuMissing();
            return;
        }
        emit menuReady(menuLayoutOf(arguments[1].value<QDBusArgument>()));
    });
}

void TrayItem::chooseMenuEntry(int id)
{
    if (state_.menuPath.isEmpty())
        return;
    auto event = QDBusMessage::createMethodCall(address_.service, state_.menuPath, QLatin1String(kMenuInterface),
                                                QStringLiteral("Event"));
    // The Event method wants a variant and an unsigned timestamp: the QDBusVariant wrapper and the
    // cast give the arguments those D-Bus types, where a plain int would change the signature.
    event << id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0))
          << static_cast<uint>(QDateTime::currentSecsSinceEpoch());
    connection_.call(event, QDBus::NoBlock);
}
