// The top panel's clock, the bottom panel with its taskbar, minimize-all and desktop
// buttons, the desktop icons and the shut-down dialog, and what assistive tools see
// of them.
#include "support/DesktopFixture.h"
#include "base/core/Screen.h"
#include "base/frame/FramedWindow.h"
#include "base/widgets/EventLabel.h"
#include "base/widgets/Panel.h"
#include "base/widgets/Picture.h"
#include "shell/icons/DesktopIcon.h"
#include "shell/menus/MenuWindow.h"
#include "shell/panels/BottomPanel.h"
#include "shell/panels/TaskbarButton.h"
#include "shell/panels/TopPanel.h"
#include "shell/shutdown/ComputerSwitch.h"
#include "shell/shutdown/ShutdownDialog.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimeZone>
#include <QTimer>
#include <QtTest>

namespace {
using enum WindowId;

// The wallpaper's colour shown at the icon window's point (1, 1).
QColor backgroundAt(DesktopIcon* icon)
{
    // The background label may be shifted inside the icon window, so the window's point is turned
    // into the picture's own coordinates by taking the label's position away. With a label at
    // (-32, -32), the pixel read is (33, 33).
    return icon->background()->picture().toImage().pixelColor(QPoint(1, 1) - icon->background()->pos());
}

// Puts a window on the taskbar by way of its own minimize button, so the tests go through the same
// path as a user. The window joins at the end of the taskbar's list, so the order of calls decides
// the slots.
void minimize(DesktopFixture& desktop, WindowId id)
{
    desktop.window(id).show();
    QTest::mouseClick(desktop.window(id).pieces().minimizeButton, Qt::LeftButton);
}

// What an assistive tool reads of a control: its role and name, and whether it
// offers the press action.
struct Read {
    QAccessible::Role role;
    QString name;
    bool pressable;
    // QCOMPARE needs this operator; the defaulted form compares role, name and pressability
    // together, so one wrong part fails the comparison.
    bool operator==(const Read&) const = default;
};
// The widget must have an accessible interface, as the result is used unchecked. The action
// interface may be null, which counts as not pressable.
Read readOf(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    QAccessibleActionInterface* actions = iface->actionInterface();
    return {iface->role(), iface->text(QAccessible::Name),
            actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction())};
}
// Shows a window and waits until it is the active one. Activation may arrive later through the
// event loop, and QApplication::focusWidget() gives a usable answer only once a window of the
// program is active, so focus checks come after this.
void activate(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    QTRY_VERIFY(window.isActiveWindow());
}
// Presses through the accessible action interface, with no mouse event. Callers poll for the
// effect with QTRY macros, since nothing promises that the press is finished when doAction
// returns.
void pressByAssistiveTool(QWidget* w)
{
    QAccessible::queryAccessibleInterface(w)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}
} // namespace

namespace QTest {
// QCOMPARE calls this to print both values when they differ. QTest releases the text with
// delete[], hence qstrdup. The name and the press word go into one arg() call, so a name that
// itself holds "%3" is not filled in again.
template <>
char* toString(const Read& t) // named as in the template it specializes
{
    return qstrdup(qPrintable(
        QStringLiteral("role %1, \"%2\", %3").arg(int(t.role)).arg(t.name, t.pressable ? "press" : "no press")));
}
} // namespace QTest

