#pragma once
// A one-line text field of an icon window (the rename field, the Computer window's
// path field) that keeps Enter and Escape to itself: Enter ends the editing as in
// any line field, Escape emits escaped(). A plain line field lets both go on to the
// window, whose keys would then open or close what is behind the field.
#include <QLineEdit>

class LineField : public QLineEdit {
    Q_OBJECT
public:
    LineField(const QString& accessibleName, QWidget* parent);

signals:
    void escaped();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
