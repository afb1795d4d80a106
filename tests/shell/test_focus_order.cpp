// Where the keys are in every framed window: the control a window shown gives the
// focus to, and the order Tab goes round its controls in, read as a person reads
// the window: the toolbar before the list, top to bottom, left to right.
#include "support/DesktopFixture.h"
#include "base/frame/FramedWindow.h"
#include "base/widgets/Theme.h"
#include "browser/TabSet.h"
#include "games/tria/TriaWindow.h"
#include "graphics/paint/PaintWindow.h"
#include "shell/shutdown/ShutdownDialog.h"

#include <QAccessible>
#include <QtTest>

namespace {
using enum WindowId;

// What assistive tools call the control with the focus: the name a person hears.
QString focusName(QWidget& window)
{
    QWidget* focus = window.focusWidget();
    if (!focus)
        return QStringLiteral("<none>");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(focus);
    const QString name = iface ? iface->text(QAccessible::Name) : QString();
    return name.isEmpty() ? QString::fromLatin1(focus->metaObject()->className()) : name;
}

// The names Tab goes through from the window's first focus, once round.
QStringList tabRound(QWidget& window)
{
    QStringList names{focusName(window)};
    QWidget* first = window.focusWidget();
    for (int step = 0; step < 60; ++step) {
        QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_Tab);
        if (window.focusWidget() == first)
            break;
        names << focusName(window);
    }
    return names;
}
// Tria's cells as Tab reaches them, row by row.
QStringList triaCells()
{
    QStringList cells;
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 3; ++column)
            cells << QStringLiteral("Row %1, column %2, empty").arg(row).arg(column);
    return cells;
}

// How many pixels of the control, as it draws itself now, are in the focus mark's colour.
int markPixels(QWidget* control)
{
    const QImage drawn = control->grab().toImage();
    const QRgb mark = theme::menuHighlight().rgb();
    int count = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            count += drawn.pixel(x, y) == mark ? 1 : 0;
    return count;
}

struct FocusRow {
    WindowId id;
    QString first;     // where the keys are as the window is shown
    QStringList round; // Tab from there once round; empty: not looked at here
};

const QStringList kFolderRound{"Previous", "Next",    "Minimize",   "Enlarge", "Close",
                               "Back",     "Forward", "New folder", "Help"};

QList<FocusRow> focusRows()
{
    return {
        {Memo, "Text", {}},
        {Tria, "Row 1, column 1, empty", triaCells().mid(1) + QStringList{"Minimize", "Close", "File"}},
        {DesktopPlace, "Desktop", {"Minimize", "Enlarge", "Close", "Help"}},
        {Sudoku, "Row 1, column 1", {}},
        {DownloadFolder, "Download", kFolderRound},
        {Launcher, "Windows executable", {"OK", "Annulla", "Minimize", "Close"}},
        {Calculator, "Display", {}},
        {ShutDown, "Cancel", {"Close", "Shutdown Computer", "Restart Computer", "Return to Windows"}},
        {Home, "Home", {"Minimize", "Enlarge", "Close", "Help"}},
        {Help, "Main menu bar", {"Bottom bar", "Desktop", "Windows help", "< Prev", "Next >", "Minimize", "Close"}},
        {Album, "Pictures", {"Previous", "Next", "Minimize", "Close"}},
        {Preferences, "Desktop 1", {"Pictures of Desktop 1", "Minimize", "Close"}},
        {Administration, "Installation notes", {}},
        {DocumentsFolder, "Documents", kFolderRound},
        {ComputerFolder,
         "/",
         {"Previous", "Next", "Minimize", "Enlarge", "Close", "Back", "Forward", "New folder", "Folder path", "Go",
          "Help"}},
        {CdDvd, "Help", {"Minimize", "Enlarge", "Close"}},
        {Trash, "Trash", {"Previous", "Next", "Minimize", "Enlarge", "Close", "Delete all", "Help"}},
        {Browser,
         "Address",
         // The tab bar is called after its current tab, the first one.
         {"Go!", "Back", "Forward", "New tab", "Close tab", TabSet::caption(1), TabSet::caption(1), "Minimize",
          "Enlarge", "Close", "Help"}},
        {Pacman, "Pacman", {"Minimize", "Close", "New", "Help"}},
        {Paint,
         "Pencil",
         {"black", "white", "Drawing area", "Minimize", "Close", "Save:", "Name to save", "Open:", "Name to open",
          "Help"}},
    };
}
} // namespace

class FocusOrderTest : public QObject {
    Q_OBJECT

private slots:
    // A window shown gives the keys to its first own control (never a title-bar
    // button), and Tab goes round in reading order: the title bar, the toolbar, the
    // list or board, the status strip. The title bar's inert buttons are no stops.
    void firstFocusAndTabRoundOfEveryWindow()
    {
        DesktopFixture desktop;
        for (const FocusRow& row : focusRows()) {
            FramedWindow& window = desktop.window(row.id);
            window.show();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            const QString name = window.objectName();
            QVERIFY2(focusName(window) == row.first, qPrintable(name + ": " + focusName(window)));
            if (!row.round.isEmpty()) {
                const QStringList round = tabRound(window);
                QVERIFY2(round == QStringList{row.first} + row.round, qPrintable(name + ": " + round.join(" | ")));
            }
            window.hide();
        }
        QVERIFY(desktop.errors.isEmpty());
    }

    // Qt's own push and tool buttons show the focus mark however the focus came to
    // them, also given by the program as a window opens, with no Tab pressed yet.
    void qtButtonsShowTheFocusMark()
    {
        DesktopFixture desktop;
        auto& tria = static_cast<TriaWindow&>(desktop.window(Tria));
        auto& paint = static_cast<PaintWindow&>(desktop.window(Paint));
        auto& shutDown = static_cast<ShutdownDialog&>(desktop.window(ShutDown));
        const struct {
            FramedWindow* window;
            QWidget* control;
            QWidget* elsewhere;
        } rows[] = {
            {&tria, tria.cell(0), tria.cell(8)},
            {&paint, paint.toolButton(PaintTool::Pencil), paint.toolButton(PaintTool::Brush)},
            {&shutDown, shutDown.shutDownButton(), shutDown.cancelButton()},
        };
        for (const auto& row : rows) {
            row.window->show();
            QVERIFY(QTest::qWaitForWindowActive(row.window));
            row.control->setFocus(Qt::OtherFocusReason);
            const int focused = markPixels(row.control);
            row.elsewhere->setFocus(Qt::OtherFocusReason);
            QVERIFY2(focused > markPixels(row.control) + 20, qPrintable(row.window->objectName()));
            row.window->hide();
        }
    }
};

QTEST_MAIN(FocusOrderTest)
#include "test_focus_order.moc"
