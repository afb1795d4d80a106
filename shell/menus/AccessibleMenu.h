#pragma once
// What assistive tools see of a MenuWindow: a menu named after the title or entry
// that opens it, whose children are its entries, each told once: the caption stands
// for its row, and the icon beside it is a part of the entry, not a control of its own.
#include <QAccessibleWidget>

class MenuWindow;

class AccessibleMenu : public QAccessibleWidget {
public:
    explicit AccessibleMenu(MenuWindow* menu);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    MenuWindow* menu() const;
};

// Lets Qt's accessibility layer build AccessibleMenu for MenuWindows; installed with
// the first menu, before anything asks for one.
void installMenuAccessibility();
