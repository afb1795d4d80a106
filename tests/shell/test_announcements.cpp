// Results that show away from the keyboard focus are told to assistive tools as text
// inserted, and selected whole, in a hidden notice under the control that has the
// focus, which screen readers speak (the Orca test on X hears it).
#include "support/DesktopFixture.h"
#include "accessories/calculator/CalculatorWindow.h"
#include "accessories/memo/MemoWindow.h"
#include "games/tria/TriaWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {
using enum WindowId;

// The result told under `control`: the text of a hidden text under it, selected whole,
// as screen readers find it when the event of its insertion comes; empty if none.
QString toldUnder(const QWidget* control)
{
    for (QWidget* child : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child);
        QAccessibleTextInterface* text = iface ? iface->textInterface() : nullptr;
        if (!text || !iface->state().invisible || text->selectionCount() != 1)
            continue;
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        if (start == 0 && end == text->characterCount())
            return text->text(start, end);
    }
    return {};
}

QString description(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
}

void activate(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    QTRY_VERIFY(window.isActiveWindow());
}
} // namespace

class AnnouncementsTest : public QObject {
    Q_OBJECT

private slots:
    // The result after "=", on the display where the keys are typed, or on the key
    // that Tab and Space pressed. The display's own description stays empty: a result
    // is not read again when the focus comes back.
    void theCalculatorsResult()
    {
        DesktopFixture desktop;
        auto& calculator = desktop.desktop().windowAs<CalculatorWindow>(WindowId::Calculator);
        activate(calculator);
        QLineEdit* display = calculator.display();
        QCOMPARE(QApplication::focusWidget(), display);
        for (const Qt::Key key : {Qt::Key_7, Qt::Key_Plus, Qt::Key_8})
            QTest::keyClick(display, key);
        QCOMPARE(toldUnder(display), QString());
        QTest::keyClick(display, Qt::Key_Equal);
        QCOMPARE(toldUnder(display), QString("15"));
        QCOMPARE(description(display), QString());

        QPushButton* equals = calculator.keyButton(Calculator::Key::Equals);
        equals->setFocus();
        QTest::keyClick(equals, Qt::Key_Space); // 7 + 15
        QCOMPARE(toldUnder(equals), QString("22"));
        // One result told in the window at a time: the display's is gone.
        QCOMPARE(toldUnder(display), QString());
    }

    // The computer's "O" is told where it went.
    void theComputersMoveInTria()
    {
        DesktopFixture desktop;
        auto& tria = desktop.desktop().windowAs<TriaWindow>(Tria);
        activate(tria);
        tria.cell(4)->setFocus();
        QTest::keyClick(tria.cell(4), Qt::Key_Space);
        int o = -1;
        for (int i = 0; i < TriaGame::kCells; ++i)
            if (tria.cell(i)->text() == "O")
                o = i;
        QVERIFY(o >= 0);
        QCOMPARE(toldUnder(tria.cell(4)), QStringLiteral("O, Row %1, column %2").arg(o / 3 + 1).arg(o % 3 + 1));
    }

    void aFolderMadeAndAMemoSaved()
    {
        DesktopFixture desktop;
        FramedWindow& documents = desktop.window(DocumentsFolder);
        activate(documents);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && focus->window() == &documents);
        QTest::keyClick(focus, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(toldUnder(focus), QString("Folder NewDir made"));

        auto& memo = desktop.desktop().windowAs<MemoWindow>(Memo);
        activate(memo);
        memo.nameField()->setText("note.txt");
        memo.textField()->setFocus();
        QTest::keyClick(memo.textField(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(toldUnder(memo.textField()), QString("Saved note.txt"));
        QVERIFY(desktop.errors.isEmpty());
    }

    // A control that describes itself keeps its description, and still hears results.
    void aDescriptionOfItsOwnStays()
    {
        DesktopFixture desktop;
        auto& calculator = desktop.desktop().windowAs<CalculatorWindow>(WindowId::Calculator);
        activate(calculator);
        calculator.display()->setAccessibleDescription("The result");
        for (const Qt::Key key : {Qt::Key_2, Qt::Key_Plus, Qt::Key_3, Qt::Key_Equal})
            QTest::keyClick(calculator.display(), key);
        QCOMPARE(description(calculator.display()), QString("The result"));
        QCOMPARE(toldUnder(calculator.display()), QString("5"));
    }
};

QTEST_MAIN(AnnouncementsTest)
#include "test_announcements.moc"
