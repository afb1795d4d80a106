// The window frame: drag, enlarge and restore, minimize and close with their fades,
// and the failure guard around handlers.
#include "support/DesktopFixture.h"
#include "base/core/Screen.h"
#include "base/frame/Fades.h"
#include "base/frame/FramedWindow.h"
#include "base/widgets/EventLabel.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Panel.h"
#include "base/widgets/Picture.h"
#include "shell/panels/BottomPanel.h"
#include "shell/panels/TaskbarButton.h"

#include <QAccessible>

#include <QtTest>

namespace {
using enum WindowId;

// Takes the number after the last blank of each logged "opacity " call, in the order the calls
// were made, so a whole fade can be compared as one list. A logged call whose last word is not a
// number makes std::stoi throw.
std::vector<int> opacities(const platform::CallLog& log)
{
    std::vector<int> out;
    for (const auto& c : log.matching("opacity "))
        out.push_back(std::stoi(c.substr(c.rfind(' ') + 1)));
    return out;
}

// Counts in steps of one with both ends included, upwards or downwards: ramp(0, 255) and ramp(255,
// 0) each give 256 values, and equal ends give a single one. It is the expected course of a fade,
// in which no opacity may be skipped or repeated.
std::vector<int> ramp(int from, int to)
{
    std::vector<int> out;
    for (int a = from; from < to ? a <= to : a >= to; a += from < to ? 1 : -1)
        out.push_back(a);
    return out;
}
} // namespace

