// The menus: where each stands, what every entry opens and how, the cascade, the
// submenus under the pointer, the top panel's titles, and both driven by the keys.
#include "support/DesktopFixture.h"
#include "base/core/Screen.h"
#include "base/frame/FramedWindow.h"
#include "base/widgets/EventLabel.h"
#include "base/widgets/Picture.h"
#include "base/widgets/Theme.h"
#include "data/artwork/ArtResources.h"
#include "shell/icons/DesktopIcon.h"
#include "shell/menus/InstalledMenu.h"
#include "shell/menus/MenuWindow.h"
#include "shell/panels/TopPanel.h"
#include "shell/shutdown/ShutdownDialog.h"

#include <QAccessible>
#include <QDir>
#include <QTemporaryDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <QtTest>

#include <optional>

namespace {
using enum WindowId;

// What each entry must do, written out independently of the program's own tables.
struct Expected {
    const char* caption;
    // Decides which branch of everyEntryOpensItsTarget judges the click. When it is set, office is
    // not looked at.
    std::optional<WindowId> opens; // none: a submenu entry or an office program
    const char* office = nullptr;  // the office program it starts
    // Read only where opens is set. The Internet entry is the one that overrides it, since its
    // window must appear with no opacity steps at all.
    Showing shows = Showing::WithFade;
};
// One menu as it should stand. The index in entries is also the row on screen, so the order
// matters. Each row is 48 pixels high, which ties the height to the count: four System entries
// give 192, six Places entries give 288.
struct ExpectedMenu {
    MenuId id;
    QRect geometry;
    std::vector<Expected> entries;
};

const std::vector<ExpectedMenu>& expectedMenus()
{
    static const std::vector<ExpectedMenu> menus = {
        {MenuId::System,
         {152, 23, 154, 192},
         {{"Preferences", Preferences},
          {"Administration", Administration},
          {"Help", Help},
          {"Close session", ShutDown}}},
        {MenuId::Places,
         {105, 23, 154, 288},
         {{"Home", Home},
          {"Desktop", DesktopPlace},
          {"Video", VideoFolder},
          {"Images", ImagesFolder},
          {"Documents", DocumentsFolder},
          {"Computer", ComputerFolder}}},
        {MenuId::Applications,
         {0, 23, 154, 288},
         {{"Accessories", {}},
          {"Games", {}},
          {"Graphics", {}},
          {"Internet", Browser, nullptr, Showing::Plainly},
          {"Office", {}},
          {"Programs", {}}}},
        {MenuId::Accessories,
         {154, 23, 154, 144},
         {{"Memo", Memo}, {"Calcolatrice", Calculator}, {"Windows", Launcher}}},
        {MenuId::Games, {154, 71, 154, 144}, {{"Sudoku", Sudoku}, {"Tria", Tria}, {"Pacman", Pacman}}},
        {MenuId::Graphics, {154, 119, 154, 96}, {{"Album", Album}, {"Paint", Paint}}},
        {MenuId::Office,
         {154, 215, 154, 144},
         {{"Word", {}, "office word-processor"},
          {"Excel", {}, "office spreadsheet"},
          {"Powerpoint", {}, "office presentation"}}},
    };
    return menus;
}

void enter(QWidget* w)
{
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(w, &e);
}
void leave(QWidget* w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}
bool highlighted(EventLabel* l)
{
    return l->autoFillBackground() && l->palette().color(QPalette::Window) == theme::menuHighlight() &&
           l->palette().color(QPalette::WindowText) == QColor(Qt::white);
}
bool plain(EventLabel* l)
{
    return !l->autoFillBackground() && l->palette().color(QPalette::WindowText) == QColor(Qt::black);
}
std::vector<WindowId> visibleFramedWindows(DesktopFixture& desktop)
{
    std::vector<WindowId> shown;
    for (const WindowRow& row : windowCatalog())
        if (desktop.window(row.id).isVisible())
            shown.push_back(row.id);
    return shown;
}
QString caption(const char* name)
{
    return QString(20, ' ') + name;
}

// A key as the user gives it: to the window the system holds active.
void press(Qt::Key key)
{
    QWidget* active = QApplication::activeWindow();
    QVERIFY(active);
    QTest::keyClick(active, key);
}

// Waits until `w` is the active window, as after a key that moves the focus to it.
bool becomesActive(QWidget& w)
{
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; });
}
} // namespace

