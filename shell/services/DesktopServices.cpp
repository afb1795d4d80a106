#include "DesktopServices.h"

#include "NotificationBus.h"
#include "NotificationCenter.h"
#include "NotificationPopup.h"
#include "StatusNotifierWatcher.h"
#include "TrayArea.h"
#include "TrayHost.h"
#include "shell/panels/TopPanel.h"

#include <QDBusConnectionInterface>
#include <QPointer>

#include <cstdio>
#include <optional>

namespace {
class BusServices : public DesktopServices {
public:
    BusServices(TopPanel& panel, platform::WindowEffects& effects, const QDBusConnection& bus)
        : center_(panel.geometry().bottom() + 1, effects),
          notifications_(center_, bus),
          host_(bus)
    {
        NotificationPopup::installAccessibility();
        if (!notifications_.start())
            std::fputs("brambleden: another notification server runs on the session bus: it keeps the "
                       "notifications\n",
                       stderr);
        // Where no watcher runs, the desktop's own takes the items' registrations.
        if (!bus.interface()->isServiceRegistered(QLatin1String(StatusNotifierWatcher::kService))) {
            watcher_.emplace(bus);
            if (!watcher_->start())
                watcher_.reset(); // another came first
        }
        host_.start();
        tray_ = new TrayArea(host_, &panel, panel.height());
        panel.addBesideClock(tray_);
    }

    ~BusServices() override { delete tray_; }

private:
    NotificationCenter center_;
    NotificationBus notifications_;
    std::optional<StatusNotifierWatcher> watcher_;
    TrayHost host_;
    QPointer<TrayArea> tray_; // a child of the panel, gone before the host
};
} // namespace

std::unique_ptr<DesktopServices> startDesktopServices(TopPanel& panel, platform::WindowEffects& effects)
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) {
        std::fputs("brambleden: no session bus: no notifications and no tray\n", stderr);
        return nullptr;
    }
    return std::make_unique<BusServices>(panel, effects, bus);
}
