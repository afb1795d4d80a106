// An installed application's desktop entry, as GIO reads it for the desktop: what
// the Applications menu takes of it, the menu's groups and the menu itself, the
// launcher's choice for its name, and whether it would start with the session as
// an autostart entry.
#include "FuzzInput.h"
#include "accessories/launcher/LaunchRule.h"
#include "base/core/Error.h"
#include "platform/gio/GioDesktopEntries.h"
#include "shell/menus/ApplicationGroups.h"
#include "shell/menus/InstalledMenu.h"

#include <QApplication>

#include <algorithm>

using platform::InstalledApplication;

namespace {
QApplication* application = nullptr;

// The host's list: the entry of the input beside one of every kind.
class FuzzedEntries : public platform::DesktopEntries {
public:
    std::vector<InstalledApplication> listed;

    std::vector<InstalledApplication> applications() override { return listed; }
    void watch(Changed) override {}
    bool launch(const std::string&) override { return false; }
    std::vector<std::string> startAutostart() override { return {}; }
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(fuzzText(data, size));
    platform::gio::autostartsInEntry(text);
    const std::optional<InstalledApplication> entry = platform::gio::applicationInEntry(text);
    if (!entry)
        return 0;
    FuzzedEntries entries;
    entries.listed = {*entry, {.id = "editor.desktop", .name = "Editor", .categories = "Development;"}};
    std::size_t grouped = 0;
    for (const ApplicationGroup& group : groupApplications(entries.listed))
        grouped += group.applications.size();
    FUZZ_CHECK(grouped == entries.listed.size());
    InstalledMenu menu(entries, nullptr);
    FUZZ_CHECK(!menu.categoryMenus().isEmpty());
    try {
        const LaunchChoice choice = chooseLaunch(QString::fromStdString(entry->name), {}, entries.listed);
        FUZZ_CHECK(choice.application.empty() || std::ranges::find(entries.listed, choice.application,
                                                                   &InstalledApplication::id) != entries.listed.end());
    } catch (const EError&) {
        // nothing to start for the name: the launcher says so
    }
    return 0;
}
