// What assistive tools see of the desktop: every window of a started desktop is shown
// in turn (a menu as the keys open it) and its accessibility tree walked; any visible
// control that takes clicks or keys must have a name, a role that says what it is,
// and (the desktop's own picture and caption controls) the action a click does. No
// control may be told twice (an entry's caption and its icon as two), and what is
// chosen must be told so: a checkable button as checkable, a chosen or highlighted
// entry as checked or selected, a list holding a selection with a selected item.
#include "support/DesktopFixture.h"
#include "base/frame/FramedWindow.h"
#include "base/widgets/EventLabel.h"
#include "base/widgets/Picture.h"
#include "shell/menus/MenuWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QItemSelectionModel>
#include <QtTest>

namespace {
bool takesClicksOrKeys(const QWidget* w)
{
    if (const auto* label = qobject_cast<const EventLabel*>(w))
        return label->reactsToPointer() || label->isControl();
    return w->focusPolicy() != Qt::NoFocus;
}

// Roles that say nothing of what a control is.
bool saysNothing(QAccessible::Role role)
{
    return role == QAccessible::NoRole || role == QAccessible::Client || role == QAccessible::StaticText ||
           role == QAccessible::Pane;
}

QString describe(const QWidget* w)
{
    QStringList path;
    for (const QObject* o = w; o; o = o->parent())
        path.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName());
    return path.join(QLatin1Char('/')) + QStringLiteral(" at %1,%2").arg(w->x()).arg(w->y());
}

// What is wrong with how one control shows itself; empty when nothing is.
QString fault(QAccessibleInterface* iface, const QWidget* w)
{
    QStringList faults;
    if (iface->text(QAccessible::Name).trimmed().isEmpty())
        faults << QStringLiteral("no name");
    if (saysNothing(iface->role()))
        faults << QStringLiteral("no role");
    const auto* label = qobject_cast<const EventLabel*>(w);
    auto* actions = iface->actionInterface();
    if (label && isPressable(label->role()) &&
        (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction())))
        faults << QStringLiteral("no press action");
    const QAccessible::State state = iface->state();
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    const bool checkableRole = iface->role() == QAccessible::CheckBox || iface->role() == QAccessible::RadioButton;
    if (((button && button->isCheckable()) || checkableRole) && !state.checkable)
        faults << QStringLiteral("not told checkable");
    const bool chosen =
        label && (label->isChecked() || (label->isHighlighted() && label->role() == ControlRole::MenuItem));
    if (chosen && !state.checked && !state.selected)
        faults << QStringLiteral("chosen, but told neither checked nor selected");
    return faults.join(QStringLiteral(", "));
}

bool shown(QAccessibleInterface* iface)
{
    return iface && !iface->state().invisible;
}

QString describe(QAccessibleInterface* iface)
{
    if (auto* w = qobject_cast<QWidget*>(iface->object()))
        return describe(w);
    return iface->text(QAccessible::Name);
}

// Two shown children of one role and name over the same place are one control told
// twice, such as an entry's caption and its icon.
void findTwins(QAccessibleInterface* parent, QStringList* faults)
{
    std::vector<QAccessibleInterface*> named;
    for (int i = 0; i < parent->childCount(); ++i)
        if (QAccessibleInterface* c = parent->child(i);
            shown(c) && !saysNothing(c->role()) && !c->text(QAccessible::Name).trimmed().isEmpty())
            named.push_back(c);
    for (std::size_t a = 0; a < named.size(); ++a)
        for (std::size_t b = a + 1; b < named.size(); ++b)
            if (named[a]->role() == named[b]->role() &&
                named[a]->text(QAccessible::Name) == named[b]->text(QAccessible::Name) &&
                named[a]->rect().intersects(named[b]->rect()))
                *faults << describe(named[a]) + QStringLiteral(": told twice, again as ") + describe(named[b]);
}

// A list whose widget holds a selection shows it on one of its items.
void findHiddenSelection(QAccessibleInterface* iface, QStringList* faults)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(iface->object());
    const bool holdsSelection = view && view->selectionModel() && view->selectionModel()->hasSelection();
    if (!holdsSelection)
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* c = iface->child(i); shown(c) && (c->state().selected || c->state().checked))
            return;
    *faults << describe(iface) + QStringLiteral(": holds a selection, but no item is told selected");
}