class MenusTest : public QObject {
    Q_OBJECT

private slots:
    void everyMenuEntryTaskbarButtonAndDesktopIconShowsAPictureCompiledIn()
    {
        // No fixture is built in this slot, so the art has to be initialised here before any path
        // is looked up.
        initArtResources();
        // The null test comes first because an entry may carry no path. QImage is null both when
        // the file is missing and when it cannot be decoded, so either one fails the check.
        const auto compiledIn = [](const char* path) { return path && !QImage(QString::fromLatin1(path)).isNull(); };
        // Casting each number to a MenuId relies on the ids running from 0 to kMenuCount - 1
        // without gaps.
        for (int id = 0; id < kMenuCount; ++id)
            for (const MenuEntry& entry : menuTable(static_cast<MenuId>(id)).entries)
                QVERIFY2(compiledIn(entry.icon), entry.caption);
        // A window without a taskbar caption is skipped, so its glyph is free to be absent.
        for (const WindowRow& row : windowCatalog())
            if (row.taskbar.caption)
                QVERIFY2(compiledIn(row.taskbar.glyph), row.name);
        for (const DesktopIconRow& icon : desktopIconTable())
            QVERIFY2(compiledIn(icon.iconArt), icon.name);
    }

    void everyMenuStandsInItsPlace()
    {
        DesktopFixture desktop;
        for (const ExpectedMenu& expected : expectedMenus()) {
            MenuWindow& menu = desktop.menu(expected.id);
            QCOMPARE(menu.geometry(), expected.geometry);
            // Must precede the loop: a mismatch leaves the slot here, before a row is asked for
            // that the menu does not have.
            QCOMPARE(menu.table().entries.size(), expected.entries.size());
            for (int i = 0; i < int(expected.entries.size()); ++i) {
                QCOMPARE(menu.caption(i)->text(), caption(expected.entries[size_t(i)].caption));
                // Rows are stacked without gaps: entry 3 starts at y = 144 and ends where entry 4
                // begins, at 192.
                QCOMPARE(menu.caption(i)->geometry(), QRect(0, 48 * i, 154, 48));
                QCOMPARE(menu.icon(i)->geometry(), QRect(0, 48 * i, 48, 48));
            }
        }
    }

