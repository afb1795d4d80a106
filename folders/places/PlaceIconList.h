#pragma once
// The icons of a place window as one list: a plain widget under their pictures that
// Tab stops on, marks the selected icon while it has the focus, and that assistive
// tools see as a list whose items are the pictures, each named by its caption.
#include <QWidget>

class EventLabel;

class PlaceIconList : public QWidget {
    Q_OBJECT
public:
    PlaceIconList(const QString& name, QWidget* parent);

    // The icon whose picture is selected, if any.
    EventLabel* selectedIcon() const;

signals:
    // The focus came by the keys or with its window, not by the pointer or back
    // from a menu.
    void focusTaken();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
