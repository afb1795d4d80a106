#include "AccessibleTabBar.h"

#include <QPointer>
#include <QTabBar>

namespace {
// One tab of a bar, by its place in the bar.
class AccessibleTab : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleTab(QTabBar* bar, int index) : bar_(bar), index_(index) {}

    bool isValid() const override { return bar_ && index_ < bar_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return QString(bar_->tabText(index_)).remove(QLatin1Char('&')); // no mnemonic marks
        if (t == QAccessible::Description)
            return bar_->tabToolTip(index_);
        return {};
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        const bool current = index_ == bar_->currentIndex();
        s.selectable = true;
        s.selected = current;
        s.focusable = true;
        s.focused = current && bar_->hasFocus();
        s.invisible = !bar_->isVisible() || !bar_->isTabVisible(index_);
        s.disabled = !bar_->isEnabled() || !bar_->isTabEnabled(index_);
        return s;
    }

    QRect rect() const override
    {
        if (!isValid() || !bar_->isTabVisible(index_))
            return {};
        const QRect tab = bar_->tabRect(index_);
        return QRect(bar_->mapToGlobal(tab.topLeft()), tab.size());
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction() && isValid())
            bar_->setCurrentIndex(index_);
    }

private:
    QPointer<QTabBar> bar_;
    int index_;
};
} // namespace

AccessibleTabBar::AccessibleTabBar(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}

AccessibleTabBar::~AccessibleTabBar()
{
    for (const QAccessible::Id id : tabs_)
        QAccessible::deleteAccessibleInterface(id);
}

QTabBar* AccessibleTabBar::bar() const
{
    return static_cast<QTabBar*>(widget());
}

QAccessibleInterface* AccessibleTabBar::tab(int index) const
{
    while (static_cast<int>(tabs_.size()) <= index)
        tabs_.push_back(
            QAccessible::registerAccessibleInterface(new AccessibleTab(bar(), static_cast<int>(tabs_.size()))));
    return QAccessible::accessibleInterface(tabs_[static_cast<std::size_t>(index)]);
}

QString AccessibleTabBar::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && bar()->accessibleName().isEmpty() && bar()->currentIndex() >= 0)
        return tab(bar()->currentIndex())->text(t);
    return QAccessibleWidget::text(t);
}

int AccessibleTabBar::childCount() const
{
    return bar()->count() + QAccessibleWidget::childCount();
}

QAccessibleInterface* AccessibleTabBar::child(int index) const
{
    if (index < 0)
        return nullptr;
    if (index < bar()->count())
        return tab(index);
    return QAccessibleWidget::child(index - bar()->count());
}

int AccessibleTabBar::indexOfChild(const QAccessibleInterface* child) const
{
    for (int i = 0; i < bar()->count() && i < static_cast<int>(tabs_.size()); ++i)
        if (QAccessible::accessibleInterface(tabs_[static_cast<std::size_t>(i)]) == child)
            return i;
    const int other = QAccessibleWidget::indexOfChild(child);
    return other < 0 ? -1 : bar()->count() + other;
}

QAccessibleInterface* AccessibleTabBar::childAt(int x, int y) const
{
    const QPoint inside = bar()->mapFromGlobal(QPoint(x, y));
    if (QAccessibleInterface* other = QAccessibleWidget::childAt(x, y))
        return other; // a scroll button stands over the tabs
    const int index = bar()->tabAt(inside);
    return index < 0 ? nullptr : tab(index);
}

QAccessibleInterface* AccessibleTabBar::focusChild() const
{
    if (!bar()->hasFocus() || bar()->currentIndex() < 0)
        return nullptr;
    return tab(bar()->currentIndex());
}