// The class has no members: a test that needs a desktop builds its own DesktopFixture, so tests
// hand nothing on to each other through the class. Most checks read two records of the fixture:
// log->calls, the requests to the host as strings in order, and errors, the messages told to the
// user. Clearing the log just before an action leaves only that action's calls to compare.
class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void panelsSpanTheScreen()
    {
        DesktopFixture desktop;
        const QSize s = screenSize();
        QCOMPARE(desktop.topPanel().geometry(), QRect(0, 0, s.width(), 23));
        // QRect::right() is the last column inside the rectangle, x + width - 1, so one is added
        // to reach the screen's width.
        QCOMPARE(desktop.topPanel().clock()->geometry().right() + 1, s.width());
        BottomPanel& bottom = desktop.bottomPanel();
        QCOMPARE(bottom.geometry(), QRect(0, s.height() - 23, s.width(), 23));
        // From left to right: Desktop 2, 3, 1, 4, at their design places on a screen
        // wide enough for them, else ending at the panel's right edge.
        const int first = std::min(1177, s.width() - 4 * 26);
        // On a screen 1920 wide the row starts at 1177, as 1920 - 104 = 1816 is larger. At 1280 it
        // starts at 1280 - 104 = 1176, so that four steps of 26 end exactly at the edge.
        QCOMPARE(bottom.desktopButton(2)->x(), first);
        QCOMPARE(bottom.desktopButton(3)->x(), first + 26);
        QCOMPARE(bottom.desktopButton(1)->x(), first + 52);
        QCOMPARE(bottom.desktopButton(4)->x(), first + 78);
        QVERIFY(bottom.rect().contains(bottom.desktopButton(4)->geometry()));
        // The minimize-all picture is drawn whole inside the panel.
        QVERIFY(bottom.rect().contains(bottom.minimizeAllPicture()->geometry()));
    }

    void clockShowsTheTimeFromTheFirstTick()
    {
        DesktopFixture desktop;
        EventLabel* clock = desktop.topPanel().clock();
        // Until the timer first fires the label holds this placeholder, which is what lets the
        // wait below recognise the first tick.
        QCOMPARE(clock->text(), QString("Applications"));
        QCOMPARE(desktop.topPanel().clockTimer()->interval(), 1000);
        // 2500 ms leaves room for two intervals of 1000 ms, so one late tick does not fail the
        // test.
        QTRY_VERIFY_WITH_TIMEOUT(clock->text() != "Applications", 2500); // the running timer
        const QString first = clock->text();
        QTRY_VERIFY_WITH_TIMEOUT(clock->text() != first, 2500); // and it keeps ticking
        // Only minutes and seconds are looked for: the locale may write the hour as 14 or as 2,
        // but 05 and 09 are expected either way.
        const QString t = clockText(QTime(14, 5, 9));
        QVERIFY2(t.contains("05") && t.contains("09"), qPrintable(t));
        // The abbreviation is asked for the present moment, since a zone can have different ones
        // in summer and winter.
        const QString zone = QTimeZone::systemTimeZone().abbreviation(QDateTime::currentDateTime());
        QVERIFY2(!t.contains(zone) && !t.contains("UTC"), qPrintable(t));
    }

    // The zone field goes with its blanks wherever the locale puts it; quoted text
    // and words that merely hold a "t" stay.
    void theClockFormatDropsOnlyTheZoneField()
    {
        // Each row pairs a format with what must be left of it. In "HH:mm:sst" the t is joined to
        // another field and stays. "HH t t mm" has three blanks and loses two fields but just one
        // blank, so two blanks remain. An empty format must come back empty.
        const struct {
            const char* format;
            const char* shown;
        } cases[] = {
            {"HH:mm:ss t", "HH:mm:ss"},
            {"h:mm:ss AP t", "h:mm:ss AP"},
            {"t HH:mm:ss", "HH:mm:ss"},
            {"HH:mm:ss tttt", "HH:mm:ss"},
            {"HH 'h' mm t ss", "HH 'h' mm ss"},
            {"HH:mm:ss 'at t'", "HH:mm:ss 'at t'"},
            {"HH:mm:ss", "HH:mm:ss"},
            {"HH:mm:sst", "HH:mm:sst"},
            {"HH t t mm", "HH  mm"},
            {"", ""},
        };
        for (const auto& c : cases)
            QCOMPARE(withoutTimeZone(QString::fromLatin1(c.format)), QString::fromLatin1(c.shown));
    }

    // Every taskbar button: where it stands, what it brings back and how.
    void everyTaskbarButtonRestoresItsWindow()
    {
        DesktopFixture desktop;
        // What is expected of one button: its caption, and whether its window comes back through a
        // fade or at once.
        struct Button {
            WindowId window;
            const char* caption;
            Showing restore;
        };
        using enum Showing;
        // Paint and the download folder are the two that return plainly; their rows must log no
        // opacity change at all.
        const Button buttons[] = {
            {Memo, "Memo", WithFade},
            {Calculator, "Calculator", WithFade},
            {Launcher, "Windows", WithFade},
            {Sudoku, "Sudoku", WithFade},
            {Album, "Album", WithFade},
            {Home, "Home", WithFade},
            {ComputerFolder, "Computer", WithFade},
            {Tria, "Tria", WithFade},
            {VideoFolder, "Video", WithFade},
            {ImagesFolder, "Images", WithFade},
            {DesktopPlace, "Desktop", WithFade},
            {DocumentsFolder, "Documents", WithFade},
            {CdDvd, "CD/DVD", WithFade},
            {Preferences, "Preferences", WithFade},
            {Administration, "Administration", WithFade},
            {Help, "Help", WithFade},
            {DownloadFolder, "Dowlnoad", Plainly},
            {Trash, "Trash", WithFade},
            {MusicFolder, "Music", WithFade},
            {WebFolder, "Web", WithFade},
            {Browser, "WebBrowser", WithFade},
            {Pacman, "Pacman", WithFade},
            {Paint, "Paint", Plainly},
        };
        for (const Button& b : buttons) {
            // The neighbour is minimized first and takes the slot at 40, which puts the tested
            // button at 40 + 75 = 115. Memo cannot be its own neighbour, so Tria stands in for its
            // row.
            minimize(desktop, Memo == b.window ? Tria : Memo); // a neighbour on the left
            minimize(desktop, b.window);
            TaskbarButton* button = desktop.bottomPanel().taskbarButton(b.window);
            QCOMPARE(button->text(), QString(b.caption));
            QVERIFY2(button->isVisible() && button->x() == 115, b.caption);
            // Drops whatever showing and minimizing logged, so that the opacity count below
            // belongs to the restore alone.
            desktop.log->clear();
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY2(desktop.window(b.window).isVisible(), b.caption);
            QVERIFY(!button->isVisible());
            // A whole fade logs 257 opacity calls; a plain restore logs none. A change in the
            // number of fade steps must be matched here and in the shut-down dialog's test.
            QCOMPARE(desktop.log->matching("opacity").size(), b.restore == Showing::WithFade ? size_t(257) : size_t(0));
            // Hiding directly does not put the window back on the taskbar. Restoring the neighbour
            // then empties the list, which the next row needs for its button to stand at 115
            // again.
            desktop.window(b.window).hide();
            QTest::mouseClick(desktop.bottomPanel().taskbarButton(Memo == b.window ? Tria : Memo), Qt::LeftButton);
            QVERIFY(desktop.session().taskbar().windows().empty());
        }
    }

    void restoringClosesTheGap()
    {
        DesktopFixture desktop;
        // Fade steps are not compared in this test, so they are kept out of the log.
        desktop.log->recordOpacity = false;
        for (WindowId id : {Memo, Calculator, Paint})
            minimize(desktop, id);
        BottomPanel& bottom = desktop.bottomPanel();
        QCOMPARE(bottom.taskbarButton(Memo)->x(), 40);
        QCOMPARE(bottom.taskbarButton(Calculator)->x(), 115);
        QCOMPARE(bottom.taskbarButton(Paint)->x(), 190);
        QTest::mouseClick(bottom.taskbarButton(Calculator), Qt::LeftButton);
        // With Calculator gone from the middle, Paint moves up from 190 to 115. The next window
        // minimized then goes to the end, at 190, and the list reads Memo, Paint, Tria.
        QCOMPARE(bottom.taskbarButton(Paint)->x(), 115);
        minimize(desktop, Tria);
        QCOMPARE(bottom.taskbarButton(Tria)->x(), 190);
        QCOMPARE(desktop.session().taskbar().windows(), (std::vector<WindowId>{Memo, Paint, Tria}));
    }

    // Other programs' windows follow the desktop's own buttons, as the host lists
    // them: a click activates, or minimizes the active one; a new title shows, a
    // closed window's button goes, and many share the room left of the desktop buttons.
    void otherProgramsWindowsFollowTheDesktopsOwn()
    {
        DesktopFixture desktop;
        desktop.log->recordOpacity = false;
        minimize(desktop, Paint); // 95 wide: narrowed to its slot, as others follow
        BottomPanel& bottom = desktop.bottomPanel();
        // Builds a window entry as the host would report it. The handle is what later finds the
        // button and what appears in the logged calls.
        const auto window = [](platform::WindowHandle id, const char* title, bool active, bool minimized) {
            platform::OtherWindow w;
            w.id = id;
            w.title = title;
            w.minimized = minimized;
            w.active = active;
            return w;
        };
        // The list stands for all the other programs' windows at that moment, so a later call
        // replaces it as a whole. Paint holds the slot at 40, hence these begin at 115.
        desktop.log->showOtherWindows({window(7, "xterm", true, false), window(9, "Über", false, true)});
        QCOMPARE(bottom.otherWindowButton(7)->text(), QString("xterm"));
        QCOMPARE(bottom.otherWindowButton(9)->text(), QString("Über"));
        QCOMPARE(bottom.otherWindowButton(7)->x(), 115);
        QCOMPARE(bottom.otherWindowButton(9)->x(), 190);
        // Paint's slot runs from 40 to the next button at 115, which leaves 75 of its 95 pixels
        // showing.
        QCOMPARE(bottom.taskbarButton(Paint)->visibleWidth(), 75);
        QVERIFY(bottom.otherWindowButton(7)->isActive() && !bottom.otherWindowButton(9)->isActive());

        desktop.log->clear();
        QTest::mouseClick(bottom.otherWindowButton(7), Qt::LeftButton); // the active one
        QTest::mouseClick(bottom.otherWindowButton(9), Qt::LeftButton); // a minimized one
        // The same click gives different requests by state: window 7 is active and is minimized,
        // window 9 is not and is activated.
        QCOMPARE(desktop.log->calls, (std::vector<std::string>{"window minimize 7", "window activate 9"}));

        // Window 7 is missing from this list, so looking up its button yields null. Window 9 keeps
        // its button under the same handle, takes the new title and moves from 190 to 115.
        desktop.log->showOtherWindows({window(9, "Renamed", true, false)});
        QVERIFY(!bottom.otherWindowButton(7));
        QCOMPARE(bottom.otherWindowButton(9)->text(), QString("Renamed"));
        QCOMPARE(bottom.otherWindowButton(9)->x(), 115);

        std::vector<platform::OtherWindow> many;
        // Handles run from 101 to 140, so 101 is the first button and 140 the last.
        for (int i = 1; i <= 40; ++i)
            many.push_back(window(static_cast<platform::WindowHandle>(i) + 100, "term", false, false));
        desktop.log->showOtherWindows(many);
        const TaskbarButton* last = bottom.otherWindowButton(140);
        // Forty buttons of 75 would need 3000 pixels, while from 115 to 1177 there are 1062, about
        // 26 each. They must therefore shrink below their usual width.
        QVERIFY(last->width() < 75);
        QVERIFY(last->geometry().right() < 1177); // left of the desktop buttons
        QTest::mouseClick(bottom.taskbarButton(Paint), Qt::LeftButton);
        QCOMPARE(bottom.otherWindowButton(101)->x(), 40); // the own button's slot is theirs now
    }

    // Takes the catalog's captioned windows one at a time, each with a button to its right, and
    // checks that text, glyph and neighbour do not overlap.
    void taskbarCaptionsFitAndNeverCoverANeighbour()
    {
        DesktopFixture desktop;
        desktop.log->recordOpacity = false;
        BottomPanel& bottom = desktop.bottomPanel();
        for (const WindowRow& row : windowCatalog()) {
            // A row without a caption has no taskbar button to measure.
            if (!row.taskbar.caption)
                continue;
            minimize(desktop, row.id);
            // The order is the reverse of the restore test: the window under test goes first and
            // stands at 40, so the neighbour at 115 limits it to 75 pixels.
            minimize(desktop, row.id == Memo ? Tria : Memo); // a right-hand neighbour
            TaskbarButton* button = bottom.taskbarButton(row.id);
            QCOMPARE(button->visibleWidth(), 75); // a wide button stops where the next begins
            const QString shown = button->shownCaption();
            // U+2026 is the ellipsis: a caption is either complete or visibly cut, never silently
            // clipped.
            QVERIFY2(shown == button->text() || shown.endsWith(QChar(0x2026)), qPrintable(shown));
            // Measured with the button's own font, since the same text may be wider or narrower in
            // another.
            QVERIFY(QFontMetrics(button->font()).horizontalAdvance(shown) <= button->captionRect().width());
            QVERIFY(!button->captionRect().intersects(button->glyphRect()));
            QVERIFY(button->captionRect().right() < button->visibleWidth());
            // The loop walks a copy, because remove() changes the taskbar's list while it runs.
            // Emptying the list gives the next row the first slot again.
            for (WindowId id : std::vector<WindowId>(desktop.session().taskbar().windows()))
                desktop.session().taskbar().remove(id);
        }
        // Short captions are shown whole.
        for (WindowId id : {Memo, DocumentsFolder, Calculator, Paint}) {
            minimize(desktop, id);
            QCOMPARE(bottom.taskbarButton(id)->shownCaption(), bottom.taskbarButton(id)->text());
        }
    }

    void minimizeAllFollowsItsListOrder()
    {
        DesktopFixture desktop;
        desktop.log->recordOpacity = false;
        // The shut-down dialog is left out, as minimizing all windows does not touch it.
        for (const WindowRow& row : windowCatalog())
            if (row.id != ShutDown)
                desktop.window(row.id).show();
        // Recording was off while the windows were opened and must be on again here; otherwise the
        // empty log checked below would prove nothing about fades.
        desktop.log->recordOpacity = true;
        desktop.log->clear();
        QTest::mouseClick(desktop.bottomPanel().minimizeAllPicture(), Qt::LeftButton);
        // The order is the minimize-all list's own, not that in which the windows were opened. It
        // fills the taskbar with 22 entries; Paint gets none, yet must be hidden like the others,
        // as the loop below checks.
        const std::vector<WindowId> order{VideoFolder,    ImagesFolder, DocumentsFolder, MusicFolder, WebFolder,
                                          ComputerFolder, Trash,        CdDvd,           Help,        Home,
                                          Album,          Tria,         DesktopPlace,    Sudoku,      Browser,
                                          DownloadFolder, Launcher,     Calculator,      Memo,        Preferences,
                                          Administration, Pacman}; // Paint finds the list full
        QCOMPARE(desktop.session().taskbar().windows(), order);
        for (const WindowRow& row : windowCatalog())
            if (row.id != ShutDown)
                QVERIFY2(!desktop.window(row.id).isVisible(), row.name);
        QVERIFY(desktop.log->calls.empty()); // hidden plainly
        QVERIFY(desktop.topPanel().isVisible() && desktop.bottomPanel().isVisible());
    }

    void minimizeAllLeavesDialogsMenusAndIconsAlone()
    {
        DesktopFixture desktop;
        desktop.window(Home).show();
        desktop.window(ShutDown).show();
        desktop.menu(MenuId::Places).show();
        // Called directly instead of by a click, so the open menu receives no mouse event and its
        // staying visible depends on minimizeAll() alone.
        desktop.bottomPanel().minimizeAll();
        QVERIFY(desktop.window(ShutDown).isVisible() && desktop.menu(MenuId::Places).isVisible());
        for (DesktopIcon* icon : desktop.desktop().icons())
            QVERIFY(icon->isVisible());
        QCOMPARE(desktop.session().taskbar().windows(), std::vector<WindowId>{Home});
    }

    void desktopButtonsSwitchTheWallpaperAndTheIconBackgrounds()
    {
        DesktopFixture desktop;
        // A new desktop starts on Desktop 2, whose test picture is green; later tests rely on the
        // same start.
        QCOMPARE(backgroundAt(desktop.desktop().icons()[1]), QColor(Qt::green));
        // Each test picture has its own colour, so one pixel tells which is shown. Desktop numbers
        // start at 1 and array places at 0: Desktop 3 is blue and its file is names[2],
        // "three.png".
        const std::pair<int, QColor> desktops[] = {{1, Qt::red}, {2, Qt::green}, {3, Qt::blue}, {4, Qt::yellow}};
        const char* names[] = {"one.png", "two.png", "three.png", "four.png"};
        for (const auto& [k, colour] : desktops) {
            desktop.log->clear();
            QTest::mouseClick(desktop.bottomPanel().desktopButton(k), Qt::LeftButton);
            for (DesktopIcon* icon : desktop.desktop().icons())
                QCOMPARE(backgroundAt(icon), colour);
            // Comparing the whole log also proves that one click sets the wallpaper exactly once
            // and asks nothing else of the host.
            QCOMPARE(desktop.log->calls,
                     (std::vector<std::string>{std::string("wallpaper session ./Users/User1/Home/Immagini/") +
                                               names[k - 1]}));
        }
    }

    void aDesktopWhosePictureIsMissingChangesNothing()
    {
        DesktopFixture desktop;
        // Points Desktop 4 at a file that cannot be found. The click must then give one error
        // naming the file, send nothing to the host and leave the icons on the green of Desktop 2.
        desktop.session().wallpapers().setName(4, "gone.png");
        desktop.log->clear();
        QTest::mouseClick(desktop.bottomPanel().desktopButton(4), Qt::LeftButton);
        QCOMPARE(desktop.errors.size(), 1);
        QVERIFY(desktop.errors[0].contains("gone.png"));
        QVERIFY(desktop.log->calls.empty());
        QCOMPARE(backgroundAt(desktop.desktop().icons()[0]), QColor(Qt::green));
    }

    void desktopIconsStandInPlaceAndOpenTheirWindowsPlainly()
    {
        DesktopFixture desktop;
        struct Icon {
            const char* caption;
            QRect geometry;
            WindowId opens;
        };
        // The rows follow the order of icons(): Computer, Home, Trash. Other tests take the icons
        // by the same places, such as icons()[1] for Home.
        const Icon icons[] = {{"Computer", {32, 32, 108, 90}, ComputerFolder},
                              {"Home", {31, 190, 108, 90}, Home},
                              {"Trash", {32, 336, 108, 90}, Trash}};
        for (int i = 0; i < 3; ++i) {
            DesktopIcon* icon = desktop.desktop().icons()[size_t(i)];
            QCOMPARE(icon->geometry(), icons[i].geometry);
            QCOMPARE(icon->caption()->text(), QString(icons[i].caption));
            QTest::mouseClick(icon->caption(), Qt::LeftButton);           // the caption does nothing
            // The point lies inside the 108 by 90 icon window, near its lower right corner.
            QTest::mouseClick(icon, Qt::LeftButton, {}, QPoint(100, 80)); // nor does the free area
            QVERIFY(!desktop.window(icons[i].opens).isVisible());
            desktop.log->clear();
            QTest::mouseClick(icon->picture(), Qt::LeftButton);
            QVERIFY2(desktop.window(icons[i].opens).isVisible(), icons[i].caption);
            QVERIFY(desktop.log->calls.empty()); // plainly
            // Looks at the whole catalog, so an icon that opened a second window as well would be
            // caught.
            for (const WindowRow& row : windowCatalog())
                if (row.id != icons[i].opens)
                    QVERIFY2(!desktop.window(row.id).isVisible(), row.name);
            // Must be hidden again before the next icon, whose check expects all other windows to
            // be closed.
            desktop.window(icons[i].opens).hide();
        }
    }

    // The panels' titles, pictures and buttons and the desktop icons, each named by
    // its caption or by what it does.
    void assistiveToolsReadThePanelsAndIcons()
    {
        DesktopFixture desktop;
        desktop.log->recordOpacity = false;
        minimize(desktop, Memo);
        minimize(desktop, Calculator);
        TopPanel& top = desktop.topPanel();
        BottomPanel& bottom = desktop.bottomPanel();
        const auto& icons = desktop.desktop().icons();
        using enum QAccessible::Role;
        // Pairs each control with what must be read of it. The clock's expected name is taken from
        // the label itself, as its text changes with time. Taskbar buttons can be read even while
        // their windows are not minimized, as with the download folder's.
        const std::pair<QWidget*, Read> controls[] = {
            {top.title(MenuId::Applications), {MenuItem, "Applications", true}},
            {top.title(MenuId::Places), {MenuItem, "Places", true}},
            {top.title(MenuId::System), {MenuItem, "System", true}},
            {top.clock(), {StaticText, top.clock()->text(), false}},
            {bottom.minimizeAllPicture(), {Button, "Minimize all", true}},
            {bottom.desktopButton(1), {CheckBox, "Desktop 1", true}},
            {bottom.desktopButton(2), {CheckBox, "Desktop 2", true}},
            {bottom.desktopButton(3), {CheckBox, "Desktop 3", true}},
            {bottom.desktopButton(4), {CheckBox, "Desktop 4", true}},
            {bottom.taskbarButton(Memo), {Button, "Memo", true}},
            {bottom.taskbarButton(Calculator), {Button, "Calculator", true}},
            // Named by their windows' titles, the caption where two windows share one.
            {bottom.taskbarButton(DownloadFolder), {Button, "Download", true}},
            {bottom.taskbarButton(Browser), {Button, "WebBrowser", true}},
            {&top, {Client, "Top panel", false}},
            {&bottom, {Client, "Bottom panel", false}},
            {icons[0]->picture(), {ListItem, "Computer", true}},
            {icons[1]->picture(), {ListItem, "Home", true}},
            {icons[2]->picture(), {ListItem, "Trash", true}},
            {desktop.menu(MenuId::Accessories).caption(1), {MenuItem, "Calcolatrice", true}},
        };
        for (const auto& [widget, expected] : controls)
            QCOMPARE(readOf(widget), expected);

        // Their presses do what a click does.
        pressByAssistiveTool(bottom.taskbarButton(Memo));
        // Memo was minimized above, so the press restores it; the check waits because the press
        // may take effect later.
        QTRY_VERIFY(desktop.window(Memo).isVisible());
        pressByAssistiveTool(icons[1]->picture());
        QTRY_VERIFY(desktop.window(Home).isVisible());
        // The shown desktop's button is the checked one.
        const auto checkedDesktops = [&bottom] {
            // Collects every checked number, not just the first, so that two checked buttons or
            // none would fail the comparison too.
            QList<int> checked;
            for (int k = 1; k <= 4; ++k)
                if (QAccessible::queryAccessibleInterface(bottom.desktopButton(k))->state().checked)
                    checked << k;
            return checked;
        };
        QCOMPARE(checkedDesktops(), QList<int>{2});
        pressByAssistiveTool(bottom.desktopButton(3));
        // Blue belongs to Desktop 3. Waiting for it first makes sure the switch is done before the
        // checked state is read.
        QTRY_COMPARE(backgroundAt(icons[0]), QColor(Qt::blue));
        QCOMPARE(checkedDesktops(), QList<int>{3});
        pressByAssistiveTool(bottom.minimizeAllPicture());
        QTRY_VERIFY(!desktop.window(Memo).isVisible() && !desktop.window(Home).isVisible());
    }

    // Every framed window reads as a window named by its title; the shut-down
    // dialog, which shows none, as a dialog named after the entry that opens it.
    void framedWindowsReadAsWindowsAndDialogs()
    {
        DesktopFixture desktop;
        for (const WindowRow& row : windowCatalog()) {
            FramedWindow& window = desktop.window(row.id);
            const bool dialog = row.id == ShutDown;
            // The catalog's titles are UTF-8. The shut-down dialog shows no title, so its expected
            // name is given here.
            const QString title = dialog ? QStringLiteral("Close session") : QString::fromUtf8(row.title);
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&window);
            QCOMPARE(iface->role(), dialog ? QAccessible::Dialog : QAccessible::Window);
            QCOMPARE(iface->text(QAccessible::Name), title);
            // The title strip must carry the same name as its window, including in the dialog.
            QCOMPARE(readOf(window.pieces().titleStrip).name, title);
        }
    }

    // An icon merely shows its window, whereas a click on the taskbar button also takes the window
    // off the list. After the icon's click, then, both the window and its button are visible.
    void anIconOfAMinimizedWindowLeavesItsTaskbarButton()
    {
        DesktopFixture desktop;
        minimize(desktop, Home);
        QTest::mouseClick(desktop.desktop().icons()[1]->picture(), Qt::LeftButton);
        QVERIFY(desktop.window(Home).isVisible());
        QVERIFY(desktop.bottomPanel().taskbarButton(Home)->isVisible());
    }

    // Without a helper program beside the desktop, the host's power concern is
    // asked; a refusal is told in an error box, and the dialog stays usable.
    void withoutHelperProgramsThePowerConcernIsAsked()
    {
        DesktopFixture desktop;
        // The fixture hands out a FramedWindow reference; the cast is needed to reach the dialog's
        // own buttons and holds only for the ShutDown id.
        auto& dialog = static_cast<ShutdownDialog&>(desktop.window(ShutDown));
        dialog.show();
        desktop.log->clear();
        platform::Host& host = desktop.session().host();
        // The empty second argument stands for having no helper program, so the request reaches
        // the host and is logged as "power off" or "power reboot".
        switchComputer(host, {}, platform::PowerAction::PowerOff);
        switchComputer(host, {}, platform::PowerAction::Reboot);
        QCOMPARE(desktop.log->calls, (std::vector<std::string>{"power off", "power reboot"}));
        QVERIFY(desktop.errors.isEmpty());

        // From here on the host refuses. The reason is appended to a message that differs by
        // action, and comparing the whole error list shows one message for each request.
        desktop.log->powerRefusal = "Interactive authentication required.";
        switchComputer(host, {}, platform::PowerAction::PowerOff);
        switchComputer(host, {}, platform::PowerAction::Reboot);
        QCOMPARE(desktop.errors,
                 (QStringList{"The computer could not be switched off: Interactive authentication required.",
                              "The computer could not be restarted: Interactive authentication required."}));
        QVERIFY(dialog.isVisible());
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }

    void shutdownDialogButtons()
    {
        DesktopFixture desktop;
        auto& dialog = static_cast<ShutdownDialog&>(desktop.window(ShutDown));
        // Counts the session's requests to end. Shutting down, restarting, cancelling and closing
        // must not raise one; returning must raise exactly one.
        QSignalSpy ended(&desktop.session(), &DesktopSession::endRequested);
        dialog.show();
        desktop.log->clear();
        QTest::mouseClick(dialog.shutDownButton(), Qt::LeftButton);
        QTest::mouseClick(dialog.restartButton(), Qt::LeftButton);
        // With the usual set-up the buttons open helper programs instead of asking the host's
        // power concern. The dialog stays open after both, which lets the second button be
        // clicked.
        QCOMPARE(desktop.log->calls,
                 (std::vector<std::string>{"open .\\System\\bin\\shutdown.exe", "open .\\System\\bin\\reboot.exe"}));
        QVERIFY(dialog.isVisible());
        QCOMPARE(ended.count(), 0);

        desktop.log->clear();
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QVERIFY(desktop.log->calls.empty()); // hidden plainly

        dialog.show();
        desktop.log->clear();
        QTest::mouseClick(dialog.pieces().closeButton, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        // The close button hides the dialog through a full fade, unlike Cancel above, which logs
        // nothing.
        QCOMPARE(desktop.log->matching("opacity").size(), size_t(257));

        desktop.log->clear();
        QTest::mouseClick(dialog.returnButton(), Qt::LeftButton);
        // Returning gives the host back its taskbar and then its desktop icons, in this order, and
        // asks the session to end.
        QCOMPARE(desktop.log->calls, (std::vector<std::string>{"taskbar show", "desktop-icons show"}));
        QCOMPARE(ended.count(), 1);
    }

    // The dialog opens on Cancel every time, so a key pressed at once never switches
    // the computer off; Enter and Space press the focused button alike.
    void shutdownDialogStartsOnCancelAndEnterPressesTheFocusedButton()
    {
        DesktopFixture desktop;
        auto& dialog = static_cast<ShutdownDialog&>(desktop.window(ShutDown));
        // Return is the main key and Enter the one on the keypad; Qt tells them apart, so each
        // needs its own round. Every round opens the dialog afresh and must find the focus on
        // Cancel.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            activate(dialog);
            QCOMPARE(QApplication::focusWidget(), dialog.cancelButton());
            desktop.log->clear();
            QTest::keyClick(QApplication::focusWidget(), key);
            QVERIFY(!dialog.isVisible());
            // An empty log shows that the key started neither helper program.
            QVERIFY(desktop.log->calls.empty());
        }

        activate(dialog);
        // Moves the focus off Cancel on purpose: first to show that Return follows the focus, then
        // to leave the dialog closed with the focus elsewhere, so that reopening has something to
        // reset.
        dialog.shutDownButton()->setFocus();
        QTest::keyClick(dialog.shutDownButton(), Qt::Key_Return);
        QCOMPARE(desktop.log->calls, std::vector<std::string>{"open .\\System\\bin\\shutdown.exe"});
        QTest::mouseClick(dialog.pieces().closeButton, Qt::LeftButton); // the focus stays on it
        activate(dialog);
        QCOMPARE(QApplication::focusWidget(), dialog.cancelButton());
    }

    // Enter on a focused Cancel hides the windows that have one, as its click does.
    void enterPressesTheFocusedCancelButton()
    {
        DesktopFixture desktop;
        for (const WindowId id : {Launcher, Administration, Memo}) {
            FramedWindow& window = desktop.window(id);
            activate(window);
            QPushButton* cancel = nullptr;
            // The button is found by its caption, which is English in some windows and Italian in
            // others. If neither is found the pointer stays null and the check below stops the
            // test before it is used.
            for (QPushButton* b : window.findChildren<QPushButton*>())
                if (b->text() == "Cancel" || b->text() == "Annulla")
                    cancel = b;
            QVERIFY(cancel);
            // These windows need not open with the focus on Cancel, so it is set before the key is
            // sent.
            cancel->setFocus();
            QTest::keyClick(cancel, Qt::Key_Return);
            QVERIFY2(!window.isVisible(), window.objectName().toUtf8());
        }
    }
};

// Supplies main(), which creates the application object and runs the private slots in the order
// they are declared. The class is defined in a .cpp file, so the moc output has to be included
// after it for Q_OBJECT to link.
QTEST_MAIN(ShellTest)
#include "test_shell.moc"
