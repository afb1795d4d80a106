/*
 * Paints the pairs of an icon grid and turns mouse, wheel and assistive tool input into signals
 * that carry a pair's index or a position. The view holds the grid by reference and does not
 * change it: the window that owns the view reacts to a signal, changes the grid and then calls
 * showSelection or update. Pictures come from the session's cache, and captions are measured with
 * the font they are drawn in, so that the highlight fits the text.
 */
#include "IconView.h"

#include "AccessibleIconView.h"
#include "base/core/Error.h"
#include "base/core/HostBytes.h"
#include "base/core/TextFile.h"
#include "base/session/DesktopSession.h"
#include "base/widgets/PictureFileReader.h"
#include "base/widgets/Theme.h"
#include "folders/model/GridSelection.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <array>

namespace {
// One notch of a common mouse wheel, in the eighths of a degree Qt reports.
constexpr int kWheelNotch = 120;
// The mark a link wears on the lower left of its icon: a small white tile with a
// bent arrow, drawn here for every size of icon.
constexpr int kLinkMarkSide = 16;

void paintLinkMark(QPainter& painter, QPoint at)
{
    // The half pixel puts the 1-pixel outline on whole pixels: a side of 15 plus the pen's width
    // fills the 16 pixels of the mark.
    const QRectF tile(at.x() + 0.5, at.y() + 0.5, kLinkMarkSide - 1, kLinkMarkSide - 1);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(tile, 2, 2);
    QPainterPath arrow;
    arrow.moveTo(tile.left() + 4, tile.bottom() - 3);
    arrow.quadTo(tile.left() + 4, tile.top() + 5, tile.right() - 5, tile.top() + 5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(arrow);
    QPolygonF head;
    // The curve ends 5 pixels from the right, just inside the head, whose base is at 6 and whose
    // tip is at 2, so no gap shows between them.
    head << QPointF(tile.right() - 2, tile.top() + 5) << QPointF(tile.right() - 6, tile.top() + 2)
         << QPointF(tile.right() - 6, tile.top() + 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(head);
    painter.restore();
}
} // namespace

QPixmap iconPixmap(Icon icon, const PlaceMap& places, PictureCache& pictures)
{
    const QString file = places.icon(iconFileName(icon));
    return pictures.picture(file, [&file] {
        const QImage image = readPictureFile(hostPath(file));
        // Throws rather than handing back an empty picture: loadIcons lets the error through to
        // its caller, while paintPair catches it and paints on.
        if (image.isNull())
            throw EError(QStringLiteral("Unable to open file \"%1\"").arg(file));
        return QPixmap::fromImage(image);
    });
}

void loadIcons(const IconGrid& grid, const PlaceMap& places, PictureCache& pictures)
{
    // One flag for each icon kind, so a folder of 200 entries of one kind asks for that picture
    // once. An error ends the loop, and the kinds after it are then loaded when they are first
    // painted.
    std::array<bool, kIconKinds> seen{};
    for (const IconPair& pair : grid.inUse()) {
        bool& done = seen[static_cast<std::size_t>(pair.icon)];
        if (!done)
            iconPixmap(pair.icon, places, pictures);
        done = true;
    }
}

QFont captionFont()
{
    QFont font = QApplication::font();
    font.setKerning(false);
    return font;
}

CaptionMeasure newCaptionMeasure()
{
    const QFont font = captionFont();
    return characterSumMeasure([metrics = QFontMetricsF(font)](QChar c) { return metrics.horizontalAdvance(c); },
                               rememberingMeasure([metrics = QFontMetrics(font)](const QString& text) {
                                   // Measures the text that paintPair draws, which is shownName of
                                   // the caption and not the caption itself.
                                   return metrics.horizontalAdvance(shownName(text));
                               }));
}

CaptionMeasure captionMeasure(DesktopSession& session)
{
    // A reference, so that the measure made here is stored in the session for the next caller.
    CaptionMeasure& measure = session.captionMeasure();
    if (!measure)
        measure = newCaptionMeasure();
    return measure;
}

IconView::IconView(const IconGrid& grid, const PlaceMap& places, PictureCache& pictures, QWidget* parent)
    : QWidget(parent),
      grid_(grid),
      places_(places),
      pictures_(pictures)
{
    installIconViewAccessibility(); // before anything asks for the view's interface
    setFont(captionFont());
    setFocusPolicy(Qt::TabFocus); // a click leaves the focus where it is, in the rename field say
}

void IconView::showSelection(std::optional<int> before, int now)
{
    update();
    // Going from pair 3 to pair 5 reports both, since both changed; selecting pair 3 again reports
    // it once.
    if (before && *before != now)
        tellAssistiveTools(QAccessible::Selection, *before);
    tellAssistiveTools(QAccessible::Selection, now);
    if (hasFocus())
        tellAssistiveTools(QAccessible::Focus, now);
}

void IconView::tellAssistiveTools(QAccessible::Event event, int pair)
{
    QAccessibleEvent told(this, event);
    told.setChild(pair);
    QAccessible::updateAccessibility(&told);
}

void IconView::openForAssistiveTool(int pair, int listing)
{
    // The request may arrive late, when index 4 already means another entry. The listing number
    // catches a new listing, and inUse catches an index that holds no pair.
    if (grid_.listingNumber() == listing && grid_.inUse(pair))
        emit pairActivated(pair);
}

void IconView::selectForAssistiveTool(int pair, int listing)
{
    if (grid_.listingNumber() == listing && grid_.inUse(pair))
        emit pairClicked(pair);
}

void IconView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Read before the handlers run, so that a selection they make, which showSelection reports
    // itself, is not reported a second time below.
    const std::optional<int> selected = selectedPair(grid_);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        emit tabbedInto();
    if (selected) // a selection the window makes on tabbing in is told as it is made
        tellAssistiveTools(QAccessible::Focus, *selected);
    // The focus mark round the selected caption depends on hasFocus, so gaining the focus needs a
    // repaint, as losing it does.
    update();
}

void IconView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void IconView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    const int captionHeight = fontMetrics().height();
    // In index order, each caption before its picture: a picture lies above its
    // own caption and every earlier pair.
    const IconGrid::Range near = grid_.pairsReaching(dirty.top(), dirty.bottom() + 1);
    for (int i = near.first; i < near.last; ++i) {
        const IconPair& pair = grid_.pair(i);
        if (!pair.visible)
            continue;
        const QPoint captionAt = grid_.captionPos(i);
        // Picture and caption are tested as one area, because a caption can be wider than its
        // picture and may need painting when the picture does not.
        const QRect area = QRect(pair.picture, QSize(IconGrid::kPictureSize, IconGrid::kPictureSize))
                               .united(QRect(captionAt, QSize(pair.captionWidth, captionHeight)));
        if (area.intersects(dirty))
            paintPair(painter, pair, captionAt);
    }
}

