/*
 * Paints reusable picture parts straight onto the caller's painter, in whatever coordinate units
 * that painter has set up. The `px` argument is the outline width in those units, so a caller that
 * scales the painter has to scale `px` the opposite way. Parts that turn, clip or recolour the
 * painter for themselves wrap that in save and restore, but the berry and the emblem leave their
 * last pen and brush set. Small parts build larger ones: leaves and drupelets make the berry, the
 * berry, leaves and stalk make the emblem, and the emblem is rendered to an image for the icon.
 */
#include "Shapes.h"

#include "Draw.h"
#include "Palette.h"

#include <QtMath>

using namespace palette;

namespace shape {

// The outline cuts the corner off and the flap fills the cut from the inside. With a sheet 30 wide
// at the origin and a fold of 8, the cut runs from (22, 0) to (30, 8) and the flap's third corner
// is (22, 8).
void page(QPainter& p, const QRectF& r, qreal fold, qreal px, const QColor& sheet)
{
    QPainterPath outline;
    outline.moveTo(r.topLeft());
    outline.lineTo(r.right() - fold, r.top());
    outline.lineTo(r.right(), r.top() + fold);
    outline.lineTo(r.bottomRight());
    outline.lineTo(r.bottomLeft());
    outline.closeSubpath();
    p.save();
    p.setPen(QPen(kSlateLight, px));
    p.setBrush(draw::vertical(r, sheet, sheet.darker(104)));
    p.drawPath(outline);
    QPainterPath flap;
    flap.moveTo(r.right() - fold, r.top());
    flap.lineTo(r.right() - fold, r.top() + fold);
    flap.lineTo(r.right(), r.top() + fold);
    flap.closeSubpath();
    p.setBrush(kMist);
    p.drawPath(flap);
    p.restore();
}

// `gap` must be above zero, as the loop ends only once y passes `bottom`. A line that falls
// exactly on `bottom` is still drawn: from 10 to 30 with a gap of 5 gives five lines, of which the
// third is short.
void textLines(QPainter& p, qreal left, qreal right, qreal top, qreal bottom, qreal gap, qreal px)
{
    const qreal width = std::max<qreal>(1.6, px);
    int row = 0;
    for (qreal y = top; y <= bottom; y += gap, ++row) {
        // Every third line ends early, like the last line of a paragraph.
        const qreal end = row % 3 == 2 ? left + (right - left) * 0.6 : right;
        draw::line(p, QPointF(left, y), QPointF(end, y), kSlateLight, width);
    }
}

void folder(QPainter& p, qreal px)
{
    // The tab is united with the back board so that the outline runs round both as one shape
    // instead of crossing where they overlap.
    QPainterPath back = draw::rounded(QRectF(3, 10, 42, 33), 3);
    back = back.united(draw::rounded(QRectF(3, 6, 18, 9), 2.5));
    draw::body(p, back, kLeafDark, px);
    // The paper reaches down to 23, but the front panel drawn afterwards starts at 17, so only the
    // strip from 13 to 17 stays visible. Back, paper and front have to keep this order.
    p.fillRect(QRectF(7, 13, 34, 10), kPaper);
    p.fillRect(QRectF(7, 13, 34, 1.5), kMist);
    draw::body(p, draw::rounded(QRectF(3, 17, 42, 26), 3), kLeaf, px);
    // A light crease along the front panel's top edge.
    draw::line(p, QPointF(5, 18.5 + px), QPointF(43, 18.5 + px), kLeafLight, px);
}

void pencil(QPainter& p, QPointF tip, QPointF end, qreal width, const QColor& colour, qreal px)
{
    const QLineF axis(tip, end);
    p.save();
    p.translate(tip);
    // QLineF measures angles counter-clockwise while the painter turns clockwise, hence the minus
    // sign.
    p.rotate(-axis.angle());
    const qreal length = axis.length();
    const qreal cone = width * 1.6;
    const qreal half = width / 2;
    // Graphite and bare wood.
    const QPainterPath wood = draw::polygon({{0, 0}, {cone, -half}, {cone, half}});
    p.fillPath(wood, QColor(0xf0, 0xcf, 0x9a));
    // Both sides shrink by the same 0.4, which keeps the lead's edges exactly on the edges of the
    // wooden cone.
    const QPainterPath lead =
        draw::polygon({{0, 0}, {cone * 0.4, -half * 0.4}, {cone * 0.4, half * 0.4}});
    p.fillPath(lead, kSlateDark);
    // Painted shaft, metal band and eraser.
    draw::body(p, QRectF(cone, -half, length - cone - width * 1.4, width), 0, colour, px);
    p.fillRect(QRectF(length - width * 1.4, -half, width * 0.5, width), kSlateLight);
    draw::body(p, QRectF(length - width * 0.9, -half, width * 0.9, width), width * 0.3, kCoralLight,
               px);
    p.restore();
}

// The land is laid out on a grid of 40 units across, and the same unit serves for heights, so `r`
// is expected to be square.
void globe(QPainter& p, const QRectF& r, qreal px)
{
    const QPainterPath ball = draw::oval(r);
    draw::body(p, ball, kSky, px);
    p.save();
    // Keeps the land and the ends of the grid lines inside the ball. The clip lasts until the
    // restore below.
    p.setClipPath(ball);
    // Two land masses, so the ball reads as the earth and not as a button.
    const qreal u = r.width() / 40;
    QPainterPath land;
    land.moveTo(r.left() + 8 * u, r.top() + 9 * u);
    land.cubicTo(r.left() + 16 * u, r.top() + 5 * u, r.left() + 22 * u, r.top() + 12 * u,
                 r.left() + 17 * u, r.top() + 18 * u);
    land.cubicTo(r.left() + 13 * u, r.top() + 24 * u, r.left() + 18 * u, r.top() + 30 * u,
                 r.left() + 12 * u, r.top() + 34 * u);
    land.cubicTo(r.left() + 4 * u, r.top() + 28 * u, r.left() + 2 * u, r.top() + 16 * u,
                 r.left() + 8 * u, r.top() + 9 * u);
    land.moveTo(r.left() + 26 * u, r.top() + 16 * u);
    land.cubicTo(r.left() + 32 * u, r.top() + 13 * u, r.left() + 40 * u, r.top() + 20 * u,
                 r.left() + 36 * u, r.top() + 28 * u);
    land.cubicTo(r.left() + 32 * u, r.top() + 32 * u, r.left() + 24 * u, r.top() + 24 * u,
                 r.left() + 26 * u, r.top() + 16 * u);
    p.fillPath(land, kLeaf);
    QColor grid = kPaper;
    grid.setAlphaF(0.55);
    // Grid lines grow with the globe but never get thinner than the outline.
    const qreal w = std::max<qreal>(px, r.width() / 34);
    const QPointF c = r.center();
    draw::line(p, QPointF(r.left(), c.y()), QPointF(r.right(), c.y()), grid, w);
    p.setPen(QPen(grid, w));
    p.setBrush(Qt::NoBrush);
    // An ellipse as tall as the ball meets its outline at both poles, and its two sides read as
    // curved meridians left and right of the centre.
    p.drawEllipse(c, r.width() * 0.22, r.height() / 2);
    // Small globes keep only the equator and one meridian.
    const bool small = r.width() < 20 * px;
    if (!small)
        p.drawLine(QPointF(c.x(), r.top()), QPointF(c.x(), r.bottom()));
    for (const qreal f : {0.25, 0.75}) {
        if (small)
            break;
        const qreal y = r.top() + r.height() * f;
        // Half the width of the ball at this height, from the circle equation, so that the
        // parallel ends at the rim. At f = 0.25 the root is 0.866, which gives 17.3 on a globe 40
        // wide.
        const qreal half = r.width() / 2 * qSqrt(1 - qPow(2 * f - 1, 2));
        p.drawLine(QPointF(c.x() - half, y), QPointF(c.x() + half, y));
    }
    p.restore();
    // A soft highlight at the top left.
    QRadialGradient shine(r.left() + r.width() * 0.3, r.top() + r.height() * 0.28,
                          r.width() * 0.45);
    shine.setColorAt(0, QColor(255, 255, 255, 90));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(ball, shine);
}

// The frame is 8% of the width on all four sides, and the landscape is measured in 34ths of the
// view's width.
void photo(QPainter& p, const QRectF& r, qreal px)
{
    draw::body(p, draw::rounded(r, r.width() * 0.07), kPaper, px);
    const qreal m = r.width() * 0.08;
    const QRectF view = r.adjusted(m, m, -m, -m);
    p.save();
    // The sky and hills are painted with square corners, and this clip rounds them off.
    p.setClipPath(draw::rounded(view, r.width() * 0.03));
    p.fillRect(view, draw::vertical(view, kSkyLight, kSky));
    const qreal u = view.width() / 34;
    p.setPen(Qt::NoPen);
    p.setBrush(kAmber);
    p.drawEllipse(QPointF(view.right() - 8 * u, view.top() + 7 * u), 4 * u, 4 * u);
    QPainterPath far;
    far.moveTo(view.left(), view.bottom() - 8 * u);
    // The middle point only pulls the curve and is not touched by it: in a square view the hill is
    // about 17.5 units below the top at the curve's midpoint, not 8.
    far.quadTo(view.left() + 12 * u, view.top() + 8 * u, view.left() + 24 * u,
               view.bottom() - 6 * u);
    far.lineTo(view.right(), view.bottom() - 9 * u);
    far.lineTo(view.bottomRight());
    far.lineTo(view.bottomLeft());
    p.fillPath(far, kLeaf);
    QPainterPath near;
    near.moveTo(view.left(), view.bottom() - 3 * u);
    near.quadTo(view.left() + 22 * u, view.bottom() - 14 * u, view.right(), view.bottom() - 2 * u);
    near.lineTo(view.bottomRight());
    near.lineTo(view.bottomLeft());
    p.fillPath(near, kLeafDark);
    p.restore();
}

void letterBadge(QPainter& p, const QRectF& r, const QColor& colour, const QString& letter,
                 qreal px)
{
    // The corner radius follows the width and the letter follows the height, so both keep their
    // proportions in a badge of any size.
    draw::body(p, r, r.width() * 0.18, colour, px);
    p.fillPath(draw::text(letter, r.center(), r.height() * 0.55), kPaper);
}

void blackberry(QPainter& p, QPointF centre, qreal size, qreal px)
{
    // Drupelets row by row from the top, so lower ones overlap upper ones.
    static constexpr struct {
        // Row height and spread are fractions of the berry's size, measured from its centre.
        qreal y;
        int count;
        qreal spread;
    } kRows[] = {{-0.38, 2, 0.22}, {-0.23, 3, 0.46}, {-0.08, 4, 0.62},
                 {0.08, 4, 0.62},  {0.23, 3, 0.46},  {0.38, 2, 0.22}};
    const QColor deep(0x33, 0x17, 0x4f), body(0x55, 0x2a, 0x7e), lit(0x9a, 0x6a, 0xd0);
    const qreal r = size * 0.13;
    for (const auto& row : kRows) {
        for (int i = 0; i < row.count; ++i) {
            // Spreads the row evenly from -spread/2 to +spread/2, so three drupelets at 0.46 sit
            // at -0.23, 0 and 0.23. A row needs at least two, or this divides by zero.
            const qreal fx = -row.spread / 2 + row.spread * i / (row.count - 1);
            const QPointF c = centre + QPointF(fx * size, row.y * size);
            // The light sits up and left of the middle. The opposite rim is about 1.53 r away from
            // it, beyond the gradient's 1.3 r, and so gets the full dark colour.
            QRadialGradient shade(c + QPointF(-r * 0.35, -r * 0.4), r * 1.3);
            shade.setColorAt(0, lit);
            shade.setColorAt(0.5, body);
            shade.setColorAt(1, deep);
            p.setPen(QPen(deep.darker(150), px));
            p.setBrush(shade);
            p.drawEllipse(c, r, r);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 170));
            p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.4), r * 0.2, r * 0.16);
        }
    }
    // The green calyx where the berry hangs from its stalk.
    const QPointF top = centre + QPointF(0, -size * 0.47);
    // The angles mirror each other about 270 degrees, straight down, so the leaves hang to both
    // sides. They come after the drupelets in order to lie on top of them.
    for (const qreal angle : {195.0, 240.0, 300.0, 345.0})
        leafBlade(p, top, size * 0.22, angle, kLeafDark, px);
}

