/*
 * Lays out one frameless top-level window once, in the constructor, and leaves its content to
 * present, which can run again on the same window for a replacement. The click handlers read the
 * id at the moment of the click, so a popup that now shows another notification reports that one
 * without being connected anew. Showing sends the alert to screen readers, and paintEvent draws
 * the frame and the critical strip from the flag that present set.
 */
#include "NotificationPopup.h"

#include "base/widgets/EventLabel.h"
#include "base/widgets/Theme.h"
#include "platform/WindowEffects.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace {
constexpr int kPictureSide = 48;
constexpr int kMargin = 8;
constexpr int kSpacing = 6;
constexpr int kEdge = 1;
constexpr int kCriticalEdge = 3;
constexpr int kFontPixels = 12;
constexpr int kButtonPadding = 4;
const QColor kCriticalColour(0xC0, 0x28, 0x28);

QAccessibleInterface* popupAccessible(const QString& className, QObject* object)
{
    // A null answer lets Qt go on to its other factories, so other widgets keep their usual
    // accessible face.
    if (className != QLatin1String("NotificationPopup") || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
}
} // namespace

QPixmap notificationPixmap(const NotificationPicture& picture, int side)
{
    // The first source that is set decides: a file that cannot be read gives a null pixmap and
    // does not fall back to the icon name.
    QPixmap pixmap;
    if (!picture.image.isNull())
        pixmap = QPixmap::fromImage(picture.image);
    else if (!picture.file.isEmpty())
        pixmap = QPixmap(picture.file);
    else if (!picture.iconName.isEmpty())
        pixmap = QIcon::fromTheme(picture.iconName).pixmap(side, side);
    // Pictures are only ever shrunk: for a side of 48, one of 32 by 32 stays as it is and one of
    // 96 by 48 becomes 48 by 24.
    if (pixmap.isNull() || (pixmap.width() <= side && pixmap.height() <= side))
        return pixmap;
    return pixmap.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void NotificationPopup::installAccessibility()
{
    QAccessible::installFactory(&popupAccessible);
}

NotificationPopup::NotificationPopup(const Notification& notification, platform::WindowEffects& effects)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("NotificationPopup"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    QFont small = font();
    small.setPixelSize(kFontPixels);
    setFont(small);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, theme::menuBar());
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);

    auto* row = new QHBoxLayout(this);
    // The left margin is 8 + 3 = 11 pixels, so the critical strip at x 1 to 3 stays clear of the
    // picture. It is the same for ordinary popups, so a change of urgency does not shift the
    // content.
    row->setContentsMargins(kMargin + kCriticalEdge, kMargin, kMargin, kMargin);
    row->setSpacing(kMargin);
    picture_ = new QLabel(this);
    picture_->setFixedSize(kPictureSide, kPictureSide);
    picture_->setAlignment(Qt::AlignCenter);
    row->addWidget(picture_, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setSpacing(kSpacing);
    row->addLayout(column, 1);
    summary_ = new QLabel(this);
    // The summary is not escaped anywhere here, so as plain text a "<b>" in it shows as
    // characters.
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);
    QFont bold = summary_->font();
    bold.setBold(true);
    summary_->setFont(bold);
    column->addWidget(summary_);
    body_ = new QLabel(this);
    body_->setTextFormat(Qt::RichText);
    body_->setWordWrap(true);
    // Without text interaction the label lets mouse events through to the popup, so a click on the
    // body counts as a click on the popup.
    body_->setTextInteractionFlags(Qt::NoTextInteraction);
    column->addWidget(body_);
    buttons_ = new QHBoxLayout;
    buttons_->setSpacing(kSpacing);
    // The stretch comes first and takes the spare width, which pushes the buttons to the right.
    buttons_->addStretch(1);
    column->addLayout(buttons_);

    // The width has to be set before present, whose adjustSize works out the height of the wrapped
    // labels from it.
    setFixedWidth(kWidth);
    present(notification);
    // winId creates the native window now, so it can be marked before it is first shown.
    effects.markAsNotification(winId());
}

void NotificationPopup::present(const Notification& notification)
{
    id_ = notification.id;
    critical_ = notification.urgency == Urgency::Critical;
    const QPixmap pixmap = notificationPixmap(notification.picture, kPictureSide);
    picture_->setPixmap(pixmap);
    // A hidden picture takes no room in the row, so the text column moves over to the left.
    picture_->setVisible(!pixmap.isNull());
    summary_->setText(notification.summary);
    body_->setText(notification.body);
    body_->setVisible(!notification.body.isEmpty());
    setWindowTitle(notification.summary);
    setAccessibleName(notification.summary);
    setAccessibleDescription(QTextDocumentFragment::fromHtml(notification.body).toPlainText());

    // Deleting a widget also takes it out of its layout, so only the leading stretch remains for
    // the new buttons.
    for (EventLabel* button : actionButtons_)
        delete button;
    actionButtons_.clear();
    for (const NotificationAction& action : notification.actions) {
        if (action.key == kDefaultActionKey)
            continue; // a click on the popup itself
        auto* button = new EventLabel(this);
        button->setText(action.label);
        button->setMargin(kButtonPadding);
        button->setFrameStyle(QFrame::Box | QFrame::Plain);
        button->setBackgroundColor(Qt::white);
        button->makeControl({.role = ControlRole::Button, .name = action.label, .reach = Reach::ByItsOwner});
        // The key is copied because the action belongs to the caller's notification, which need
        // not outlive this call.
        connect(button, &EventLabel::clicked, this, [this, key = action.key] { emit actionChosen(id_, key); });
        buttons_->addWidget(button);
        actionButtons_.push_back(button);
    }
    // A replacement may need another height. The repaint is asked for as well, since a change of
    // urgency alone alters only what paintEvent draws.
    adjustSize();
    update();
}

void NotificationPopup::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void NotificationPopup::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that is dragged off the popup before its release reports nothing.
    if (rect().contains(event->position().toPoint()))
        emit clicked(id_);
}

void NotificationPopup::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(theme::btnShadow(), kEdge));
    // A one pixel pen draws a rectangle one pixel wider and higher than its size, so without the
    // adjustment the right and bottom lines would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -kEdge, -kEdge));
    if (critical_)
        painter.fillRect(QRect(kEdge, kEdge, kCriticalEdge, height() - 2 * kEdge), kCriticalColour);
}
