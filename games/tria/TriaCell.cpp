#include "TriaCell.h"

#include "games/CellNames.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {
constexpr const char* kNoMark = "empty";

class AccessibleCell : public QAccessibleWidget {
public:
    explicit AccessibleCell(TriaCell* cell) : QAccessibleWidget(cell, QAccessible::Cell) {}

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& actionName) override
    {
        // Later, from the event loop, as every press of an assistive tool: the
        // computer's answer and its labels come while the tool is not waiting.
        if (actionName == pressAction())
            QMetaObject::invokeMethod(cell(), &QAbstractButton::click, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    TriaCell* cell() const { return static_cast<TriaCell*>(widget()); }
};

QAccessibleInterface* cellFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(TriaCell::staticMetaObject.className()))
        return new AccessibleCell(static_cast<TriaCell*>(object));
    return nullptr;
}
} // namespace

TriaCell::TriaCell(int row, int column, QWidget* parent) : QPushButton(parent), row_(row), column_(column)
{
    QAccessible::installFactory(cellFactory); // Qt keeps one of each factory
    // Tab reaches the cells; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    showMark({});
}

void TriaCell::showMark(const QString& mark)
{
    setText(mark);
    setAccessibleName(cellPlaceName(row_, column_) + QStringLiteral(", ") + (mark.isEmpty() ? kNoMark : mark));
}
