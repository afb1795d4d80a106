// Small pictures of buttons: toolbars, Paint's tools, the Album's arrows,
// the bottom panel's minimize-all picture and the program's own icon.
#include "Draw.h"
#include "Motifs.h"
#include "Output.h"
#include "Palette.h"
#include "Sets.h"
#include "Shapes.h"

#include "data/artwork/ArtPaths.h"

using namespace palette;

namespace {

constexpr int Glyph = 23;

QImage glyph(const draw::Painting& paint)
{
    return draw::picture(Glyph, Glyph, paint);
}

// A white sign on a green disc: the look of the toolbar's action buttons.
QImage discButton(const QPainterPath& sign)
{
    return glyph([&](QPainter& p, qreal px) {
        draw::body(p, draw::oval(QRectF(1.5, 1.5, 20, 20)), leaf, px);
        p.fillPath(sign, paper);
    });
}

QPainterPath plusSign(QPointF centre, qreal arm, qreal thickness)
{
    QPainterPath across, down;
    across.addRect(QRectF(centre.x() - arm, centre.y() - thickness / 2, 2 * arm, thickness));
    down.addRect(QRectF(centre.x() - thickness / 2, centre.y() - arm, thickness, 2 * arm));
    return across.united(down);
}

void plusBadge(QPainter& p, QPointF centre, const QColor& colour, qreal px)
{
    draw::body(p, draw::oval(QRectF(centre.x() - 5.5, centre.y() - 5.5, 11, 11)), colour, px);
    p.fillPath(plusSign(centre, 3.5, 2), paper);
}

void drawToolbar(Output& out)
{
    out.art(art::ToolbarBack, discButton(shape::arrow({11.5, 11.5}, 12, 3, true)));
    out.art(art::ToolbarForward, discButton(shape::arrow({11.5, 11.5}, 12, 3, false)));
    QPainterPath check;
    check.moveTo(6, 11.5);
    check.lineTo(10, 15.5);
    check.lineTo(17, 7.5);
    out.art(art::ToolbarGo, discButton(QPainterPathStroker(QPen(Qt::black, 3, Qt::SolidLine,
                                                                Qt::RoundCap, Qt::RoundJoin))
                                           .createStroke(check)));

    out.art(art::ToolbarNewFolder, glyph([](QPainter& p, qreal px) {
                p.save();
                p.translate(0, 1);
                p.scale(19.0 / 48, 19.0 / 48);
                shape::folder(p, px * 48 / 19);
                p.restore();
                plusBadge(p, {16.5, 16.5}, amber, px);
            }));
    out.art(art::ToolbarNewTab, glyph([](QPainter& p, qreal px) {
                draw::body(p, QRectF(1.5, 2.5, 17, 14), 1.5, paper, px);
                draw::body(p, QRectF(1.5, 2.5, 17, 4), 1.5, berry, px);
                plusBadge(p, {16.5, 16.5}, leaf, px);
            }));
    out.art(art::ToolbarCloseTab, glyph([](QPainter& p, qreal px) {
                QPainterPath cross;
                cross.moveTo(6, 6);
                cross.lineTo(17, 17);
                cross.moveTo(6, 17);
                cross.lineTo(17, 6);
                const QPainterPath shape =
                    QPainterPathStroker(QPen(Qt::black, 4.5, Qt::SolidLine, Qt::RoundCap))
                        .createStroke(cross)
                        .simplified();
                draw::body(p, shape, coral, px);
            }));
}

void drawPaintTools(Output& out)
{
    const QColor outline = slateDark;
    out.art(art::PaintPencil, glyph([](QPainter& p, qreal px) {
                shape::pencil(p, {3.5, 19.5}, {20, 3}, 5, amber, px);
            }));
    out.art(art::PaintLine, glyph([&](QPainter& p, qreal) {
                draw::line(p, QPointF(4, 18), QPointF(19, 5), outline, 2);
            }));
    out.art(art::PaintRectangle, glyph([&](QPainter& p, qreal) {
                p.setPen(QPen(outline, 2));
                p.drawRect(QRectF(4, 6, 15, 11));
            }));
    out.art(art::PaintFilledRectangle, glyph([](QPainter& p, qreal) {
                p.fillRect(QRectF(3, 5, 17, 13), QColor(0x1c, 0x1e, 0x22));
            }));
    out.art(art::PaintEllipse, glyph([&](QPainter& p, qreal) {
                p.setPen(QPen(outline, 2));
                p.drawEllipse(QRectF(3, 5, 17, 13));
            }));
    out.art(art::PaintFilledEllipse, glyph([&](QPainter& p, qreal) {
                p.setPen(QPen(slate, 1));
                p.setBrush(slateLight);
                p.drawEllipse(QRectF(2.5, 4.5, 18, 14));
            }));
    out.art(art::PaintEraser, glyph([](QPainter& p, qreal px) {
                p.translate(11.5, 11.5);
                p.rotate(-40);
                draw::body(p, QRectF(-9, -4.5, 18, 9), 2, pink, px);
                draw::body(p, QRectF(-9, -4.5, 7, 9), 2, sky, px);
            }));
    out.art(art::PaintBrush, glyph([](QPainter& p, qreal px) {
                p.scale(Glyph / 48.0, Glyph / 48.0);
                motif::brush(p, px * 48 / Glyph);
            }));
}

QImage albumArrows(bool left)
{
    const QImage arrows = draw::picture(64, 64, [left](QPainter& p, qreal px) {
        if (left) {
            p.translate(64, 0);
            p.scale(-1, 1);
        }
        for (const qreal x : {10.0, 28.0}) {
            const QPainterPath head = draw::polygon({{x, 12}, {x + 26, 32}, {x, 52}});
            draw::body(p, head, leaf, px);
        }
    });
    return draw::withShadow(arrows, 3, {0, 2}, 0.35);
}

void drawPanelPicture(Output& out)
{
    out.art(art::PanelMinimizeAll, draw::picture(QSize(28, 27), 28, [](QPainter& p, qreal px) {
                draw::body(p, QRectF(7.5, 2.5, 18, 13), 2, mist, px);
                draw::body(p, QRectF(7.5, 2.5, 18, 4), 2, berryLight, px);
                draw::body(p, QRectF(2.5, 7.5, 18, 13), 2, paper, px);
                draw::body(p, QRectF(2.5, 7.5, 18, 4), 2, berry, px);
                const QPainterPath down = draw::polygon(
                    {{18, 13}, {23, 13}, {23, 18}, {26.5, 18}, {20.5, 25}, {14.5, 18}, {18, 18}});
                draw::body(p, down, leaf, px);
            }));
}

} // namespace

void drawToolGlyphs(Output& out)
{
    drawToolbar(out);
    drawPaintTools(out);
    out.art(art::AlbumPrevious, albumArrows(true));
    out.art(art::AlbumNext, albumArrows(false));
    drawPanelPicture(out);
}

void drawProgramIcon(Output& out)
{
    const QImage icon = draw::picture(64, 64, [](QPainter& p, qreal px) {
        shape::brambleLogo(p, {32, 32}, 64, px);
    });
    out.art(art::ProgramIcon, draw::withShadow(icon, 2, {0, 1}, 0.3));
}
