#pragma once
// A flat panel of one colour: the toolbar and status strips, the desktop panels.
#include <QFrame>

class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(const QColor& color, QWidget* parent = nullptr);
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
