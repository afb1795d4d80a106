#include "GioDesktopEntries.h"

#include "../file/AutostartFiles.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <optional>

namespace platform::gio {

namespace {
// GNOME's own switch for autostart entries, which other desktops honour too.
constexpr const char* kAutostartEnabledKey = "X-GNOME-Autostart-enabled";

// Owns one reference of a GObject.
template <typename T>
struct Unref {
    void operator()(T* object) const { g_object_unref(object); }
};
template <typename T>
using GPtr = std::unique_ptr<T, Unref<T>>;

std::string text(const char* value)
{
    return value ? std::string(value) : std::string();
}

bool shownHere(GDesktopAppInfo* info)
{
    return !g_desktop_app_info_get_is_hidden(info) && g_desktop_app_info_get_show_in(info, kDesktopName);
}

InstalledApplication describe(GAppInfo* app)
{
    auto* desktop = G_DESKTOP_APP_INFO(app);
    InstalledApplication entry;
    entry.id = text(g_app_info_get_id(app));
    entry.name = text(g_app_info_get_name(app));
    entry.categories = text(g_desktop_app_info_get_categories(desktop));
    entry.command = text(g_app_info_get_executable(app));
    GIcon* icon = g_app_info_get_icon(app);
    if (icon && G_IS_THEMED_ICON(icon)) {
        const gchar* const* names = g_themed_icon_get_names(G_THEMED_ICON(icon));
        entry.icon = text(names ? names[0] : nullptr);
    } else if (icon && G_IS_FILE_ICON(icon)) {
        char* path = g_file_get_path(g_file_icon_get_file(G_FILE_ICON(icon)));
        entry.icon = text(path);
        g_free(path);
    }
    return entry;
}

// What the menus take of an installed application's entry; nothing when this
// desktop's menus do not show it.
std::optional<InstalledApplication> shownApplication(GDesktopAppInfo* info)
{
    if (g_desktop_app_info_get_nodisplay(info) || !shownHere(info))
        return std::nullopt;
    return describe(G_APP_INFO(info));
}

// Whether an autostart entry starts with this desktop's session.
bool startsWithSession(GDesktopAppInfo* entry)
{
    return shownHere(entry) && (!g_desktop_app_info_has_key(entry, kAutostartEnabledKey) ||
                                g_desktop_app_info_get_boolean(entry, kAutostartEnabledKey));
}

// The entry GIO reads from `text`, as it reads an entry's file; null when it is
// none (not a key file, no [Desktop Entry], a TryExec program that is missing).
GPtr<GDesktopAppInfo> entryOfText(const std::string& text)
{
    GKeyFile* keys = g_key_file_new();
    GPtr<GDesktopAppInfo> entry;
    if (g_key_file_load_from_data(keys, text.data(), text.size(), G_KEY_FILE_NONE, nullptr))
        entry.reset(g_desktop_app_info_new_from_keyfile(keys));
    g_key_file_unref(keys);
    return entry;
}

bool launchInfo(GAppInfo* app)
{
    GError* error = nullptr;
    const bool started = g_app_info_launch(app, nullptr, nullptr, &error);
    if (error)
        g_error_free(error);
    return started;
}
} // namespace

// GAppInfoMonitor tells once per change and again only after the list has been read.
struct GioDesktopEntries::Monitor {
    GPtr<GAppInfoMonitor> monitor{g_app_info_monitor_get()};
    Changed changed;
    gulong handler = 0;

    static void onChanged(GAppInfoMonitor*, gpointer self)
    {
        auto* m = static_cast<Monitor*>(self);
        if (m->changed)
            m->changed();
    }
    ~Monitor()
    {
        if (handler)
            g_signal_handler_disconnect(monitor.get(), handler);
    }
};

GioDesktopEntries::GioDesktopEntries() = default;
GioDesktopEntries::~GioDesktopEntries() = default;

std::vector<InstalledApplication> GioDesktopEntries::applications()
{
    std::vector<InstalledApplication> shown;
    GList* all = g_app_info_get_all();
    for (GList* item = all; item; item = item->next) {
        auto* app = static_cast<GAppInfo*>(item->data);
        if (!G_IS_DESKTOP_APP_INFO(app))
            continue;
        if (std::optional<InstalledApplication> entry = shownApplication(G_DESKTOP_APP_INFO(app)))
            shown.push_back(std::move(*entry));
    }
    g_list_free_full(all, g_object_unref);
    return shown;
}

void GioDesktopEntries::watch(Changed changed)
{
    monitor_ = std::make_unique<Monitor>();
    monitor_->changed = std::move(changed);
    monitor_->handler =
        g_signal_connect(monitor_->monitor.get(), "changed", G_CALLBACK(&Monitor::onChanged), monitor_.get());
    // The monitor watches the folders of the entries read since: read them once.
    g_list_free_full(g_app_info_get_all(), g_object_unref);
}

bool GioDesktopEntries::launch(const std::string& id)
{
    GPtr<GDesktopAppInfo> app(g_desktop_app_info_new(id.c_str()));
    return app && launchInfo(G_APP_INFO(app.get()));
}

std::vector<std::string> GioDesktopEntries::startAutostart()
{
    std::vector<std::string> started;
    for (const QString& file : file::autostartFiles(file::sessionConfigFolders())) {
        // Null as well when TryExec names a program that is not there.
        GPtr<GDesktopAppInfo> entry(g_desktop_app_info_new_from_filename(file.toLocal8Bit().constData()));
        if (entry && startsWithSession(entry.get()) && launchInfo(G_APP_INFO(entry.get())))
            started.push_back(file.toStdString());
    }
    return started;
}

std::optional<InstalledApplication> applicationInEntry(const std::string& text)
{
    const GPtr<GDesktopAppInfo> entry = entryOfText(text);
    return entry ? shownApplication(entry.get()) : std::nullopt;
}

bool autostartsInEntry(const std::string& text)
{
    const GPtr<GDesktopAppInfo> entry = entryOfText(text);
    return entry && startsWithSession(entry.get());
}

} // namespace platform::gio
