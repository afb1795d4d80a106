// The window frame. Every piece is drawn so it can be stretched: the title
// strip and buttons change only from top to bottom, the side borders only
// across, the bottom border only from top to bottom.
#include "Draw.h"
#include "Output.h"
#include "Palette.h"
#include "Sets.h"

#include "data/artwork/ArtPaths.h"

using namespace palette;

namespace {

constexpr int kTitleHeight = 27;
const QColor kGlyphColour{0xf1, 0xec, 0xfa};

// The title strip's background: a dark outer edge, a glint, a soft gradient
// and a dark line under it that parts the title from the window below.
void titleBackground(QPainter& p, int width)
{
    p.fillRect(0, 0, width, kTitleHeight,
               draw::vertical(QRectF(0, 2, width, kTitleHeight - 3), kFrameTop, kFrameBottom));
    p.fillRect(0, 0, width, 1, kFrameEdge);
    p.fillRect(0, 1, width, 1, kFrameGlint);
    p.fillRect(0, kTitleHeight - 1, width, 1, kFrameEdge);
}

enum class Button { Minimize, Enlarge, Close };

QImage titleButton(Button kind, bool hover)
{
    const int width = kind == Button::Close ? 42 : 38;
    QImage image(width, kTitleHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    titleBackground(p, width);
    // The close button ends the strip: its last column is the window's edge.
    if (kind == Button::Close)
        p.fillRect(width - 1, 0, 1, kTitleHeight, kFrameEdge);

    const qreal centre = kind == Button::Close ? 20.5 : 19;
    p.setRenderHint(QPainter::Antialiasing);
    if (hover) {
        const QColor fill = kind == Button::Close ? kCoral : QColor(255, 255, 255, 48);
        const QRectF pill(centre - 14, 5, 28, 18);
        p.setPen(Qt::NoPen);
        p.setBrush(kind == Button::Close ? QBrush(draw::vertical(pill, kCoralLight, kCoral))
                                         : QBrush(fill));
        p.drawRoundedRect(pill, 5, 5);
    }
    const QColor ink = hover ? QColor(Qt::white) : kGlyphColour;
    switch (kind) {
    case Button::Minimize:
        p.fillRect(QRectF(centre - 5, 17, 10, 2), ink);
        break;
    case Button::Enlarge:
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(ink, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(int(centre) - 5, 9, 10, 9));
        p.fillRect(QRect(int(centre) - 5, 9, 11, 2), ink);
        break;
    case Button::Close:
        draw::line(p, QPointF(centre - 4.5, 9.5), QPointF(centre + 4.5, 18.5), ink, 2);
        draw::line(p, QPointF(centre - 4.5, 18.5), QPointF(centre + 4.5, 9.5), ink, 2);
        break;
    }
    return image;
}

// A border piece `size` pixels with the window's dark edge at one side.
QImage border(QSize size, Qt::Edge outside)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(kFrameBottom);
    QPainter p(&image);
    switch (outside) {
    case Qt::LeftEdge:
        p.fillRect(0, 0, 1, size.height(), kFrameEdge);
        break;
    case Qt::RightEdge:
        p.fillRect(size.width() - 1, 0, 1, size.height(), kFrameEdge);
        break;
    case Qt::BottomEdge:
        p.fillRect(0, size.height() - 1, size.width(), 1, kFrameEdge);
        break;
    case Qt::TopEdge:
        p.fillRect(0, 0, size.width(), 1, kFrameEdge);
        break;
    }
    return image;
}

} // namespace

void drawFrame(Output& out)
{
    QImage title(64, kTitleHeight, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&title);
        titleBackground(p, title.width());
    }
    out.art(art::kFrameTitle, title);

    QImage corner(3, kTitleHeight, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&corner);
        titleBackground(p, corner.width());
        p.fillRect(0, 0, 1, kTitleHeight, kFrameEdge);
    }
    out.art(art::kFrameCorner, corner);

    out.art(art::kFrameMinimize, titleButton(Button::Minimize, false));
    out.art(art::kFrameMinimizeHover, titleButton(Button::Minimize, true));
    out.art(art::kFrameEnlarge, titleButton(Button::Enlarge, false));
    out.art(art::kFrameEnlargeHover, titleButton(Button::Enlarge, true));
    out.art(art::kFrameClose, titleButton(Button::Close, false));
    out.art(art::kFrameCloseHover, titleButton(Button::Close, true));

    out.art(art::kFrameBorderLeft, border({3, 16}, Qt::LeftEdge));
    out.art(art::kFrameBorderRight, border({3, 16}, Qt::RightEdge));
    out.art(art::kFrameBorderBottom, border({16, 3}, Qt::BottomEdge));
}
