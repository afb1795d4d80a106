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

// Used both as the side in pixels and as the number of design units, so coordinates inside a glyph
// are pixels and its middle is at 11.5.
constexpr int kGlyph = 23;
// The program icon's sizes in the host's icon theme (BRAMBLEDEN_THEME_ICON_SIDES).
constexpr int kThemeIconSides[] = {16, 22, 24, 32, 48, 64, 128, 256};

QImage glyph(const draw::Painting& paint)
{
    return draw::picture(kGlyph, kGlyph, paint);
}

// A white sign on a green disc: the look of the toolbar's action buttons.
QImage discButton(const QPainterPath& sign)
{
    return glyph([&](QPainter& p, qreal px) {
        // The disc spans 1.5 to 21.5, centred on the glyph, so signs have to be laid out around
        // (11.5, 11.5). They are filled and not stroked, which means each must arrive as a closed
        // area.
        draw::body(p, draw::oval(QRectF(1.5, 1.5, 20, 20)), kLeaf, px);
        p.fillPath(sign, kPaper);
    });
}

QPainterPath plusSign(QPointF centre, qreal arm, qreal thickness)
{
    QPainterPath across, down;
    across.addRect(QRectF(centre.x() - arm, centre.y() - thickness / 2, 2 * arm, thickness));
    down.addRect(QRectF(centre.x() - thickness / 2, centre.y() - arm, thickness, 2 * arm));
    // Uniting the bars matters: as two overlapping rectangles in one path, the default odd-even
    // fill would leave a hole in the middle.
    return across.united(down);
}

// The plus is 7 units across on a disc of 11, which leaves a rim of 2. Centred on (16.5, 16.5), as
// the toolbar uses it, the disc ends at 22 and still fits the glyph.
void plusBadge(QPainter& p, QPointF centre, const QColor& colour, qreal px)
{
    draw::body(p, draw::oval(QRectF(centre.x() - 5.5, centre.y() - 5.5, 11, 11)), colour, px);
    p.fillPath(plusSign(centre, 3.5, 2), kPaper);
}

void drawToolbar(Output& out)
{
    out.art(art::kToolbarBack, discButton(shape::arrow({11.5, 11.5}, 12, 3, true)));
    out.art(art::kToolbarForward, discButton(shape::arrow({11.5, 11.5}, 12, 3, false)));
    QPainterPath check;
    check.moveTo(6, 11.5);
    check.lineTo(10, 15.5);
    check.lineTo(17, 7.5);
    out.art(art::kToolbarGo, discButton(QPainterPathStroker(QPen(Qt::black, 3, Qt::SolidLine,
                                                                 Qt::RoundCap, Qt::RoundJoin))
                                            .createStroke(check)));

    out.art(art::kToolbarNewFolder, glyph([](QPainter& p, qreal px) {
                p.save();
                p.translate(0, 1);
                // Shrinks the folder's 48-unit box to 19 pixels.
                p.scale(19.0 / 48, 19.0 / 48);
                // The outline width is enlarged by the inverse of the scale: 1 becomes 2.53 units,
                // which is 1 pixel again once shrunk.
                shape::folder(p, px * 48 / 19);
                // The badge is placed in glyph pixels, so the folder's scale has to be gone before
                // it is drawn.
                p.restore();
                plusBadge(p, {16.5, 16.5}, kAmber, px);
            }));
    out.art(art::kToolbarNewTab, glyph([](QPainter& p, qreal px) {
                draw::body(p, QRectF(1.5, 2.5, 17, 14), 1.5, kPaper, px);
                // Title strip over the top 4 units of the window, sharing its left, right and
                // upper edges.
                draw::body(p, QRectF(1.5, 2.5, 17, 4), 1.5, kBerry, px);
                plusBadge(p, {16.5, 16.5}, kLeaf, px);
            }));
    out.art(art::kToolbarCloseTab, glyph([](QPainter& p, qreal px) {
                QPainterPath cross;
                cross.moveTo(6, 6);
                cross.lineTo(17, 17);
                cross.moveTo(6, 17);
                cross.lineTo(17, 6);
                // Simplifying merges the two strokes into one outline. Without it the edges of
                // each bar would show as lines across the middle of the cross.
                const QPainterPath shape =
                    QPainterPathStroker(QPen(Qt::black, 4.5, Qt::SolidLine, Qt::RoundCap))
                        .createStroke(cross)
                        .simplified();
                draw::body(p, shape, kCoral, px);
            }));
}

