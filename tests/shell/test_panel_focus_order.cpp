// Ctrl+Alt+Tab's round: top panel, bottom panel, back to the window that had the
// keys, or round the panels alone when there is none.
#include "shell/panels/PanelFocusOrder.h"

#include <QtTest>

Q_DECLARE_METATYPE(FocusStop)

class PanelFocusOrderTest : public QObject {
    Q_OBJECT
private slots:
    void theRound_data()
    {
        QTest::addColumn<FocusStop>("now");
        QTest::addColumn<bool>("windowToGoBackTo");
        QTest::addColumn<FocusStop>("next");
        using enum FocusStop;
        QTest::newRow("from a window to the top panel") << Away << true << TopPanel;
        QTest::newRow("from nowhere to the top panel") << Away << false << TopPanel;
        QTest::newRow("top to bottom") << TopPanel << true << BottomPanel;
        QTest::newRow("top to bottom, no window") << TopPanel << false << BottomPanel;
        QTest::newRow("bottom back to the window") << BottomPanel << true << Away;
        QTest::newRow("bottom to top when no window is left") << BottomPanel << false << TopPanel;
    }

    void theRound()
    {
        QFETCH(FocusStop, now);
        QFETCH(bool, windowToGoBackTo);
        QFETCH(FocusStop, next);
        QCOMPARE(nextFocusStop(now, windowToGoBackTo), next);
    }
};

QTEST_GUILESS_MAIN(PanelFocusOrderTest)
#include "test_panel_focus_order.moc"
