#pragma once
// Paint without its window: the drawing area as an off-screen image, the pressed
// tool, the one pen and brush that tools and colour lists change and that keep their
// state between tools, and the drag with its live preview. A shape's preview is
// drawn into the image and undone by putting back the pixels saved under it.
// Rectangles exclude their right and bottom edge. Failures raise EError.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

enum class PaintTool {
    None, // no tool button pressed: a drag draws nothing
    Pencil,
    Rectangle,
    FilledRectangle,
    Line,
    Ellipse,
    FilledEllipse,
    Eraser,
    Brush,
};

class PaintCanvas {
public:
    static constexpr QSize kSize{696, 525};
    static constexpr int kStampHalf = 5; // eraser and brush stamp 10 x 10 squares

    // The drawing area, white until drawn on.
    const QImage& image() const;

    void setTool(PaintTool tool) { tool_ = tool; }
    PaintTool tool() const { return tool_; }

    // The line colour list: the pen takes the colour, and the square brush paints in it.
    void chooseLineColour(const QColor& colour);
    // The fill colour list: the brush takes the colour.
    void chooseFillColour(const QColor& colour);

    QColor penColour() const { return penColour_; }
    QColor brushColour() const { return brushColour_; }
    bool brushSolid() const { return brushSolid_; }

    // A drag over the drawing area; points are in its coordinates.
    void press(QPoint at);
    void move(QPoint at);
    void release(QPoint at);
    bool dragging() const { return drag_ != Drag::None; }
    bool holdingPreview() const { return holding_; }
    // The drawing-area pixels saved under the current preview (one row above the
    // shape, and one column and row beyond its far corner).
    QRect savedRect() const { return savedRect_; }

    // Always a Windows bitmap of the drawing area's size, whatever the name's
    // extension; written to a temporary file first, so a failure leaves any old
    // file whole.
    void save(const QString& path) const;
    // Reads a Windows bitmap and copies it pixel for pixel to the top left corner;
    // pixels beyond a smaller picture stay as they were. A bitmap that does not
    // decode whole (a file cut short) is refused, and the drawing stays.
    void open(const QString& path);

private:
    enum class Drag { None, Freehand, Shape, Stamp };

    void previewShape(QPoint at);
    void putBackSaved();
    void drawShape(QPoint from, QPoint to);
    void drawBox(const QRect& box); // outline in the pen, inside in the brush
    void drawStamp(QPoint centre);
    QImage& drawing();

    mutable QImage image_; // made on first use
    PaintTool tool_ = PaintTool::None;
    QColor lineChoice_ = Qt::black; // the line colour list's selection
    QColor penColour_ = Qt::black;
    QColor brushColour_ = Qt::white;
    bool brushSolid_ = true;

    Drag drag_ = Drag::None;
    QPoint pressPoint_;
    QPoint penPoint_;         // where freehand lines continue from
    QPoint shapeEnd_;         // the last drag point of a shape
    bool shapeMoved_ = false; // a press and release without movement draws nothing
    bool holding_ = false;
    QImage saved_;
    QRect savedRect_;
};

// The file a name typed into Paint stands for: the pictures folder followed by the
// name. Names that are empty or lead outside the pictures folder are refused with
// EError, `refusal` naming what was tried ("Unable to create file" or "open").
QString paintFilePath(const QString& picturesFolder, const QString& name, const QString& refusal);