void IconView::paintPair(QPainter& painter, const IconPair& pair, QPoint captionAt) const
{
    const QRect caption(captionAt, QSize(pair.captionWidth, fontMetrics().height()));
    if (pair.selected)
        painter.fillRect(caption, theme::menuHighlight());
    painter.setPen(pair.selected ? Qt::white : Qt::black);
    // A ligature may make the text a fraction wider than its measure: never cut it.
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                     shownName(pair.caption));
    if (pair.selected && hasFocus()) {
        constexpr int kMark = theme::kFocusMarkWidth;
        theme::drawFocusMark(painter, caption.adjusted(-kMark, -kMark, kMark, kMark));
    }
    // Drawn at its own size from the picture's corner; a picture that failed to
    // load has already been reported.
    QPixmap icon;
    // An exception must not leave a paint event. On failure the icon stays null, which drawPixmap
    // ignores, and the caption is still there to use.
    try {
        icon = iconPixmap(pair.icon, places_, pictures_);
    } catch (const EError&) {
    }
    painter.drawPixmap(pair.picture, icon);
    // Half the icon's height puts the mark in the lower half: on a 32-pixel icon it starts 16 down
    // and ends at the bottom edge. Without a picture it goes to the top corner.
    if (pair.type.link)
        paintLinkMark(painter, pair.picture + QPoint(0, icon.isNull() ? 0 : icon.height() / 2));
}

void IconView::mousePressEvent(QMouseEvent* event)
{
    // The right button acts at once on the press. The left one just notes where it went down, and
    // mouseReleaseEvent decides whether that was a click.
    const std::optional<int> pair = grid_.pairAt(event->position().toPoint());
    if (event->button() == Qt::RightButton) {
        if (pair)
            emit pairRightPressed(*pair, event->globalPosition().toPoint());
        else
            emit freeAreaRightPressed(event->globalPosition().toPoint());
    } else if (event->button() == Qt::LeftButton) {
        pressed_ = pair;
        pressedFree_ = !pair;
    }
}

void IconView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const std::optional<int> pair = grid_.pairAt(event->position().toPoint());
    // A click needs press and release on the same pair, so dragging off a pair cancels it. The
    // test of pressed_ comes first because two empty values compare equal, and a release on free
    // area would otherwise pass as a pair.
    if (pressed_ && pair == pressed_)
        emit pairClicked(*pair);
    else if (pressedFree_ && rect().contains(event->position().toPoint()))
        emit freeAreaClicked();
    pressed_.reset();
    pressedFree_ = false;
}

void IconView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Qt sends this event in place of the second press, so pressed_ is not set again and the
    // release that follows is not taken for another click.
    if (const std::optional<int> pair = grid_.pairAt(event->position().toPoint()))
        emit pairDoubleClicked(*pair);
    pressed_.reset();
}

// A fine-grained wheel adds up to whole notches.
void IconView::wheelEvent(QWheelEvent* event)
{
    // Turns of 50, 50 and 50 add up to 150: the third sends one notch and leaves 30 for the next
    // event. A negative sum means a turn towards the user.
    wheelTurned_ += event->angleDelta().y();
    for (; wheelTurned_ <= -kWheelNotch; wheelTurned_ += kWheelNotch)
        emit wheelNotched(true);
    for (; wheelTurned_ >= kWheelNotch; wheelTurned_ -= kWheelNotch)
        emit wheelNotched(false);
    event->accept();
}
