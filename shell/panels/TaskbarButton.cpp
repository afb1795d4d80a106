/*
 * Draws a taskbar button of which only a left part may be visible. visibleWidth_ governs it all:
 * the mask, the bevel, the room for the caption and the shortening of its text follow from it. The
 * setters only store a value and ask for a repaint, and paintEvent() puts the parts together.
 */
#include "TaskbarButton.h"

#include "base/widgets/ArtPictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr int kPadding = 2;
constexpr int kGap = 2;
constexpr int kFontPixels = 9;
} // namespace

TaskbarButton::TaskbarButton(const QString& caption, const QString& glyphResource, QWidget* parent)
    : QPushButton(caption, parent),
      glyphResource_(glyphResource)
{
    QFont small = font();
    small.setPixelSize(kFontPixels);
    setFont(small);
    setFocusPolicy(Qt::NoFocus);
    setToolTip(caption);
}

void TaskbarButton::setGlyph(const QPixmap& glyph)
{
    glyph_ = glyph;
    update();
}

void TaskbarButton::setActive(bool active)
{
    if (active == active_)
        return;
    active_ = active;
    update();
}

void TaskbarButton::setVisibleWidth(int width)
{
    visibleWidth_ = std::min(width, this->width());
    // The mask also keeps clicks beyond the visible part from reaching this button.
    if (visibleWidth_ < this->width())
        setMask(QRegion(0, 0, visibleWidth_, height()));
    else
        clearMask();
    update();
}

void TaskbarButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    // visibleWidth_ starts at 0, which would leave no room for a caption on a button that is only
    // ever given a geometry.
    setVisibleWidth(width());
}

QRect TaskbarButton::glyphRect() const
{
    return QRect(kPadding, (height() - kGlyphSize) / 2, kGlyphSize, kGlyphSize);
}

QRect TaskbarButton::captionRect() const
{
    // The glyph covers 2 to 17, so the caption starts at 20; of 75 visible pixels it gets 75 - 2 -
    // 20 = 53, and of 16 none.
    const int left = glyphRect().right() + 1 + kGap;
    return QRect(left, 0, std::max(0, visibleWidth_ - kPadding - left), height());
}

QString TaskbarButton::shownCaption() const
{
    return QFontMetrics(font()).elidedText(text(), Qt::ElideRight, captionRect().width());
}

void TaskbarButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton bevel;
    initStyleOption(&bevel);
    bevel.text.clear();
    bevel.icon = QIcon();
    bevel.rect = QRect(0, 0, visibleWidth_, height());
    if (active_)
        bevel.state |= QStyle::State_Sunken | QStyle::State_On;
    painter.drawControl(QStyle::CE_PushButtonBevel, bevel);
    painter.drawPixmap(glyphRect(), glyph_.isNull() ? artPixmap(glyphResource_) : glyph_);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(captionRect(), Qt::AlignLeft | Qt::AlignVCenter, shownCaption());
}