// Line, rectangle and ellipse use fixed pen widths instead of `px`, as the stroke itself is the
// subject of these pictures.
void drawPaintTools(Output& out)
{
    const QColor outline = kSlateDark;
    out.art(art::kPaintPencil, glyph([](QPainter& p, qreal px) {
                shape::pencil(p, {3.5, 19.5}, {20, 3}, 5, kAmber, px);
            }));
    out.art(art::kPaintLine, glyph([&](QPainter& p, qreal) {
                draw::line(p, QPointF(4, 18), QPointF(19, 5), outline, 2);
            }));
    out.art(art::kPaintRectangle, glyph([&](QPainter& p, qreal) {
                p.setPen(QPen(outline, 2));
                p.drawRect(QRectF(4, 6, 15, 11));
            }));
    out.art(art::kPaintFilledRectangle, glyph([](QPainter& p, qreal) {
                p.fillRect(QRectF(3, 5, 17, 13), QColor(0x1c, 0x1e, 0x22));
            }));
    out.art(art::kPaintEllipse, glyph([&](QPainter& p, qreal) {
                p.setPen(QPen(outline, 2));
                p.drawEllipse(QRectF(3, 5, 17, 13));
            }));
    out.art(art::kPaintFilledEllipse, glyph([&](QPainter& p, qreal) {
                p.setPen(QPen(kSlate, 1));
                p.setBrush(kSlateLight);
                p.drawEllipse(QRectF(2.5, 4.5, 18, 14));
            }));
    out.art(art::kPaintEraser, glyph([](QPainter& p, qreal px) {
                // Moving the origin to the middle first makes the eraser turn about its own
                // centre, and its rectangles can then be given around zero.
                p.translate(11.5, 11.5);
                p.rotate(-40);
                draw::body(p, QRectF(-9, -4.5, 18, 9), 2, kPink, px);
                // Covers the left 7 of the 18 units with the second colour, so it has to follow
                // the full-length body.
                draw::body(p, QRectF(-9, -4.5, 7, 9), 2, kSky, px);
            }));
    out.art(art::kPaintBrush, glyph([](QPainter& p, qreal px) {
                // The brush motif is drawn in a 48-unit box, so the scale and the outline width
                // are adjusted here in the same way as for the folder button.
                p.scale(kGlyph / 48.0, kGlyph / 48.0);
                motif::brush(p, px * 48 / kGlyph);
            }));
}

// Both directions share one drawing that points right. The shadow is added to the finished image,
// so it falls the same way for both arrows and is not mirrored along with them.
QImage albumArrows(bool left)
{
    const QImage arrows = draw::picture(64, 64, [left](QPainter& p, qreal px) {
        if (left) {
            // Together with the flip this maps x to 64 - x: the head from 10 to 36 lands on 54 to
            // 28, still inside the picture.
            p.translate(64, 0);
            p.scale(-1, 1);
        }
        // Each head is 26 units deep but they start 18 apart, so the second one covers the tip of
        // the first by 8 units.
        for (const qreal x : {10.0, 28.0}) {
            const QPainterPath head = draw::polygon({{x, 12}, {x + 26, 32}, {x, 52}});
            draw::body(p, head, kLeaf, px);
        }
    });
    return draw::withShadow(arrows, 3, {0, 2}, 0.35);
}

// Painted from back to front: the rear window, the front one shifted 5 units left and down, then
// the arrow over both. The picture is one pixel less high than wide, and the arrow's tip at 25
// stays within its 27 rows.
void drawPanelPicture(Output& out)
{
    out.art(art::kPanelMinimizeAll, draw::picture(QSize(28, 27), 28, [](QPainter& p, qreal px) {
                draw::body(p, QRectF(7.5, 2.5, 18, 13), 2, kMist, px);
                draw::body(p, QRectF(7.5, 2.5, 18, 4), 2, kBerryLight, px);
                draw::body(p, QRectF(2.5, 7.5, 18, 13), 2, kPaper, px);
                draw::body(p, QRectF(2.5, 7.5, 18, 4), 2, kBerry, px);
                const QPainterPath down = draw::polygon(
                    {{18, 13}, {23, 13}, {23, 18}, {26.5, 18}, {20.5, 25}, {14.5, 18}, {18, 18}});
                draw::body(p, down, kLeaf, px);
            }));
}

} // namespace

void drawToolGlyphs(Output& out)
{
    drawToolbar(out);
    drawPaintTools(out);
    out.art(art::kAlbumPrevious, albumArrows(true));
    out.art(art::kAlbumNext, albumArrows(false));
    drawPanelPicture(out);
}

// Only the program's own copy gets a shadow; the shared ones are the bare emblem. In their path
// both %1 marks are filled by the one argument, so side 48 goes to the folder 48x48.
void drawProgramIcon(Output& out)
{
    out.art(art::kProgramIcon, draw::withShadow(shape::programIcon(64), 2, {0, 1}, 0.3));
    // For the host's menus and log-in screen once installed: the sizes of the
    // hicolor icon theme, each drawn at its own size rather than scaled.
    for (const int side : kThemeIconSides)
        out.share(QStringLiteral("icons/hicolor/%1x%1/apps/brambleden.png").arg(side),
                  shape::programIcon(side));
}
