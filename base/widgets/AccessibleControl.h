#pragma once
// Assistive tools see every EventLabel through this interface: the role, name, state
// and press action its ControlTraits gives, where Qt alone would see static text.
#include <QAccessibleWidget>

class EventLabel;

class AccessibleControl : public QAccessibleWidget {
public:
    explicit AccessibleControl(EventLabel* label);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    EventLabel* label() const;
};

// Lets Qt's accessibility layer build AccessibleControl for EventLabels (and
// AccessibleTabBar for tab bars); the desktop installs it once at start, before any
// window is built.
void installControlAccessibility();