void walk(QAccessibleInterface* iface, QStringList* faults)
{
    if (!shown(iface))
        return;
    if (auto* w = qobject_cast<QWidget*>(iface->object()); w && !w->isWindow() && takesClicksOrKeys(w))
        if (const QString f = fault(iface, w); !f.isEmpty())
            *faults << describe(w) + QStringLiteral(": ") + f;
    findTwins(iface, faults);
    findHiddenSelection(iface, faults);
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), faults);
}
} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void everyVisibleControlHasANameARoleAndAnAction()
    {
        DesktopFixture desktop;
        QStringList faults;
        const QWidgetList windows = QApplication::topLevelWidgets();
        QVERIFY(windows.size() > kFramedWindowCount);
        for (QWidget* window : windows) {
            const bool wasVisible = window->isVisible();
            if (auto* menu = qobject_cast<MenuWindow*>(window))
                menu->openByKeyboard(); // its first entry highlighted
            else
                window->show();
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
            QVERIFY(iface);
            walk(iface, &faults);
            window->setVisible(wasVisible);
        }
        if (!faults.isEmpty())
            qWarning().noquote() << "Controls that assistive tools cannot tell apart:\n  " + faults.join("\n  ");
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 controls, listed above").arg(faults.size())));
    }

    void aPictureButtonIsPressedByItsActionAndByTheKeyboard()
    {
        DesktopFixture desktop;
        FramedWindow& w = desktop.window(WindowId::Calculator);
        w.show();
        QAccessibleInterface* close = QAccessible::queryAccessibleInterface(w.pieces().closeButton);
        QCOMPARE(close->role(), QAccessible::Button);
        QCOMPARE(close->text(QAccessible::Name), QStringLiteral("Close"));
        close->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(w.isVisible()); // pressed later, from the event loop
        QTRY_VERIFY(!w.isVisible());

        w.show();
        w.pieces().minimizeButton->setFocus();
        QTest::keyClick(w.pieces().minimizeButton, Qt::Key_Space);
        QVERIFY(!w.isVisible());
    }

    void altF4AndEscapeCloseAFramedWindowButEscapeLeavesTextBeingEdited()
    {
        DesktopFixture desktop;
        FramedWindow& w = desktop.window(WindowId::Memo);
        w.show();
        QTest::keyClick(&w, Qt::Key_F4, Qt::AltModifier);
        QVERIFY(!w.isVisible());

        w.show();
        QWidget* field = nullptr;
        for (QWidget* child : w.findChildren<QWidget*>())
            if (child->inherits("QLineEdit") || child->inherits("QPlainTextEdit") || child->inherits("QTextEdit"))
                field = child;
        QVERIFY(field);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        w.setFocus();
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }

    void tabMovesTheFocusInReadingOrderRoundTheWindow()
    {
        DesktopFixture desktop;
        FramedWindow& w = desktop.window(WindowId::Calculator);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QWidget* first = w.pieces().minimizeButton;
        first->setFocus();
        QVector<QPoint> visited{first->mapTo(&w, QPoint(0, 0))};
        for (QTest::keyClick(w.focusWidget(), Qt::Key_Tab); w.focusWidget() != first;
             QTest::keyClick(w.focusWidget(), Qt::Key_Tab)) {
            visited << w.focusWidget()->mapTo(&w, QPoint(0, 0));
            QVERIFY(visited.size() < 100);
        }
        QVERIFY(visited.size() > 3); // the title bar's three buttons and the display at least
        for (int i = 0; i + 1 < visited.size(); ++i) {
            const QPoint a = visited[i], b = visited[i + 1];
            const bool sameRow = std::abs(a.y() - b.y()) <= 4;
            QVERIFY2(sameRow ? a.x() < b.x() : a.y() < b.y(), qPrintable(QStringLiteral("step %1").arg(i)));
        }
        QTest::keyClick(w.focusWidget(), Qt::Key_Backtab);
        QCOMPARE(w.focusWidget()->mapTo(&w, QPoint(0, 0)), visited.back());
    }
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
