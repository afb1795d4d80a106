#include "PaintCanvas.h"

#include "base/core/Error.h"
#include "base/core/FolderNames.h"
#include "base/core/TextFile.h"
#include "graphics/PictureFile.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// The box a drag from `a` to `b` spans, either way round; its right and bottom
// edge (the larger coordinates) lie outside it.
QRect boxBetween(QPoint a, QPoint b)
{
    const int left = std::min(a.x(), b.x());
    const int top = std::min(a.y(), b.y());
    return QRect(left, top, std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
}

bool isShape(PaintTool tool)
{
    switch (tool) {
    case PaintTool::Rectangle:
    case PaintTool::FilledRectangle:
    case PaintTool::Line:
    case PaintTool::Ellipse:
    case PaintTool::FilledEllipse:
        return true;
    default:
        return false;
    }
}

} // namespace

const QImage& PaintCanvas::image() const
{
    // Made white when first drawn on or looked at: a desktop that never opens Paint
    // keeps no drawing area's worth of pixels for it.
    if (image_.isNull()) {
        image_ = QImage(kSize, QImage::Format_RGB32);
        image_.fill(Qt::white);
    }
    return image_;
}

QImage& PaintCanvas::drawing()
{
    image();
    return image_;
}

void PaintCanvas::chooseLineColour(const QColor& colour)
{
    lineChoice_ = colour;
    penColour_ = colour;
}

void PaintCanvas::chooseFillColour(const QColor& colour)
{
    brushColour_ = colour;
}

void PaintCanvas::press(QPoint at)
{
    penPoint_ = at;
    pressPoint_ = at;
    shapeMoved_ = false;
    drag_ = Drag::None;
    // What a tool does to the pen and brush stays after the drag, for every tool.
    switch (tool_) {
    case PaintTool::None:
        return;
    case PaintTool::Pencil:
        drag_ = Drag::Freehand;
        return;
    case PaintTool::Rectangle:
    case PaintTool::Ellipse:
        brushSolid_ = false;
        break;
    case PaintTool::FilledRectangle:
    case PaintTool::FilledEllipse:
        brushSolid_ = true;
        break;
    case PaintTool::Line:
        break;
    case PaintTool::Eraser:
        brushColour_ = Qt::white;
        penColour_ = Qt::white;
        brushSolid_ = true;
        drag_ = Drag::Stamp;
        return;
    case PaintTool::Brush:
        penColour_ = lineChoice_;
        brushColour_ = lineChoice_;
        brushSolid_ = true;
        drag_ = Drag::Stamp;
        return;
    }
    drag_ = Drag::Shape;
}

void PaintCanvas::move(QPoint at)
{
    switch (drag_) {
    case Drag::None:
        return;
    case Drag::Freehand: {
        QPainter p(&drawing());
        p.setPen(penColour_);
        p.drawLine(penPoint_, at);
        penPoint_ = at;
        return;
    }
    case Drag::Shape:
        previewShape(at);
        return;
    case Drag::Stamp:
        drawStamp(at);
        return;
    }
}

void PaintCanvas::release(QPoint at)
{
    if (drag_ == Drag::Shape) {
        putBackSaved();
        // The final shape ends at the last drag point, not at the release point.
        if (shapeMoved_)
            drawShape(pressPoint_, shapeEnd_);
    } else if (drag_ == Drag::Stamp) {
        drawStamp(at);
    }
    drag_ = Drag::None;
}

void PaintCanvas::previewShape(QPoint at)
{
    putBackSaved();
    shapeEnd_ = at;
    shapeMoved_ = true;
    // The saved rectangle starts one row above the shape but not one column left of it.
    const QRect box = boxBetween(pressPoint_, shapeEnd_);
    savedRect_ = QRect(box.left(), box.top() - 1, box.width() + 1, box.height() + 2);
    saved_ = image().copy(savedRect_);
    holding_ = true;
    drawShape(pressPoint_, shapeEnd_);
}

void PaintCanvas::putBackSaved()
{
    if (!holding_)
        return;
    QPainter p(&drawing());
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(savedRect_.topLeft(), saved_);
    saved_ = QImage();
    holding_ = false;
}

void PaintCanvas::drawShape(QPoint from, QPoint to)
{
    switch (tool_) {
    case PaintTool::Rectangle:
    case PaintTool::FilledRectangle:
        drawBox(boxBetween(from, to));
        return;
    case PaintTool::Line: {
        QPainter p(&drawing());
        p.setPen(penColour_);
        p.drawLine(from, to);
        return;
    }
    case PaintTool::Ellipse:
    case PaintTool::FilledEllipse: {
        const QRect box = boxBetween(from, to);
        if (box.isEmpty())
            return;
        QPainter p(&drawing());
        p.setPen(penColour_);
        p.setBrush(brushSolid_ ? QBrush(brushColour_) : QBrush(Qt::NoBrush));
        // Qt's quick way with small ellipses can reach a pixel or two past the box,
        // left of the press point and beyond the pixels a preview saves, even past a
        // clip; drawn as a path, the ellipse is held to its box.
        p.setClipRect(box);
        // A one-pixel outline adds a pixel to the box's size; the box excludes its far edges.
        QPainterPath ellipse;
        ellipse.addEllipse(QRectF(box.adjusted(0, 0, -1, -1)));
        p.drawPath(ellipse);
        return;
    }
    default:
        Q_ASSERT(!isShape(tool_));
        return;
    }
}

void PaintCanvas::drawBox(const QRect& box)
{
    if (box.isEmpty())
        return;
    QPainter p(&drawing());
    if (brushSolid_)
        p.fillRect(box, brushColour_);
    const QColor pen = penColour_;
    p.fillRect(QRect(box.left(), box.top(), box.width(), 1), pen);
    p.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), pen);
    p.fillRect(QRect(box.left(), box.top(), 1, box.height()), pen);
    p.fillRect(QRect(box.right(), box.top(), 1, box.height()), pen);
}

void PaintCanvas::drawStamp(QPoint centre)
{
    drawBox(QRect(centre - QPoint(kStampHalf, kStampHalf), QSize(2 * kStampHalf, 2 * kStampHalf)));
}

void PaintCanvas::save(const QString& path) const
{
    // The whole bitmap is made first and replaces the old file in one piece, or not
    // at all: a disk too full for it keeps the old bitmap.
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "bmp").write(image()))
        throw EError(QStringLiteral("Unable to create file \"%1\"").arg(path));
    replaceFile(path, bitmap);
}

void PaintCanvas::open(const QString& path)
{
    const PictureRead read = readWholePicture(hostPath(path), {.format = "bmp", .shownSize = {}});
    const QString failure = QStringLiteral("Unable to open file \"%1\"").arg(path);
    // A bitmap cut short would replace the drawing with a part of a picture.
    if (read.problem == PictureProblem::CutShort || read.problem == PictureProblem::TooLarge)
        throw EError(failure + QStringLiteral(": ") + read.reason);
    if (read.problem != PictureProblem::None)
        throw EError(failure);
    const QImage& picture = read.image;
    QPainter p(&drawing());
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(0, 0), picture.convertToFormat(QImage::Format_RGB32));
}

QString paintFilePath(const QString& picturesFolder, const QString& name, const QString& refusal)
{
    QString path = picturesFolder + name;
    if (!leadsIntoFolder(name))
        throw EError(outsideFolderText(refusal, path, QStringLiteral("pictures folder")));
    return path;
}
