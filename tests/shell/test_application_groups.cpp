// How the installed applications are grouped into the Applications menu's
// category submenus.
#include "shell/menus/ApplicationGroups.h"

#include <QTest>

namespace {
// Fills only the fields named here; the others keep their defaults. The id follows from the name,
// "zed" giving "zed.desktop", so names within a row should differ.
platform::InstalledApplication app(const char* name, const char* categories)
{
    return {.id = std::string(name) + ".desktop", .name = name, .categories = categories};
}

// "Caption: name, name | Caption: name" for a compact comparison.
QString layout(const std::vector<ApplicationGroup>& groups)
{
    QStringList parts;
    // Groups and names are written in the order they arrive, with no sorting here, so one string
    // comparison checks the grouping and both orders.
    for (const ApplicationGroup& group : groups) {
        QStringList names;
        for (const platform::InstalledApplication& a : group.applications)
            names << QString::fromStdString(a.name);
        parts << group.caption + ": " + names.join(", ");
    }
    return parts.join(" | ");
}
} // namespace

class ApplicationGroupsTest : public QObject {
    Q_OBJECT
private slots:
    void groups_data()
    {
        QTest::addColumn<std::vector<platform::InstalledApplication>>("apps");
        QTest::addColumn<QString>("expected");
        // No applications give no groups at all: a group left in the result while empty would show
        // its caption here.
        QTest::newRow("none") << std::vector<platform::InstalledApplication>{} << "";
        // Terminal comes first in the input, yet System ends up last, so the order of groups
        // doesn't follow the input. Within Development, Atom moves ahead of zed.
        QTest::newRow("main categories in their fixed order, names sorted")
            << std::vector{app("Terminal", "System;TerminalEmulator;"), app("zed", "Development;"),
                           app("Atom", "Development;IDE;"), app("Mines", "Game;LogicGame;"),
                           app("Player", "AudioVideo;Player;")}
            << "Sound & Video: Player | Development: Atom, zed | Games: Mines | System: Terminal";
        // Viewer names two main categories but is listed once, under the earlier one.
        QTest::newRow("the first main category it names")
            << std::vector{app("Viewer", "Graphics;Office;Viewer;"), app("Writer", "Office;WordProcessor;")}
            << "Graphics: Viewer | Office: Writer";
        // WebBrowser is no main category and is passed over, so the search goes on to Network.
        QTest::newRow("additional categories before the main one")
            << std::vector{app("Browser", "WebBrowser;Network;")} << "Internet: Browser";
        QTest::newRow("Audio or Video alone")
            << std::vector{app("Mixer", "Audio;Mixer;"), app("Cam", "Video;")} << "Sound & Video: Cam, Mixer";
        // Unknown and empty categories share one group, which comes after Accessories.
        QTest::newRow("no main category, or none at all")
            << std::vector{app("Odd", "X-Vendor-Thing;"), app("Bare", ""), app("Calc", "Utility;Calculator;")}
            << "Accessories: Calc | Other: Bare, Odd";
        // These lists have no closing semicolon, so the last word must count without one.
        QTest::newRow("every main category")
            << std::vector{app("a", "AudioVideo"), app("b", "Development"), app("c", "Education"), app("d", "Game"),
                           app("e", "Graphics"),   app("f", "Network"),     app("g", "Office"),    app("h", "Science"),
                           app("i", "Settings"),   app("j", "System"),      app("k", "Utility")}
            << "Sound & Video: a | Development: b | Education: c | Games: d | Graphics: e | Internet: f | "
               "Office: g | Science: h | Settings: i | System: j | Accessories: k";
        // Matching by prefix would put Sys under System and Game under Games.
        QTest::newRow("names are whole words: no prefix matches")
            << std::vector{app("Sys", "Systems;"), app("Game", "Games;")} << "Other: Game, Sys";
    }

    void groups()
    {
        QFETCH(std::vector<platform::InstalledApplication>, apps);
        QTEST(layout(groupApplications(apps)), "expected");
    }
};

QTEST_GUILESS_MAIN(ApplicationGroupsTest)
#include "test_application_groups.moc"
