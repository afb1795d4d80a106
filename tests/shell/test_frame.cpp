// The window frame: drag, enlarge and restore, minimize and close with their fades,
// and the failure guard around handlers.
#include "DesktopFixture.h"
#include "shell/Forms.h"
#include "shell/core/Failure.h"
#include "shell/core/Screen.h"
#include "shell/core/SharedState.h"
#include "shell/frame/Fades.h"
#include "shell/frame/FramedWindow.h"
#include "shell/panels/BottomPanel.h"
#include "shell/widgets/EventLabel.h"
#include "shell/widgets/Panel.h"
#include "shell/widgets/Picture.h"
#include "shell/widgets/TaskbarButton.h"

#include <QtTest>

namespace {
std::vector<int> opacities(const platform::CallLog& log)
{
    std::vector<int> out;
    for (const auto& c : log.matching("opacity "))
        out.push_back(std::stoi(c.substr(c.rfind(' ') + 1)));
    return out;
}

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
    void draggingMovesTheWindowUnlessEnlarged()
    {
        DesktopFixture desktop;
        FramedWindow* w = framedWindow(16);
        w->show();
        const QPoint start = w->pos();
        w->Image1MouseDown(Qt::LeftButton, 10, 5);
        w->Image1MouseMove(30, 15);
        QCOMPARE(w->pos(), start + QPoint(20, 10));
        w->Image1MouseUp(Qt::LeftButton, 30, 15);
        w->Image1MouseMove(50, 50);
        QCOMPARE(w->pos(), start + QPoint(20, 10));

        w->Image3Click(); // enlarged: does not move
        w->Image1MouseDown(Qt::LeftButton, 10, 5);
        w->Image1MouseMove(60, 60);
        QCOMPARE(w->pos(), QPoint(0, 23));
        w->Image1MouseUp(Qt::LeftButton, 60, 60);

        w->Image3Click(); // restored: drags again
        w->Image1MouseDown(Qt::LeftButton, 10, 5);
        w->Image1MouseMove(11, 7);
        QCOMPARE(w->pos(), QPoint(714, 82));
    }

