// The larger pictures besides the wallpapers: the welcome wallpaper that
// Administration registers with Windows, the shut-down dialog's side picture
// and the Help window's pictures.
#include "Draw.h"
#include "Output.h"
#include "Palette.h"
#include "Scenery.h"
#include "Sets.h"
#include "Shapes.h"

#include "data/artwork/ArtPaths.h"

using namespace palette;

namespace {

void berryBackground(QPainter& p, const QRectF& r, quint32 seed)
{
    // The light centre sits a tenth of the height above the middle. For 1024 x 768 it is at (512,
    // 307.2) with a radius of 768, so the corners, at most about 689 away, stay just short of the
    // darkest colour.
    QRadialGradient ground(r.center() - QPointF(0, r.height() * 0.1), r.width() * 0.75);
    ground.setColorAt(0, QColor(0x7a, 0x45, 0xa8));
    ground.setColorAt(0.55, QColor(0x44, 0x22, 0x6e));
    ground.setColorAt(1, QColor(0x16, 0x0b, 0x28));
    p.fillRect(r, ground);
    scenery::bokeh(p, r, int(r.width() / 20), seed,
                   {kBerryLight, kPink, QColor(0xc9, 0xa6, 0xf0), kLeafLight});
}

QImage welcome()
{
    // A new QImage holds undefined pixels, so the background has to come first and cover the whole
    // picture.
    QImage image(1024, 768, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    berryBackground(p, image.rect(), 21);
    scenery::glow(p, {512, 300}, 260, QColor(255, 255, 255, 40));
    shape::brambleLogo(p, {512, 290}, 300, 1.5);
    const QPainterPath title = draw::text(QStringLiteral("Brambleden"), {512, 520}, 62);
    p.fillPath(title.translated(3, 4), QColor(0, 0, 0, 110));
    p.fillPath(title, kPaper);
    p.fillPath(draw::text(QStringLiteral("Welcome"), {512, 600}, 26, false),
               QColor(0xe8, 0xdc, 0xf6));
    // Ends painting before the conversion, so the copy is taken from the finished picture.
    p.end();
    // Windows takes its wallpaper as a plain 24-bit bitmap.
    return image.convertToFormat(QImage::Format_RGB888);
}

QImage shutdownPicture()
{
    QImage image(210, 258, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all = image.rect();
    p.fillRect(all, draw::vertical(all, QColor(0x1a, 0x12, 0x3c), QColor(0x4a, 0x2a, 0x72)));
    scenery::stars(p, QRectF(0, 0, 210, 170), 70, 9);
    QPainterPath moon = draw::oval(QRectF(138, 22, 44, 44));
    // Cutting away an equal circle, moved 14 right and 8 up, leaves a crescent that opens to the
    // upper right.
    moon = moon.subtracted(draw::oval(QRectF(152, 14, 44, 44)));
    scenery::glow(p, {155, 44}, 50, QColor(0xff, 0xf6, 0xd8, 60));
    p.fillPath(moon, QColor(0xff, 0xf4, 0xd0));
    // Painted from back to front: the lighter ridge, the darker one over it, then the logo and the
    // name.
    p.fillPath(scenery::ridge(210, 258, 196, {{10, 170, 0.7}, {4, 60, 2.0}}),
               QColor(0x2c, 0x18, 0x48));
    p.fillPath(scenery::ridge(210, 258, 222, {{8, 240, 2.4}, {3, 50, 0.5}}),
               QColor(0x1a, 0x0e, 0x2c));
    shape::brambleLogo(p, {62, 150}, 74, 0.8);
    p.fillPath(draw::text(QStringLiteral("Brambleden"), {105, 240}, 13), kPaper);
    return image;
}

QImage helpWelcome()
{
    return draw::picture(128, 128, [](QPainter& p, qreal px) {
        scenery::glow(p, {60, 70}, 58, QColor(0xa4, 0x7c, 0xd4, 90));
        shape::brambleLogo(p, {56, 70}, 100, px);
        // A speech bubble with a question mark.
        QPainterPath bubble = draw::oval(QRectF(78, 6, 44, 40));
        // Two corners of the tail lie inside the bubble, so the union has one outline and no line
        // shows between the two parts.
        const QPainterPath tail = draw::polygon({{86, 36}, {78, 52}, {96, 42}});
        draw::body(p, bubble.united(tail), kSky, px);
        p.fillPath(draw::text(QStringLiteral("?"), {100, 26}, 22), kPaper);
    });
}

enum class Topic { MenuBar, BottomBar, Windows, Desktop };

// A small picture of the desktop with the part a help page explains lit up
// and the rest dimmed.
QImage helpTopic(Topic topic)
{
    // The scene is the same for all topics; `topic` decides just which area goes into `lit`.
    return draw::picture(128, 128, [topic](QPainter& p, qreal px) {
        const QRectF screen(4, 14, 120, 96);
        draw::body(p, screen.adjusted(-3, -3, 3, 3), 6, kSlateDark, px);
        p.save();
        p.setClipRect(screen);
        p.fillRect(screen,
                   draw::vertical(screen, QColor(0x7a, 0x45, 0xa8), QColor(0x2a, 0x15, 0x48)));
        const QRectF top(screen.left(), screen.top(), screen.width(), 8);
        // The bottom of a QRectF is y + height, here 110, so the bar spans 102 to 110 without the
        // off-by-one of QRect.
        const QRectF bottom(screen.left(), screen.bottom() - 8, screen.width(), 8);
        p.fillRect(top, kMist);
        p.fillRect(bottom, kMist);
        for (int i = 0; i < 3; ++i)
            p.fillRect(QRectF(top.left() + 12 + 18 * i, top.top() + 3, 13, 2), kSlate);
        p.fillRect(QRectF(top.right() - 16, top.top() + 3, 12, 2), kSlate);
        for (int i = 0; i < 2; ++i)
            p.fillRect(QRectF(bottom.left() + 10 + 22 * i, bottom.top() + 1.5, 19, 5), kSlateLight);
        for (int i = 0; i < 4; ++i)
            p.fillRect(QRectF(bottom.right() - 22 + 5 * i, bottom.top() + 1.5, 4, 5), kSlate);
        // The boxes are kept in a list because they are needed twice: to draw the icons and to
        // light them for Topic::Desktop.
        QList<QRectF> icons;
        for (int i = 0; i < 3; ++i)
            icons << QRectF(screen.left() + 6, screen.top() + 14 + 22 * i, 12, 12);
        for (const QRectF& icon : icons)
            draw::body(p, icon, 2, kMist, px);
        const QRectF window(screen.left() + 42, screen.top() + 22, 64, 48);
        p.fillRect(window, kPaper);
        p.fillRect(QRectF(window.left(), window.top(), window.width(), 7), kFrameBottom);
        for (int i = 0; i < 3; ++i)
            p.fillRect(QRectF(window.right() - 21 + 7 * i, window.top() + 2, 4, 3), kMist);

        QPainterPath lit;
        switch (topic) {
        case Topic::MenuBar:
            lit.addRect(top.adjusted(0, 0, 0, 1));
            break;
        case Topic::BottomBar:
            lit.addRect(bottom.adjusted(0, -1, 0, 0));
            break;
        case Topic::Windows:
            lit.addRect(window.adjusted(-2, -2, 2, 2));
            break;
        case Topic::Desktop:
            // Grown by 3 on all sides, the boxes are 18 high at a spacing of 22, so they stay
            // three separate frames.
            for (const QRectF& icon : icons)
                lit.addRect(icon.adjusted(-3, -3, 3, 3));
            break;
        }
        QPainterPath dim;
        dim.addRect(screen);
        // Black with alpha 120 covers the screen minus the lit area. It darkens the rest by nearly
        // half, while the lit part keeps its colours.
        p.fillPath(dim.subtracted(lit), QColor(0, 0, 0, 120));
        // The pen is centred on the lit area's edge, so half of its 2 units lies outside. Where
        // that edge is also the screen's edge, the clip set above cuts the outer half off.
        p.setPen(QPen(kAmber, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(lit.simplified());
        p.restore();
    });
}

} // namespace

void drawScenes(Output& out)
{
    drawWallpapers(out);
    // Goes to the app tree as a file of its own, and the name's extension picks the bitmap format.
    // The pictures below go to the art tree, which is compiled into the desktop's resource.
    out.app(QStringLiteral("System/settings/welcomebrambleden.bmp"), welcome());
    out.art(art::kShutdownPicture, shutdownPicture());
    out.art(art::kHelpWelcome, helpWelcome());
    out.art(art::kHelpMenuBar, helpTopic(Topic::MenuBar));
    out.art(art::kHelpBottomBar, helpTopic(Topic::BottomBar));
    out.art(art::kHelpWindows, helpTopic(Topic::Windows));
    out.art(art::kHelpDesktop, helpTopic(Topic::Desktop));
}
