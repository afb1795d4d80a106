#pragma once
// Assistive tools see every QTabBar of the desktop through this interface: its tabs
// as page tabs named by their captions, the current one selected (and focused while
// the bar has the keys), a hidden one invisible; a tab's press makes it current.
// Qt's own interface tells no tab selected, so a screen reader cannot say which page
// is shown. The bar's scroll buttons follow the tabs as its further children.
#include <QAccessibleWidget>

#include <vector>

class QTabBar;

class AccessibleTabBar : public QAccessibleWidget {
public:
    explicit AccessibleTabBar(QTabBar* bar);
    ~AccessibleTabBar() override;

    // Unless named otherwise, the bar is called after its current tab.
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    QTabBar* bar() const;
    QAccessibleInterface* tab(int index) const;

    mutable std::vector<QAccessible::Id> tabs_; // one interface per tab place, made when asked for
};