    void realPointerDragOnTheTitleStrip()
    {
        DesktopFixture desktop;
        FramedWindow* w = framedWindow(2);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QPoint start = w->pos();
        QTest::mousePress(w->Image1, Qt::LeftButton, {}, QPoint(50, 10));
        QCOMPARE(w->CLIC, 1);
        QCOMPARE(w->POSX, 50);
        QCOMPARE(w->POSY, 10);
        QMouseEvent move(QEvent::MouseMove, QPointF(80, 30), w->Image1->mapToGlobal(QPointF(80, 30)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w->Image1, &move);
        QCOMPARE(w->pos(), start + QPoint(30, 20));
        QTest::mouseRelease(w->Image1, Qt::LeftButton, {}, QPoint(50, 10));
        QCOMPARE(w->CLIC, 0);
    }

    void enlargeAndRestoreGeometry()
    {
        DesktopFixture desktop;
        FramedWindow* w = framedWindow(17);
        const int SW = screenSize().width(), SH = screenSize().height();
        w->move(100, 200);
        w->Image3Click();
        QCOMPARE(w->CLIC2, 1);
        QCOMPARE(w->geometry(), QRect(0, 23, SW, SH - 50));
        QCOMPARE(w->Image1->width(), SW - 108);
        QCOMPARE(w->Image2->x(), SW - 118);
        QCOMPARE(w->Image3->x(), SW - 80);
        QCOMPARE(w->Image4->x(), SW - 42);
        QCOMPARE(w->Image8->x(), SW - 3);
        QCOMPARE(w->Image7->height(), SH - 47);
        QCOMPARE(w->Image8->height(), SH - 47);
        QCOMPARE(w->Image6->geometry(), QRect(0, SH - 53, SW, 3));
        QCOMPARE(w->Panel1->width(), SW - 6);
        QCOMPARE(w->Panel2->geometry(), QRect(3, SH - 76, SW - 6, 23));
        QCOMPARE(w->Label13->x(), SW / 2 - w->Label13->width() / 2);
        QCOMPARE(w->Label12->x(), w->Label13->x());

        w->Image3Click();
        QCOMPARE(w->CLIC2, 0);
        QCOMPARE(w->geometry(), QRect(713, 80, 396, 300));
        QCOMPARE(w->Image1->width(), 278);
        QCOMPARE(w->Image2->x(), 278);
        QCOMPARE(w->Image3->x(), 316);
        QCOMPARE(w->Image4->x(), 354);
        QCOMPARE(w->Image8->x(), 393);
        QCOMPARE(w->Image7->height(), 270);
        QCOMPARE(w->Image6->geometry(), QRect(0, 297, 396, 3));
        QCOMPARE(w->Panel1->width(), 391);
        QCOMPARE(w->Panel2->geometry(), QRect(3, 274, 391, 23));
        QCOMPARE(w->Label13->x(), 159);
        QCOMPARE(w->Label12->x(), 160);
    }

    void enlargeDoesNothingWhereNotMarked()
    {
        DesktopFixture desktop;
        FramedWindow* memo = framedWindow(2);
        const QRect before = memo->geometry();
        memo->Image3Click();
        QCOMPARE(memo->CLIC2, 0);
        QCOMPARE(memo->geometry(), before);
    }

    void minimizeFadesOutThenAddsTheTaskbarButton()
    {
        DesktopFixture desktop;
        FramedWindow* memo = framedWindow(2);
        memo->show();
        desktop.log->clear();
        bool buttonShownDuringFade = false;
        desktop.log->onCall = [&](const std::string&) { buttonShownDuringFade |= Form30->BitBtn[1]->isVisible(); };
        memo->Image2Click();
        auto expected = ramp(255, 0);
        expected.push_back(255);
        QCOMPARE(opacities(*desktop.log), expected);
        QVERIFY(!buttonShownDuringFade);
        QVERIFY(!memo->isVisible());
        QCOMPARE(MINIATURE, 1);
        QCOMPARE(MINIMIZ[0], Form30->BitBtn[1]);
        QCOMPARE(Form30->BitBtn[1]->x(), 40);
    }

    void homeAddsItsButtonBeforeFading()
    {
        DesktopFixture desktop;
        FramedWindow* home = framedWindow(10);
        home->show();
        bool buttonShownAtFirstStep = false;
        desktop.log->onCall = [&](const std::string& call) {
            if (call.rfind("opacity ", 0) == 0 && call.ends_with(" 255"))
                buttonShownAtFirstStep = Form30->BitBtn[6]->isVisible();
        };
        home->Image2Click();
        QVERIFY(buttonShownAtFirstStep);
        QCOMPARE(MINIMIZ[0], Form30->BitBtn[6]);
    }

    void shutdownDialogMinimizeDoesNothing()
    {
        DesktopFixture desktop;
        FramedWindow* dialog = framedWindow(9);
        dialog->show();
        desktop.log->clear();
        dialog->Image2Click();
        QVERIFY(dialog->isVisible());
        QCOMPARE(MINIATURE, 0);
        QVERIFY(desktop.log->calls.empty());
    }

    void closeFadesOutAndAShowLaterIsOpaque()
    {
        DesktopFixture desktop;
        FramedWindow* w = framedWindow(20);
        w->show();
        desktop.log->clear();
        w->Image4Click();
        QVERIFY(!w->isVisible());
        QCOMPARE(opacities(*desktop.log).back(), 255);
        QCOMPARE(MINIATURE, 0);

        desktop.log->clear();
        SHOWFADED(w);
        QVERIFY(w->isVisible());
        auto expected = ramp(0, 255);
        expected.insert(expected.begin(), 0);
        QCOMPARE(opacities(*desktop.log), expected);
    }

    void withoutLayeredWindowsFadesDoNothing()
    {
        DesktopFixture desktop;
        desktop.log->layered = false;
        FramedWindow* w = framedWindow(3);
        SHOWFADED(w);
        QVERIFY(w->isVisible());
        w->Image4Click();
        QVERIFY(!w->isVisible());
        QVERIFY(desktop.log->matching("opacity").empty());
    }

    void enlargedStateSurvivesHiding()
    {
        DesktopFixture desktop;
        FramedWindow* w = framedWindow(21);
        w->show();
        w->Image3Click();
        w->Image4Click();
        w->show();
        QCOMPARE(w->CLIC2, 1);
        QCOMPARE(w->pos(), QPoint(0, 23));
    }

    void helpLabelShowsHelpAndTurnsGreenUnderThePointer()
    {
        DesktopFixture desktop;
        FramedWindow* w = framedWindow(4);
        QVERIFY(w->HelpLabel);
        QEvent leave(QEvent::Leave);
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(w->HelpLabel, &enter);
        QCOMPARE(w->HelpLabel->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        QTest::mouseClick(w->HelpLabel, Qt::LeftButton);
        QVERIFY(framedWindow(11)->isVisible());
        QCOMPARE(w->HelpLabel->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        QApplication::sendEvent(w->HelpLabel, &leave);
        QCOMPARE(w->HelpLabel->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    void aFailingHandlerShowsTheErrorAndEndsThere()
    {
        QStringList errors;
        auto log = std::make_shared<platform::CallLog>();
        useRecordingHost(log, &errors);
        EventLabel label;
        int stepsDone = 0;
        struct Window : QObject {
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
        emit label.clicked();
        QCOMPARE(stepsDone, 2);
        QCOMPARE(errors, (QStringList{"Division by zero", "Division by zero"}));
    }
};

QTEST_MAIN(FrameTest)
#include "test_frame.moc"
