#pragma once
// Building blocks that several pictures share: the paper page with a folded
// corner, the green folder, a pencil, a globe. All in design units.
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace shape {

// A sheet of paper with its top-right corner folded over by `fold` units.
void page(QPainter& p, const QRectF& r, qreal fold, qreal px, const QColor& sheet);
// Grey text lines across a page's body, from `top` down, `gap` apart.
void textLines(QPainter& p, qreal left, qreal right, qreal top, qreal bottom, qreal gap, qreal px);
// The folder of the file manager, filling a 48-unit box; the front panel's
// middle is at (24, 30), a 24-unit square there is free for an emblem.
void folder(QPainter& p, qreal px);
// A pencil lying from `tip` to `end`, `width` units thick.
void pencil(QPainter& p, QPointF tip, QPointF end, qreal width, const QColor& colour, qreal px);
// A globe filling `r`, with meridians and parallels.
void globe(QPainter& p, const QRectF& r, qreal px);
// A picture card: sky, sun and two hills inside a white frame.
void photo(QPainter& p, const QRectF& r, qreal px);
// A square badge with a white letter, as the office documents carry.
void letterBadge(QPainter& p, const QRectF& r, const QColor& colour, const QString& letter,
                 qreal px);

// A blackberry of about `size` units across, centred on `centre`.
void blackberry(QPainter& p, QPointF centre, qreal size, qreal px);
// The program's emblem: a blackberry on its stalk between two leaves, filling
// a square of `size` units around `centre`.
void brambleLogo(QPainter& p, QPointF centre, qreal size, qreal px);
// The emblem alone on a clear square of `side` pixels: the program's icon.
QImage programIcon(int side);
// A pointed leaf growing from `base` for `length` units at `angle` degrees
// (counter-clockwise from pointing right), with a lighter middle vein.
void leafBlade(QPainter& p, QPointF base, qreal length, qreal angle, const QColor& colour,
               qreal px);
// An arrow head and shaft pointing left (`left`) or right, centred on `centre`.
QPainterPath arrow(QPointF centre, qreal length, qreal thickness, bool left);

} // namespace shape