    void everyCaptionFitsItsEntry()
    {
        DesktopFixture desktop;
        for (const ExpectedMenu& expected : expectedMenus()) {
            MenuWindow& menu = desktop.menu(expected.id);
            for (int i = 0; i < int(expected.entries.size()); ++i) {
                EventLabel* label = menu.caption(i);
                // The measured width includes the 20 leading spaces, so a wider font uses up the
                // 154 pixels faster than the visible words suggest.
                QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(label->text()));
            }
        }
    }

    // Clicking the caption or the icon of every entry opens exactly its window (or
    // starts its office program), fading in where it should, and closes the menu.
    void everyEntryOpensItsTarget_data()
    {
        // Each row below runs the whole slot once, with a fresh fixture, so the icon pass does not
        // lean on what the caption pass left behind.
        QTest::addColumn<bool>("onIcon");
        QTest::newRow("caption") << false;
        QTest::newRow("icon") << true;
    }
    void everyEntryOpensItsTarget()
    {
        QFETCH(bool, onIcon);
        DesktopFixture desktop;
        for (const ExpectedMenu& expected : expectedMenus()) {
            for (int i = 0; i < int(expected.entries.size()); ++i) {
                const Expected& entry = expected.entries[size_t(i)];
                const QString what = caption(entry.caption).trimmed();
                MenuWindow& menu = desktop.menu(expected.id);
                // The menu is shown directly instead of through its title or parent entry, which
                // keeps this slot independent of the pointer handling tested further down.
                menu.show();
                // Cleared after show and before the click, so that only calls caused by the click
                // are counted.
                desktop.log->clear();
                // The cast gives both branches the common type QWidget*; the two pointer types
                // differ and the conditional operator needs one.
                QWidget* part = onIcon ? static_cast<QWidget*>(menu.icon(i)) : menu.caption(i);
                QTest::mouseClick(part, Qt::LeftButton);

                const auto opened = visibleFramedWindows(desktop);
                if (entry.opens) {
                    QVERIFY2(opened == std::vector<WindowId>{*entry.opens}, qPrintable(what));
                    QVERIFY2(!menu.isVisible(), qPrintable(what));
                    // The count is exact, and it is read right after the click, so the fade has to
                    // be finished by the time the click returns. Browser, shown Plainly, must
                    // leave no opacity call.
                    const size_t fadeSteps = entry.shows == Showing::WithFade ? 257 : 0;
                    QCOMPARE(desktop.log->matching("opacity").size(), fadeSteps);
                    // Without this the next entry would find two visible windows and fail the
                    // comparison with its single id.
                    desktop.window(*entry.opens).hide();
                } else if (entry.office) {
                    QVERIFY2(opened.empty(), qPrintable(what));
                    // Compares the entire log, so a second start or a stray opacity call fails as
                    // well as a wrong program.
                    QCOMPARE(desktop.log->calls, std::vector<std::string>{entry.office});
                    QVERIFY(!menu.isVisible() && !desktop.menu(MenuId::Applications).isVisible());
                } else { // a submenu entry: a click does nothing
                    QVERIFY2(opened.empty() && desktop.log->calls.empty(), qPrintable(what));
                    QVERIFY(menu.isVisible());
                }
                // Needed after a submenu entry, whose click leaves the menu open. In the other
                // cases the menu is already hidden.
                menu.hide();
            }
        }
    }

    void submenusOpenUnderThePointer()
    {
        DesktopFixture desktop;
        MenuWindow& applications = desktop.menu(MenuId::Applications);
        applications.show();
        // Internet comes last on purpose. By then Office is open, so the empty optional proves
        // that the Internet caption closes an open submenu, not merely that it opens none.
        const std::pair<int, std::optional<MenuId>> entries[] = {
            {0, MenuId::Accessories}, {1, MenuId::Games}, {2, MenuId::Graphics}, {4, MenuId::Office}, {3, {}}};
        for (const auto& [entry, submenu] : entries) {
            enter(applications.caption(entry));
            // The leave is sent before the check, so the submenu must stay open once the pointer
            // has left its entry.
            leave(applications.caption(entry));
            // An empty optional equals no id, so for Internet all four submenus must be hidden.
            // For the others exactly one is visible and the previous one has closed.
            for (MenuId id : {MenuId::Accessories, MenuId::Games, MenuId::Graphics, MenuId::Office})
                QCOMPARE(desktop.menu(id).isVisible(), submenu == id);
        }
        enter(applications.icon(4)); // the Office icon opens its submenu too
        QVERIFY(desktop.menu(MenuId::Office).isVisible());
        // Contrast with the loop above, where the caption of the same row closed the submenu. Only
        // the caption of this row reacts to the pointer.
        enter(applications.icon(3)); // the Internet icon does not react
        QVERIFY(desktop.menu(MenuId::Office).isVisible());
        QVERIFY(plain(applications.caption(3)));
        enter(applications.caption(3));
        QVERIFY(highlighted(applications.caption(3)));
        leave(applications.caption(3));
        QVERIFY(plain(applications.caption(3)));
    }

    void menuTitlesOpenTheirMenusOnEntryAndClick()
    {
        DesktopFixture desktop;
        TopPanel& top = desktop.topPanel();
        enter(top.title(MenuId::Applications));
        QVERIFY(desktop.menu(MenuId::Applications).isVisible());
        enter(desktop.menu(MenuId::Applications).icon(0)); // Accessories opens its submenu
        QVERIFY(desktop.menu(MenuId::Accessories).isVisible());
        // Moving from one title to the next must swap the menus without a click and without a
        // leave event for the first title.
        enter(top.title(MenuId::Places));
        QVERIFY(!desktop.menu(MenuId::Applications).isVisible());
        QVERIFY(desktop.menu(MenuId::Places).isVisible());
        QVERIFY(desktop.menu(MenuId::Accessories).isVisible()); // submenus are left alone
        QVERIFY(highlighted(top.title(MenuId::Places)));
        QVERIFY(plain(top.title(MenuId::Applications)) && plain(top.title(MenuId::System)));

        QTest::mouseClick(top.title(MenuId::System), Qt::LeftButton);
        QVERIFY(desktop.menu(MenuId::System).isVisible() && !desktop.menu(MenuId::Places).isVisible());

        // The point has to lie on the panel itself, clear of the titles. Accessories has been open
        // since its icon was entered, so this also checks that a click here closes submenus, which
        // changing titles does not.
        QTest::mouseClick(&top, Qt::LeftButton, {}, QPoint(600, 10)); // the free area
        for (const ExpectedMenu& m : expectedMenus())
            QVERIFY(!desktop.menu(m.id).isVisible());
        // Closing the menus this way keeps the last title highlighted; choosing an entry, tested
        // next, makes it plain.
        QVERIFY(highlighted(top.title(MenuId::System)));
    }

    void choosingAnEntryMakesItsTitlePlain()
    {
        DesktopFixture desktop;
        TopPanel& top = desktop.topPanel();
        enter(top.title(MenuId::Places));
        // No leave is sent to the title, so the plain look can only come from choosing the entry.
        QTest::mouseClick(desktop.menu(MenuId::Places).caption(3), Qt::LeftButton); // Images
        QVERIFY(plain(top.title(MenuId::Places)));

        enter(top.title(MenuId::Applications));
        // Opens Graphics from its parent, so that the click on Paint has two menus to close and a
        // title two levels up to restore.
        enter(desktop.menu(MenuId::Applications).caption(2));                         // Graphics
        QTest::mouseClick(desktop.menu(MenuId::Graphics).caption(1), Qt::LeftButton); // Paint
        QVERIFY(!desktop.menu(MenuId::Graphics).isVisible() && !desktop.menu(MenuId::Applications).isVisible());
        QVERIFY(plain(top.title(MenuId::Applications)));
        QVERIFY(desktop.window(Paint).isVisible());
    }

    // Up and Down move the one highlight, round the menu; the pointer takes it over
    // and the keys go on from the pointer's entry.
    void keysAndThePointerShareOneHighlight()
    {
        DesktopFixture desktop;
        MenuWindow& applications = desktop.menu(MenuId::Applications);
        desktop.topPanel().openMenuByKeyboard(MenuId::Applications);
        QVERIFY(applications.isVisible() && becomesActive(applications));
        QVERIFY(highlighted(desktop.topPanel().title(MenuId::Applications)));
        QCOMPARE(applications.current(), 0);

        const std::pair<Qt::Key, int> steps[] = {
            {Qt::Key_Down, 1}, {Qt::Key_Up, 0}, {Qt::Key_Up, 5}, {Qt::Key_Down, 0}};
        for (const auto& [key, expected] : steps) {
            press(key);
            QCOMPARE(applications.current(), expected);
            for (int i = 0; i < 6; ++i)
                QVERIFY(i == expected ? highlighted(applications.caption(i)) : plain(applications.caption(i)));
        }
        QVERIFY(!desktop.menu(MenuId::Accessories).isVisible()); // the keys open no submenu on their way

        enter(applications.caption(3));
        QVERIFY(plain(applications.caption(0)) && highlighted(applications.caption(3)));
        press(Qt::Key_Down);
        QCOMPARE(applications.current(), 4);
        QVERIFY(plain(applications.caption(3)));
        leave(applications.caption(4));
        QCOMPARE(applications.current(), -1);
        press(Qt::Key_Up); // with nothing highlighted, from the end
        QCOMPARE(applications.current(), 5);
    }

    // Right or Enter opens a submenu with its first entry highlighted and the keys
    // in it; Left or Escape closes it, back on the entry that opened it; Enter then
    // chooses as a click does.
    void submenusOpenAndCloseByKeys_data()
    {
        QTest::addColumn<Qt::Key>("open");
        QTest::addColumn<Qt::Key>("back");
        QTest::newRow("Right, Left") << Qt::Key_Right << Qt::Key_Left;
        QTest::newRow("Enter, Escape") << Qt::Key_Return << Qt::Key_Escape;
    }
    void submenusOpenAndCloseByKeys()
    {
        QFETCH(Qt::Key, open);
        QFETCH(Qt::Key, back);
        DesktopFixture desktop;
        MenuWindow& applications = desktop.menu(MenuId::Applications);
        MenuWindow& accessories = desktop.menu(MenuId::Accessories);
        desktop.topPanel().openMenuByKeyboard(MenuId::Applications);
        QVERIFY(becomesActive(applications));
        press(open);
        QVERIFY(accessories.isVisible() && becomesActive(accessories));
        QCOMPARE(accessories.current(), 0);
        QVERIFY(highlighted(accessories.caption(0)) && highlighted(applications.caption(0)));
        press(back);
        QVERIFY(!accessories.isVisible() && applications.isVisible() && becomesActive(applications));
        QCOMPARE(applications.current(), 0);

        press(open);
        QVERIFY(becomesActive(accessories));
        press(Qt::Key_Down);
        press(Qt::Key_Return); // Calcolatrice
        QVERIFY(desktop.window(Calculator).isVisible());
        QVERIFY(!accessories.isVisible() && !applications.isVisible());
        QVERIFY(plain(desktop.topPanel().title(MenuId::Applications)));
        QVERIFY(becomesActive(desktop.window(Calculator)));
    }

    // Left and Right in a menu of the top panel, Right on an entry without a
    // submenu, and Escape back to the panel, where Left and Right move the title.
    void keysMoveBetweenTheTopPanelsMenus()
    {
        DesktopFixture desktop;
        TopPanel& top = desktop.topPanel();
        const auto openOnly = [&](MenuId shown) {
            for (const ExpectedMenu& m : expectedMenus())
                if (desktop.menu(m.id).isVisible() != (m.id == shown))
                    return false;
            return highlighted(top.title(shown)) && becomesActive(desktop.menu(shown));
        };
        top.openMenuByKeyboard(MenuId::Applications);
        QVERIFY(openOnly(MenuId::Applications));
        press(Qt::Key_Left); // round to the last title
        QVERIFY(openOnly(MenuId::System));
        QVERIFY(plain(top.title(MenuId::Applications)));
        QCOMPARE(desktop.menu(MenuId::System).current(), 0);
        press(Qt::Key_Right); // on Preferences: no submenu there
        QVERIFY(openOnly(MenuId::Applications));
        press(Qt::Key_Right); // on Accessories: into its submenu
        QVERIFY(becomesActive(desktop.menu(MenuId::Accessories)));
        press(Qt::Key_Right); // on Memo
        QVERIFY(openOnly(MenuId::Places));

        press(Qt::Key_Escape);
        QVERIFY(becomesActive(top));
        for (const ExpectedMenu& m : expectedMenus())
            QVERIFY(!desktop.menu(m.id).isVisible());
        QVERIFY(highlighted(top.title(MenuId::Places)));
        press(Qt::Key_Right); // only the highlight moves
        QVERIFY(highlighted(top.title(MenuId::System)) && plain(top.title(MenuId::Places)));
        QVERIFY(!desktop.menu(MenuId::System).isVisible());
        press(Qt::Key_Down);
        QVERIFY(openOnly(MenuId::System));
        press(Qt::Key_Escape);
        QVERIFY(becomesActive(top));
        press(Qt::Key_Escape);
        for (MenuId title : {MenuId::Applications, MenuId::Places, MenuId::System})
            QVERIFY(plain(top.title(title)));
    }

    // A click on a title leaves the keys with the top panel: Down goes into the menu,
    // Left and Right open the neighbours' menus as the pointer would.
    void afterAClickOnATitleTheKeysTakeOver()
    {
        DesktopFixture desktop;
        TopPanel& top = desktop.topPanel();
        top.activateWindow();
        QVERIFY(becomesActive(top));
        QTest::mouseClick(top.title(MenuId::Places), Qt::LeftButton);
        QCOMPARE(desktop.menu(MenuId::Places).current(), -1);
        press(Qt::Key_Right);
        QVERIFY(desktop.menu(MenuId::System).isVisible() && !desktop.menu(MenuId::Places).isVisible());
        QVERIFY(becomesActive(top));
        press(Qt::Key_Down);
        QVERIFY(becomesActive(desktop.menu(MenuId::System)));
        QCOMPARE(desktop.menu(MenuId::System).current(), 0);
    }

    // The first Down after a click on a title, whichever window had the keys before,
    // goes into the menu the click opened and highlights its first entry.
    void theFirstDownInAMenuOpenedByAClickTakesItsFirstEntry()
    {
        DesktopFixture desktop;
        QWidget& memo = desktop.window(Memo);
        memo.show();
        memo.activateWindow();
        QVERIFY(becomesActive(memo));
        QTest::mouseClick(desktop.topPanel().title(MenuId::Places), Qt::LeftButton);
        MenuWindow& places = desktop.menu(MenuId::Places);
        QVERIFY(places.isVisible());
        QVERIFY(becomesActive(desktop.topPanel()));
        press(Qt::Key_Down);
        QVERIFY(becomesActive(places));
        QCOMPARE(places.current(), 0);
        QVERIFY(highlighted(places.caption(0)) && plain(places.caption(1)));
    }

    // An assistive tool's press on a title or on an entry with a submenu opens it
    // with the keys in it; on any other entry it chooses, as a click does.
    void assistiveToolsPressTitlesAndEntries()
    {
        DesktopFixture desktop;
        const auto pressAction = [](QWidget* w) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            QCOMPARE(iface->role(), QAccessible::MenuItem);
            iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        };
        pressAction(desktop.topPanel().title(MenuId::Applications));
        QVERIFY(becomesActive(desktop.menu(MenuId::Applications)));
        pressAction(desktop.menu(MenuId::Applications).caption(2)); // Graphics
        QVERIFY(becomesActive(desktop.menu(MenuId::Graphics)));
        pressAction(desktop.menu(MenuId::Graphics).caption(1)); // Paint
        QTRY_VERIFY(desktop.window(Paint).isVisible());
        QVERIFY(!desktop.menu(MenuId::Graphics).isVisible());
    }

    void menusCascadeTheWindowsTheyOpen()
    {
        DesktopFixture desktop;
        desktop.log->recordOpacity = false;
        const std::pair<MenuId, int> opens[] = {
            {MenuId::Places, 0},      {MenuId::Places, 1}, {MenuId::Places, 2},      {MenuId::Places, 3},
            {MenuId::Places, 4},      {MenuId::Places, 5}, {MenuId::Accessories, 0}, {MenuId::Accessories, 1},
            {MenuId::Accessories, 2}, {MenuId::Games, 0},  {MenuId::Games, 1},       {MenuId::Games, 2},
        };
        for (int i = 0; i < 12; ++i) {
            MenuWindow& menu = desktop.menu(opens[i].first);
            QTest::mouseClick(menu.caption(opens[i].second), Qt::LeftButton);
            const WindowId id = std::get<WindowId>(menu.table().entries[size_t(opens[i].second)].target);
            const QPoint expected = i < 11 ? QPoint(300 + 40 * i, 100 + 30 * i) : QPoint(740, 100);
            // A window the cascade would take past the screen's free area stops at its edge.
            const QRect free = freeAreaOf(QGuiApplication::primaryScreen());
            const QSize size = desktop.window(id).size();
            const QPoint onScreen(std::min(expected.x(), free.right() + 1 - size.width()),
                                  std::min(expected.y(), free.bottom() + 1 - size.height()));
            QCOMPARE(desktop.window(id).pos(), onScreen);
        }
    }

    // Starts the cascade at a top of 430, where an ordinary window would go back to 100.
    // Preferences stays at 430 and still moves the cascade on to 460; Administration, opened next,
    // then wraps.
    void preferencesNeverWrapsTheCascade()
    {
        DesktopFixture desktop;
        desktop.log->recordOpacity = false;
        desktop.session().cascade().moveTo({300, 430});
        QTest::mouseClick(desktop.menu(MenuId::System).caption(0), Qt::LeftButton);
        QCOMPARE(desktop.window(Preferences).y(), 430);
        QCOMPARE(desktop.session().cascade().top(), 460);
        QTest::mouseClick(desktop.menu(MenuId::System).caption(1), Qt::LeftButton);
        QCOMPARE(desktop.window(Administration).y(), 100);
    }

    void closeSessionDropsReturnToWindowsOnceInstalled()
    {
        DesktopFixture desktop;
        desktop.log->recordOpacity = false;
        // Holds only while the window listed under ShutDown really is a ShutdownDialog, since
        // static_cast does not check.
        auto& dialog = static_cast<ShutdownDialog&>(desktop.window(ShutDown));
        QTest::mouseClick(desktop.menu(MenuId::System).caption(3), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.returnButton()->isVisible());
        const QSize s = screenSize();
        // Centred on the screen by the dialog's size of 396 by 300.
        QCOMPARE(dialog.pos(), QPoint((s.width() - 396) / 2, (s.height() - 300) / 2));
        QCOMPARE(desktop.session().cascade().left(), 300); // no cascade for the dialog

        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        // An empty file is enough, since nothing is written to it: its presence is what counts.
        // The path is relative to the current folder.
        QFile marker("./System/settings/installed");
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        QTest::mouseClick(desktop.menu(MenuId::System).caption(3), Qt::LeftButton);
        // Checked first because a child of a hidden dialog also reports itself as not visible, and
        // the next check would then prove nothing about the button.
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.returnButton()->isVisible());
        // Gone for the rest of the run, even once the marker is.
        QVERIFY(marker.remove());
        dialog.hide();
        QTest::mouseClick(desktop.menu(MenuId::System).caption(3), Qt::LeftButton);
        QVERIFY(!dialog.returnButton()->isVisible());
    }

    // "Programs" opens the installed applications, one submenu per category, with
    // their icons by name from the icon theme; a choice starts one and closes the
    // menu; an application installed meanwhile is there the next time.
    void programsListsTheInstalledApplicationsByCategory()
    {
        QTemporaryDir themes;
        const QString theme = themes.filePath("fixture/");
        QVERIFY(QDir().mkpath(theme + "48x48/apps"));
        QFile index(theme + "index.theme");
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=fixture\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\n");
        index.close();
        QImage glyph(48, 48, QImage::Format_ARGB32);
        glyph.fill(Qt::darkCyan);
        QVERIFY(glyph.save(theme + "48x48/apps/fixture-editor.png"));
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName("fixture");

        DesktopFixture desktop;
        desktop.log->installApplications({
            {.id = "editor.desktop", .name = "Editor", .icon = "fixture-editor", .categories = "Development;"},
            {.id = "mines.desktop", .name = "Mines", .categories = "Game;"},
        });
        TopPanel& top = desktop.topPanel();
        MenuWindow& applications = desktop.menu(MenuId::Applications);
        enter(top.title(MenuId::Applications));
        enter(applications.caption(5)); // Programs
        InstalledMenu* programs = applications.installedMenu();
        QVERIFY(programs && programs->isVisible());
        QCOMPARE(programs->geometry().topLeft(), applications.mapToGlobal(QPoint(154, 5 * 48)));
        const QList<QMenu*> categories = programs->categoryMenus();
        QCOMPARE(categories.size(), 2);
        QCOMPARE(categories[0]->title(), "Development");
        QCOMPARE(categories[1]->title(), "Games");
        QAction* editor = categories[0]->actions().value(0);
        QVERIFY(editor && editor->text() == "Editor" && !editor->icon().isNull());

        editor->trigger();
        QCOMPARE(desktop.log->matching("launch"), std::vector<std::string>{"launch editor.desktop"});
        QVERIFY(!applications.isVisible() && !programs->isVisible());
        QVERIFY(plain(top.title(MenuId::Applications)));

        desktop.log->installApplications({{.id = "later.desktop", .name = "Later", .categories = "Game;"}});
        const QList<QMenu*> later = programs->categoryMenus();
        QCOMPARE(later.size(), 1);
        QCOMPARE(later[0]->actions().value(0)->text(), "Later");
        QIcon::setThemeName({});
    }

    // From the keyboard the entry is one more submenu: Right opens it with its
    // first category highlighted; the pointer on another entry closes it.
    void programsOpensFromTheKeyboard()
    {
        DesktopFixture desktop;
        desktop.log->installApplications({{.id = "calc.desktop", .name = "Calc", .categories = "Utility;"}});
        MenuWindow& applications = desktop.menu(MenuId::Applications);
        desktop.topPanel().openMenuByKeyboard(MenuId::Applications);
        QVERIFY(becomesActive(applications));
        press(Qt::Key_Up); // round to Programs, the last entry
        press(Qt::Key_Right);
        InstalledMenu* programs = applications.installedMenu();
        QTRY_VERIFY(programs->isVisible());
        QVERIFY(programs->activeAction());
        QCOMPARE(programs->activeAction()->text(), "Accessories");
        programs->hide();
        enter(applications.caption(0));
        QVERIFY(!programs->isVisible() && desktop.menu(MenuId::Accessories).isVisible());
    }
};

QTEST_MAIN(MenusTest)
#include "test_menus.moc"
