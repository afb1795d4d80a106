#include "DesktopServices.h"

#include "NotificationBus.h"
#include "NotificationCenter.h"
#include "NotificationPopup.h"
#include "StatusNotifierWatcher.h"
#include "TrayArea.h"
#include "TrayHost.h"
#include "XEmbedTray.h"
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
          notifications_(center_, bus)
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
        // The host hears of the watcher's name changing hands from here on.
        host_.emplace(bus);
        host_->start();
        tray_ = new TrayArea(*host_, &panel, panel.height());
        panel.addBesideClock(tray_);
        startXEmbedTray();
    }

    ~BusServices() override
    {
        xembed_.stop();
        delete tray_;
    }

private:
    // Programs that found no watcher when they started (Qt's status icons fall
    // back to it then) dock their icons over XEmbed, where no other tray runs.
    void startXEmbedTray()
    {
        QObject::connect(&xembed_, &XEmbedTray::iconArrived, tray_, [this](xcb_window_t icon) {
            xembed_.dock(icon, *tray_->addPlace(icon), TrayArea::kIconSide + kXEmbedMargin);
        });
        QObject::connect(&xembed_, &XEmbedTray::iconLeft, tray_,
                         [this](xcb_window_t icon) { tray_->removePlace(icon); });
        xembed_.start();
    }

    static constexpr int kXEmbedMargin = 4; // an icon that draws itself has no button's padding

    NotificationCenter center_;
    NotificationBus notifications_;
    std::optional<StatusNotifierWatcher> watcher_;
    std::optional<TrayHost> host_;
    QPointer<TrayArea> tray_; // a child of the panel, gone before the host
    XEmbedTray xembed_;       // its icons handed back before the tray goes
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
