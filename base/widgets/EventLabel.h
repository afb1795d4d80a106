#pragma once
// A label that reports the pointer events the windows' handlers are bound to: press,
// move and release with positions inside it, click, double click, enter and leave.
// Pictures, captions and links of every window are built on it. One that takes clicks
// is made a control (Control.h): the keyboard reaches it and a screen reader names it.
#include "Control.h"

#include <QLabel>

class EventLabel : public QLabel {
    Q_OBJECT
public:
    explicit EventLabel(QWidget* parent = nullptr);

    // Plain or highlighted, as menu titles and entries show it; assistive tools hear
    // of a menu item's highlight as its selection.
    void setHighlighted(bool on);
    bool isHighlighted() const { return highlighted_; }
    void setFontColor(const QColor& color);
    void setBackgroundColor(const QColor& color); // invalid colour: the parent's

    // Makes it a control: its role and name for assistive tools, and for a tab stop
    // the focus by Tab, a focus mark, and Space or Enter pressing it.
    void makeControl(const ControlTraits& traits);
    ControlRole role() const { return role_; }
    Reach reach() const { return reach_; }
    bool opensMenu() const { return opensMenu_; }
    bool isControl() const { return role_ != ControlRole::Text; }
    // A check button's or tab's state, a list item's or cell's selection, as assistive
    // tools are told it.
    void setChecked(bool checked);
    bool isChecked() const { return checked_; }
    // Tells assistive tools it has the focus now: for a control its owner moves a
    // highlight onto with keys, while the owner keeps the keyboard focus.
    void announceFocus();
    // What a press of the keyboard or an assistive tool's press action does: emits
    // activated(), and clicked() where a press is a click.
    void press();
    // Some handler hears its clicks or presses: then it is a control, whether or not
    // it was made one.
    bool reactsToPointer() const;

signals:
    void mouseDown(Qt::MouseButton button, int x, int y);
    void mouseMove(int x, int y);
    void mouseUp(Qt::MouseButton button, int x, int y);
    void clicked();
    void doubleClicked();
    void mouseEntered();
    void mouseLeft();
    void activated(); // pressed by the keyboard or an assistive tool

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The mark a control with the keyboard focus shows over what it draws.
    void paintFocusMark();

private:
    bool pressedInside_ = false;
    ControlRole role_ = ControlRole::Text;
    Reach reach_ = Reach::ByItsOwner;
    Press press_ = Press::Clicks;
    bool opensMenu_ = false;
    bool checked_ = false;
    bool highlighted_ = false;
};

// A link label of a toolbar strip: green under the pointer, black otherwise; a link
// control named by its caption.
class LinkLabel : public EventLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& caption, QWidget* parent = nullptr);
};