class FrameTest : public QObject {
    Q_OBJECT

private slots:
    // A window moved, and shrunk where it is larger, into a screen's free area; the
    // primary screen's free area leaves the panels' strips out, once only.
    void windowsFitIntoTheFreeArea_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("fitted");
        const QRect small(0, 23, 800, 554); // an 800 x 600 screen between its panels
        QTest::newRow("inside stays") << QRect(300, 100, 396, 300) << small << QRect(300, 100, 396, 300);
        QTest::newRow("past the right edge") << QRect(740, 100, 396, 300) << small << QRect(404, 100, 396, 300);
        QTest::newRow("past the bottom") << QRect(300, 400, 396, 300) << small << QRect(300, 277, 396, 300);
        QTest::newRow("above the top") << QRect(300, 0, 396, 300) << small << QRect(300, 23, 396, 300);
        QTest::newRow("larger: shrunk at the origin") << QRect(300, 100, 800, 600) << small << QRect(0, 23, 800, 554);
        QTest::newRow("on a screen to the right")
            << QRect(300, 100, 396, 300) << QRect(1280, 0, 1024, 768) << QRect(1280, 100, 396, 300);
    }
    void windowsFitIntoTheFreeArea()
    {
        QFETCH(QRect, window);
        QFETCH(QRect, area);
        QFETCH(QRect, fitted);
        QCOMPARE(fitInto(window, area), fitted);
    }

    void freeAreaLeavesThePanelsOut()
    {
        const QRect screen(1280, 0, 1024, 768);
        const QRect betweenPanels(1280, 23, 1024, 722);
        QCOMPARE(freeArea(screen, screen, true), betweenPanels);
        QCOMPARE(freeArea(screen, betweenPanels, true), betweenPanels); // a work area without them already
        QCOMPARE(freeArea(screen, screen, false), screen);              // no panels on this screen
        // A work area that spans every monitor is cut to this one.
        QCOMPARE(freeArea(screen, QRect(0, 23, 2304, 1001), false), QRect(1280, 23, 1024, 745));
    }

    void draggingMovesTheWindowUnlessEnlarged()
    {
        DesktopFixture desktop;
        FramedWindow& w = desktop.window(ImagesFolder);
        w.show();
        const QPoint start = w.pos();
        // The grab point is the fixed reference of the drag: the window moves by the pointer's
        // distance from it, here (30, 15) - (10, 5) = (20, 10).
        w.grabTitle({10, 5});
        w.dragTitleTo({30, 15});
        QCOMPARE(w.pos(), start + QPoint(20, 10));
        w.releaseTitle();
        // After the release a further move must be ignored, so the position stays as it was.
        w.dragTitleTo({50, 50});
        QCOMPARE(w.pos(), start + QPoint(20, 10));

        w.toggleEnlarged(); // enlarged: does not move
        w.grabTitle({10, 5});
        w.dragTitleTo({60, 60});
        QCOMPARE(w.pos(), QPoint(0, 23));
        w.releaseTitle();

        w.toggleEnlarged(); // restored: drags again
        w.grabTitle({10, 5});
        w.dragTitleTo({11, 7});
        // Restoring puts the window at (713, 80), not where the first drag left it; the pointer's
        // step of (1, 2) is added to that.
        QCOMPARE(w.pos(), QPoint(714, 82));
    }

    void realPointerDragOnTheTitleStrip()
    {
        DesktopFixture desktop;
        FramedWindow& w = desktop.window(Memo);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Picture* strip = w.pieces().titleStrip;
        const QPoint start = w.pos();
        QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(50, 10));
        QVERIFY(w.isDragging());
        QCOMPARE(w.grabOffset(), QPoint(50, 10));
        // The move names no button as its cause but the left one as held, as a move during a drag
        // does. Its position is relative to the strip, like the press: (80, 30) - (50, 10) gives
        // the (30, 20) checked below.
        QMouseEvent move(QEvent::MouseMove, QPointF(80, 30), strip->mapToGlobal(QPointF(80, 30)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(strip, &move);
        QCOMPARE(w.pos(), start + QPoint(30, 20));
        QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(50, 10));
        QVERIFY(!w.isDragging());
    }

    void enlargeAndRestoreGeometry()
    {
        DesktopFixture desktop;
        FramedWindow& w = desktop.window(DocumentsFolder);
        const FramedWindow::Pieces& p = w.pieces();
        const int sw = screenSize().width(), sh = screenSize().height();
        // A place unlike the restored one, which shows that restoring goes to a fixed geometry and
        // does not bring back the position held before enlarging.
        w.move(100, 200);
        QTest::mouseClick(p.enlargeButton, Qt::LeftButton);
        QVERIFY(w.isEnlarged());
        // The enlarged window leaves 23 pixels free at the top and 27 at the bottom: 23 + (sh -
        // 50) = sh - 27. The pieces are placed from its own edges, so the bottom border starts at
        // sh - 50 - 3 = sh - 53, and the status bar 23 above that.
        QCOMPARE(w.geometry(), QRect(0, 23, sw, sh - 50));
        QCOMPARE(p.titleStrip->width(), sw - 118); // ends where the minimize button begins
        QCOMPARE(p.minimizeButton->x(), sw - 118);
        QCOMPARE(p.enlargeButton->x(), sw - 80);
        QCOMPARE(p.closeButton->x(), sw - 42);
        QCOMPARE(p.rightBorder->x(), sw - 3);
        QCOMPARE(p.leftBorder->height(), sh - 47);
        QCOMPARE(p.rightBorder->height(), sh - 47);
        QCOMPARE(p.bottomBorder->geometry(), QRect(0, sh - 53, sw, 3));
        QCOMPARE(p.toolbar->width(), sw - 6);
        QCOMPARE(p.statusBar->geometry(), QRect(3, sh - 76, sw - 6, 23));
        QCOMPARE(p.title->x(), sw / 2 - p.title->width() / 2);
        QCOMPARE(p.titleShadow->x(), p.title->x());

        QTest::mouseClick(p.enlargeButton, Qt::LeftButton);
        QVERIFY(!w.isEnlarged());
        // The buttons keep their distances from the right edge, 396 - 118 = 278 for minimize, but
        // not every piece follows the enlarged sums: the toolbar is 5 narrower than the window
        // instead of 6, and the title shadow stands one pixel right of the title instead of level
        // with it.
        QCOMPARE(w.geometry(), QRect(713, 80, 396, 300));
        QCOMPARE(p.titleStrip->width(), 278);
        QCOMPARE(p.minimizeButton->x(), 278);
        QCOMPARE(p.enlargeButton->x(), 316);
        QCOMPARE(p.closeButton->x(), 354);
        QCOMPARE(p.rightBorder->x(), 393);
        QCOMPARE(p.leftBorder->height(), 270);
        QCOMPARE(p.bottomBorder->geometry(), QRect(0, 297, 396, 3));
        QCOMPARE(p.toolbar->width(), 391);
        QCOMPARE(p.statusBar->geometry(), QRect(3, 274, 391, 23));
        QCOMPARE(p.title->x(), 159);
        QCOMPARE(p.titleShadow->x(), 160);
    }

    void enlargeDoesNothingWhereNotMarked()
    {
        DesktopFixture desktop;
        // Walks the whole catalogue, so a newly added window is covered too; a failure prints the
        // name of its row.
        for (const WindowRow& row : windowCatalog()) {
            if (row.enlarge == Enlarge::EnlargesAndRestores)
                continue;
            FramedWindow& w = desktop.window(row.id);
            const QRect before = w.geometry();
            QTest::mouseClick(w.pieces().enlargeButton, Qt::LeftButton);
            QVERIFY2(!w.isEnlarged() && w.geometry() == before, row.name);
        }
    }

    // A title-bar button that does nothing in its window (enlarge in a window of
    // fixed size, minimize in the shut-down dialog) is offered neither to Tab nor to
    // assistive tools; the others are both.
    void titleButtonsThatDoNothingAreNotOffered()
    {
        DesktopFixture desktop;
        for (const WindowRow& row : windowCatalog()) {
            FramedWindow& w = desktop.window(row.id);
            QStringList buttons;
            QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w);
            for (int i = 0; i < window->childCount(); ++i)
                if (window->child(i)->role() == QAccessible::Button)
                    buttons << window->child(i)->text(QAccessible::Name);
            const bool enlarges = row.enlarge == Enlarge::EnlargesAndRestores;
            const bool minimizes = row.taskbar.caption != nullptr;
            QVERIFY2(buttons.contains("Enlarge") == enlarges && buttons.contains("Minimize") == minimizes &&
                         buttons.contains("Close"),
                     qPrintable(QString::fromLatin1(row.name) + ": " + buttons.join(", ")));
            QCOMPARE(bool(w.pieces().enlargeButton->focusPolicy() & Qt::TabFocus), enlarges);
            QCOMPARE(bool(w.pieces().minimizeButton->focusPolicy() & Qt::TabFocus), minimizes);
        }
    }

    void minimizeFadesOutThenAddsTheTaskbarButton()
    {
        DesktopFixture desktop;
        FramedWindow& memo = desktop.window(Memo);
        TaskbarButton* button = desktop.bottomPanel().taskbarButton(Memo);
        memo.show();
        desktop.log->clear();
        bool buttonShownDuringFade = false;
        // Runs on each logged call, so it sees the taskbar button's state in the middle of the
        // fade, which cannot be observed after the click returns.
        desktop.log->onCall = [&](const std::string&) { buttonShownDuringFade |= button->isVisible(); };
        QTest::mouseClick(memo.pieces().minimizeButton, Qt::LeftButton);
        auto expected = ramp(255, 0);
        // The fade ends by setting full opacity again; without that, a later plain show() would
        // bring up an invisible window.
        expected.push_back(255);
        QCOMPARE(opacities(*desktop.log), expected);
        QVERIFY(!buttonShownDuringFade);
        QVERIFY(!memo.isVisible());
        QCOMPARE(desktop.session().taskbar().windows(), std::vector<WindowId>{Memo});
        QVERIFY(button->isVisible());
        QCOMPARE(button->x(), 40);
    }

    // The reverse of the order checked for Memo: the button must already be visible when the log
    // reports an opacity of 255.
    void homeAddsItsButtonBeforeFading()
    {
        DesktopFixture desktop;
        FramedWindow& home = desktop.window(Home);
        home.show();
        bool buttonShownAtFirstStep = false;
        desktop.log->onCall = [&](const std::string& call) {
            if (call.rfind("opacity ", 0) == 0 && call.ends_with(" 255"))
                buttonShownAtFirstStep = desktop.bottomPanel().taskbarButton(Home)->isVisible();
        };
        home.minimize();
        QVERIFY(buttonShownAtFirstStep);
        QCOMPARE(desktop.session().taskbar().windows(), std::vector<WindowId>{Home});
    }

    void shutdownDialogMinimizeDoesNothing()
    {
        DesktopFixture desktop;
        FramedWindow& dialog = desktop.window(ShutDown);
        dialog.show();
        desktop.log->clear();
        QTest::mouseClick(dialog.pieces().minimizeButton, Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QVERIFY(desktop.session().taskbar().windows().empty());
        // An empty log means that not even the start of a fade took place.
        QVERIFY(desktop.log->calls.empty());
    }

    void closeFadesOutAndAShowLaterIsOpaque()
    {
        DesktopFixture desktop;
        FramedWindow& w = desktop.window(Trash);
        w.show();
        desktop.log->clear();
        QTest::mouseClick(w.pieces().closeButton, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(opacities(*desktop.log).back(), 255);
        QVERIFY(desktop.session().taskbar().windows().empty());

        desktop.log->clear();
        w.showFaded();
        QVERIFY(w.isVisible());
        auto expected = ramp(0, 255);
        // Showing logs 0 once more ahead of the ramp, so 257 values are expected: 0, 0, 1 and so
        // on up to 255.
        expected.insert(expected.begin(), 0);
        QCOMPARE(opacities(*desktop.log), expected);
    }

    void withoutLayeredWindowsFadesDoNothing()
    {
        DesktopFixture desktop;
        // Showing and closing must still change the visibility when the platform reports no
        // layered windows; only the opacity calls fall away.
        desktop.log->layered = false;
        FramedWindow& w = desktop.window(Tria);
        w.showFaded();
        QVERIFY(w.isVisible());
        w.closeFaded();
        QVERIFY(!w.isVisible());
        QVERIFY(desktop.log->matching("opacity").empty());
    }

    void enlargedStateSurvivesHiding()
    {
        DesktopFixture desktop;
        FramedWindow& w = desktop.window(MusicFolder);
        w.show();
        w.toggleEnlarged();
        w.closeFaded();
        w.show();
        QVERIFY(w.isEnlarged());
        // The plain show() must keep the enlarged position as well as the flag.
        QCOMPARE(w.pos(), QPoint(0, 23));
    }

    void helpLabelShowsHelpAndTurnsGreenUnderThePointer()
    {
        DesktopFixture desktop;
        LinkLabel* help = desktop.window(DesktopPlace).pieces().helpLink;
        QVERIFY(help);
        QEvent leave(QEvent::Leave);
        // Enter and leave are sent straight to the label, so the result does not depend on where
        // the real pointer is.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(help, &enter);
        QCOMPARE(help->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        QTest::mouseClick(help, Qt::LeftButton);
        QVERIFY(desktop.window(Help).isVisible());
        // Opening the help must not reset the colour; only the leave event does.
        QCOMPARE(help->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        QApplication::sendEvent(help, &leave);
        QCOMPARE(help->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    void aFailingHandlerShowsTheErrorAndEndsThere()
    {
        QStringList errors;
        collectErrorBoxes(&errors);
        EventLabel label;
        int stepsDone = 0;
        struct Window : QObject {
            // A local struct cannot reach the test's local variables, so the counter is passed in
            // by pointer.
            int* steps;
            void handler()
            {
                ++*steps;
                throw EError("Division by zero");
            }
        } window;
        window.steps = &stepsDone;
        bindEvent(&label, &EventLabel::clicked, &window, &Window::handler);
        emit label.clicked();
        // The second emit shows that the first failure neither escaped from the signal nor undid
        // the binding.
        emit label.clicked();
        QCOMPARE(stepsDone, 2);
        QCOMPARE(errors, (QStringList{"Division by zero", "Division by zero"}));
    }

    // A bound callable takes the signal's arguments or none; its failure shows its
    // box and ends only that handler; the binding ends with its context.
    void aBoundCallableRunsUnderTheFailureModel()
    {
        QStringList errors;
        collectErrorBoxes(&errors);
        QObject sender;
        auto context = std::make_unique<QObject>();
        QStringList names;
        int withoutArguments = 0;
        bindEvent(&sender, &QObject::objectNameChanged, context.get(), [&](const QString& name) {
            names << name;
            if (name == "bad")
                throw EError("Unable to open file \"bad\"");
        });
        // Bound to the same signal after the failing callable: it must count "bad" too, since a
        // failure ends only the handler that threw.
        bindEvent(&sender, &QObject::objectNameChanged, context.get(), [&] { ++withoutArguments; });
        sender.setObjectName("bad");
        sender.setObjectName("good");
        QCOMPARE(names, (QStringList{"bad", "good"}));
        QCOMPARE(withoutArguments, 2);
        QCOMPARE(errors, QStringList{"Unable to open file \"bad\""});

        context.reset();
        // The signal is emitted only when the name changes, so a new name is needed for the
        // unchanged counts to prove that the bindings went with their context.
        sender.setObjectName("after");
        QCOMPARE(names.size(), 2);
        QCOMPARE(withoutArguments, 2);
    }
};

QTEST_MAIN(FrameTest)
#include "test_frame.moc"
