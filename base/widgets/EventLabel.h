#pragma once
// A label that reports the pointer events the windows' handlers are bound to: press,
// move and release with positions inside it, click, double click, enter and leave.
// Pictures, captions and links of every window are built on it.
#include <QLabel>

class EventLabel : public QLabel {
    Q_OBJECT
public:
    explicit EventLabel(QWidget* parent = nullptr);

    // Plain or highlighted, as menu titles and entries show it.
    void setHighlighted(bool on);
    void setFontColor(const QColor& color);
    void setBackgroundColor(const QColor& color); // invalid colour: the parent's

signals:
    void mouseDown(Qt::MouseButton button, int x, int y);
    void mouseMove(int x, int y);
    void mouseUp(Qt::MouseButton button, int x, int y);
    void clicked();
    void doubleClicked();
    void mouseEntered();
    void mouseLeft();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool pressedInside_ = false;
};

// A link label of a toolbar strip: green under the pointer, black otherwise.
class LinkLabel : public EventLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& caption, QWidget* parent = nullptr);
};
