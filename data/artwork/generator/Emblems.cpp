/*
 * Builds the emblems as single outlines by uniting, subtracting and stroking small shapes, so a
 * hole in one is a real gap that shows what lies behind it. The helpers give closed areas for
 * boxes, thick lines and tilted ovals, and one maker function combines them for each emblem.
 * named() picks the maker by its key and runs it, so a path is built afresh on each successful
 * call and nothing is kept between calls.
 */
#include "Emblems.h"

#include "Draw.h"

#include <QPainterPathStroker>
#include <QTransform>

namespace emblem {

namespace {

QPainterPath rect(qreal x, qreal y, qreal w, qreal h, qreal radius = 0)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    return path;
}

// Turns a line into the area its pen stroke would cover. Filling the bare line would fill the
// region it encloses instead: the download tray would become a solid block.
QPainterPath stroked(const QPainterPath& line, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line);
}

QPainterPath oval(QPointF centre, qreal rx, qreal ry, qreal angle = 0)
{
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), rx, ry);
    // QTransform applies the last call first, so the oval is tilted about its own centre and then
    // moved. With y pointing down, the -20 of the note heads raises their right end.
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(angle);
    return t.map(path);
}

QPainterPath download()
{
    QPainterPath tray(QPointF(3, 14));
    tray.lineTo(3, 20.5);
    tray.lineTo(21, 20.5);
    tray.lineTo(21, 14);
    return stroked(tray, 2.6)
        .united(rect(10, 2, 4, 9))
        .united(draw::polygon({{5, 10}, {19, 10}, {12, 17.5}}));
}

QPainterPath music()
{
    return oval({7, 18.5}, 3.4, 2.5, -20)
        .united(oval({17.5, 16}, 3.4, 2.5, -20))
        .united(rect(8.6, 5.5, 1.9, 13))
        .united(rect(19.1, 3, 1.9, 13))
        .united(draw::polygon({{8.6, 5.5}, {21, 2.5}, {21, 6}, {8.6, 9}}));
}

QPainterPath video()
{
    const QPainterPath play = draw::polygon({{10, 11.5}, {10, 19}, {16, 15.25}});
    const QPainterPath board = rect(3, 9, 18, 12.5, 2).subtracted(play);
    // The stick's lower left corner is the origin, so the turn by -10 degrees pivots there and
    // lifts the right end once that corner sits at (3, 8).
    QPainterPath stick = rect(0, -3.2, 18, 3.2, 0.8);
    for (const qreal x : {4.0, 9.0, 14.0})
        stick =
            stick.subtracted(draw::polygon({{x, 0}, {x + 1.6, -3.2}, {x + 3, -3.2}, {x + 1.4, 0}}));
    QTransform t;
    t.translate(3, 8);
    t.rotate(-10);
    return board.united(t.map(stick));
}

QPainterPath documents()
{
    QPainterPath page = draw::polygon({{5, 2}, {15, 2}, {19, 6}, {19, 22}, {5, 22}});
    for (const auto& [y, w] : {std::pair{9.0, 8.0}, {12.5, 8.0}, {16.0, 8.0}, {19.5, 5.0}})
        page = page.subtracted(rect(8, y - 0.7, w, 1.4));
    // The fold's triangle is cut out and a smaller one put back, 0.6 in from the two inner sides,
    // so a thin gap draws the crease.
    return page.subtracted(draw::polygon({{15, 2}, {15, 6}, {19, 6}}))
        .united(draw::polygon({{15.6, 2.6}, {15.6, 5.4}, {18.4, 5.4}}));
}

QPainterPath web()
{
    QPainterPath lines;
    lines.addEllipse(QPointF(12, 12), 9, 9);
    lines.addEllipse(QPointF(12, 12), 3.8, 9);
    lines.moveTo(3, 12);
    lines.lineTo(21, 12);
    lines.moveTo(12, 3);
    lines.lineTo(12, 21);
    lines.moveTo(5, 7.5);
    lines.lineTo(19, 7.5);
    lines.moveTo(5, 16.5);
    lines.lineTo(19, 16.5);
    return stroked(lines, 1.6);
}

QPainterPath images()
{
    return rect(2.5, 4.5, 19, 15, 2)
        .subtracted(rect(4.5, 6.5, 15, 11))
        .united(draw::polygon({{4.5, 17.5}, {9.5, 11}, {13, 14.5}, {15.5, 12}, {19.5, 17.5}}))
        .united(oval({16, 9.5}, 1.8, 1.8));
}

QPainterPath home()
{
    return draw::polygon(
               {{12, 2.5}, {22.5, 12}, {19.5, 12}, {19.5, 21.5}, {4.5, 21.5}, {4.5, 12}, {1.5, 12}})
        .subtracted(rect(10, 14.5, 4, 7));
}

QPainterPath computer()
{
    return rect(2.5, 4, 19, 13, 1.5)
        .subtracted(rect(4.5, 6, 15, 9))
        .united(rect(10.5, 17, 3, 2.5))
        .united(rect(7, 19.5, 10, 2, 1));
}

QPainterPath trash()
{
    // The handle's opening is cut before the handle joins the rest, so it does not bite into the
    // lid. The two slots come last because they must go through the finished can.
    return rect(3.5, 5, 17, 2.4, 1)
        .united(rect(9.5, 2.8, 5, 3, 1).subtracted(rect(11, 4.2, 2, 2)))
        .united(draw::polygon({{5.5, 8.5}, {18.5, 8.5}, {17, 21.5}, {7, 21.5}}))
        .subtracted(rect(9.2, 11, 1.4, 8, 0.7))
        .subtracted(rect(13.4, 11, 1.4, 8, 0.7));
}

} // namespace

QPainterPath named(std::string_view name)
{
    using Maker = QPainterPath (*)();
    static constexpr std::pair<std::string_view, Maker> kTable[] = {
        {"download", download},   {"music", music},       {"video", video},
        {"documents", documents}, {"web", web},           {"images", images},
        {"home", home},           {"computer", computer}, {"trash", trash}};
    for (const auto& [key, make] : kTable)
        if (key == name)
            return make();
    // folderWithEmblem() tests for this empty path and throws.
    return {};
}

} // namespace emblem