// Laid out on a 64-unit grid whose top-left corner is `o`. The berry's top is at about 38 - 0.51 *
// 46 = 14.5, just under the point at 14 where stalk and leaves meet.
void brambleLogo(QPainter& p, QPointF centre, qreal size, qreal px)
{
    const qreal u = size / 64;
    const QPointF o = centre - QPointF(32 * u, 32 * u);
    p.setPen(QPen(kLeafDark, 2.5 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(o + QPointF(33 * u, 14 * u), o + QPointF(37 * u, 4 * u));
    leafBlade(p, o + QPointF(33 * u, 14 * u), 22 * u, 160, kLeaf, px);
    leafBlade(p, o + QPointF(33 * u, 14 * u), 20 * u, 25, kLeafDark, px);
    blackberry(p, o + QPointF(32 * u, 38 * u), 46 * u, px);
}

QImage programIcon(int side)
{
    // Centre 32 and size 64 make one grid unit of the emblem equal one design unit, whatever
    // `side` is.
    return draw::picture(side, 64, [](QPainter& p, qreal px) { brambleLogo(p, {32, 32}, 64, px); });
}

// The blade is drawn along positive x and then turned, negated because the painter turns
// clockwise. Its control points at 0.32 and 0.25 of the length give a leaf about 0.43 of its
// length wide.
void leafBlade(QPainter& p, QPointF base, qreal length, qreal angle, const QColor& colour, qreal px)
{
    p.save();
    p.translate(base);
    p.rotate(-angle);
    QPainterPath blade;
    blade.moveTo(0, 0);
    blade.cubicTo(length * 0.3, -length * 0.32, length * 0.75, -length * 0.25, length, 0);
    blade.cubicTo(length * 0.75, length * 0.25, length * 0.3, length * 0.32, 0, 0);
    draw::body(p, blade, colour, px);
    // The vein stops short of the point, and on tiny leaves it keeps at least the outline's width.
    draw::line(p, QPointF(length * 0.08, 0), QPointF(length * 0.8, 0), colour.lighter(135),
               std::max(px, length * 0.04));
    p.restore();
}

QPainterPath arrow(QPointF centre, qreal length, qreal thickness, bool left)
{
    // The head is 2.2 thicknesses deep and reaches as far to each side, so `length` has to be
    // larger than that to leave any shaft. Length 12 and thickness 3 give a head of 6.6 and a
    // shaft of 5.4.
    const qreal head = thickness * 2.2;
    const qreal half = length / 2;
    const QPainterPath path = draw::polygon({{-half, 0},
                                             {-half + head, -head},
                                             {-half + head, -thickness / 2},
                                             {half, -thickness / 2},
                                             {half, thickness / 2},
                                             {-half + head, thickness / 2},
                                             {-half + head, head}});
    QTransform t;
    t.translate(centre.x(), centre.y());
    // The points are laid out pointing left. This mirroring is applied to them before the move to
    // `centre`, although it is called after it, so the arrow flips about its own middle and stays
    // in place.
    if (!left)
        t.scale(-1, 1);
    return t.map(path);
}

} // namespace shape
