#include "PaintWindow.h"

#include "base/core/Places.h"
#include "base/session/DesktopSession.h"
#include "base/widgets/EventLabel.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Panel.h"
#include "base/widgets/Picture.h"
#include "data/artwork/ArtPaths.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr QRect kSaveLink{13, 0, 30, 23};
constexpr QRect kSaveName{53, 1, 80, 19};
constexpr QRect kOpenLink{141, 0, 30, 23};
constexpr QRect kOpenName{181, 1, 80, 19};
constexpr QRect kPalette{3, 50, 102, 525};
constexpr QPoint kDrawingArea{104, 50};
constexpr QRect kLineColours{5, 358, 89, 22};
constexpr QRect kFillColours{5, 406, 89, 22};
constexpr int kToolButtonSize = 32;
const QString kStartName = QStringLiteral("bitmap.bmp");

struct ToolButton {
    PaintTool tool;
    QPoint place; // in the palette
    const char* picture;
    const char* name;
    const char* caption; // what assistive tools call it
};

constexpr ToolButton kToolButtons[] = {
    {PaintTool::Pencil, {13, 6}, art::kPaintPencil, "pencil", "Pencil"},
    {PaintTool::Rectangle, {53, 6}, art::kPaintRectangle, "rectangle", "Rectangle"},
    {PaintTool::FilledRectangle, {13, 46}, art::kPaintFilledRectangle, "filledRectangle", "Filled rectangle"},
    {PaintTool::Line, {53, 46}, art::kPaintLine, "line", "Line"},
    {PaintTool::Ellipse, {13, 86}, art::kPaintEllipse, "ellipse", "Ellipse"},
    {PaintTool::FilledEllipse, {53, 86}, art::kPaintFilledEllipse, "filledEllipse", "Filled ellipse"},
    {PaintTool::Eraser, {13, 126}, art::kPaintEraser, "eraser", "Eraser"},
    {PaintTool::Brush, {53, 126}, art::kPaintBrush, "brush", "Brush"},
};

// The drawing area: shows the canvas's image and reports the pointer.
class CanvasView : public EventLabel {
public:
    CanvasView(const PaintCanvas& canvas, QWidget* parent) : EventLabel(parent), canvas_(canvas)
    {
        setFixedSize(PaintCanvas::kSize);
        setCursor(Qt::CrossCursor);
        // Only the pointer draws: a press by the keyboard or a tool does nothing here.
        makeControl({.role = ControlRole::Canvas,
                     .name = QStringLiteral("Drawing area"),
                     .reach = Reach::ByItsOwner,
                     .press = Press::OwnAction});
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, canvas_.image()); }
    // The second press of a double click starts a drag like any other.
    void mouseDoubleClickEvent(QMouseEvent* event) override { EventLabel::mousePressEvent(event); }

private:
    const PaintCanvas& canvas_;
};

// A drop-down list of the named colours, each with a swatch.
QComboBox* colourList(const QString& name, const QRect& place, const QString& selected, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setAccessibleName(name);
    list->setGeometry(place);
    for (const QString& name : QColor::colorNames()) {
        QPixmap swatch(12, 12);
        swatch.fill(QColor::fromString(name));
        list->addItem(QIcon(swatch), name, QColor::fromString(name));
    }
    list->setCurrentIndex(list->findText(selected));
    return list;
}

} // namespace

PaintWindow::PaintWindow(DesktopSession& session) : FramedWindow(WindowId::Paint, session) {}

void PaintWindow::buildOwnContents()
{
    buildFileBar();
    buildPalette();
    // Space in the opened window chooses a tool, and does not press a title-bar button.
    toolButton(PaintTool::Pencil)->setFocus();
    area_ = new CanvasView(canvas_, this);
    area_->move(kDrawingArea);
    area_->lower(); // under the frame's status strip, as designed
    bindEvent(area_, &EventLabel::mouseDown, this, &PaintWindow::pressArea);
    bindEvent(area_, &EventLabel::mouseMove, this, &PaintWindow::moveOverArea);
    bindEvent(area_, &EventLabel::mouseUp, this, &PaintWindow::releaseArea);
}

void PaintWindow::buildFileBar()
{
    auto* saveLink = new LinkLabel(QStringLiteral("Save:"), toolbar());
    saveLink->setGeometry(kSaveLink);
    saveName_ = new QLineEdit(kStartName, toolbar());
    saveName_->setGeometry(kSaveName);
    saveName_->setAccessibleName(QStringLiteral("Name to save"));
    auto* openLink = new LinkLabel(QStringLiteral("Open:"), toolbar());
    openLink->setGeometry(kOpenLink);
    openName_ = new QLineEdit(kStartName, toolbar());
    openName_->setGeometry(kOpenName);
    openName_->setAccessibleName(QStringLiteral("Name to open"));
    // The captions start at their designed left edge and are never cut off.
    for (EventLabel* link : {static_cast<EventLabel*>(saveLink), static_cast<EventLabel*>(openLink)}) {
        link->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        link->resize(std::max(link->width(), link->sizeHint().width()), link->height());
    }
    bindEvent(saveLink, &EventLabel::clicked, this, &PaintWindow::save);
    bindEvent(openLink, &EventLabel::clicked, this, &PaintWindow::open);
}

void PaintWindow::buildPalette()
{
    auto* palette = new Panel(this->palette().color(QPalette::Button), this);
    palette->setGeometry(kPalette);
    tools_ = new QButtonGroup(this); // one pressed at a time; none at first
    for (const ToolButton& t : kToolButtons) {
        auto* button = new QToolButton(palette);
        button->setObjectName(QString::fromLatin1(t.name));
        button->setAccessibleName(QString::fromLatin1(t.caption));
        button->setCheckable(true); // assistive tools see a check button, checked while chosen
        button->setIcon(QIcon(artPixmap(QString::fromLatin1(t.picture))));
        button->setIconSize(QSize(23, 23));
        button->setGeometry(QRect(t.place, QSize(kToolButtonSize, kToolButtonSize)));
        button->setFocusPolicy(Qt::TabFocus); // Space chooses it; a click leaves the focus
        tools_->addButton(button, static_cast<int>(t.tool));
    }
    connect(tools_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            canvas_.setTool(static_cast<PaintTool>(id));
    });

    // The pen starts black and the brush white, and the lists show them so.
    lineColours_ = colourList(QStringLiteral("Line colour"), kLineColours, QStringLiteral("black"), palette);
    fillColours_ = colourList(QStringLiteral("Fill colour"), kFillColours, QStringLiteral("white"), palette);
    connect(lineColours_, &QComboBox::currentIndexChanged, this,
            [this] { canvas_.chooseLineColour(lineColours_->currentData().value<QColor>()); });
    connect(fillColours_, &QComboBox::currentIndexChanged, this,
            [this] { canvas_.chooseFillColour(fillColours_->currentData().value<QColor>()); });
}

QAbstractButton* PaintWindow::toolButton(PaintTool tool) const
{
    return built(tools_)->button(static_cast<int>(tool));
}

void PaintWindow::pressArea(Qt::MouseButton, int x, int y)
{
    canvas_.press({x, y});
    area_->update();
}

void PaintWindow::moveOverArea(int x, int y)
{
    canvas_.move({x, y});
    area_->update();
}

void PaintWindow::releaseArea(Qt::MouseButton, int x, int y)
{
    canvas_.release({x, y});
    area_->update();
}

void PaintWindow::save()
{
    buildContents();
    const QString pictures = session().places().folder(PlaceFolder::Pictures);
    canvas_.save(paintFilePath(pictures, saveName_->text(), QStringLiteral("Unable to create file")));
}

void PaintWindow::open()
{
    buildContents();
    const QString pictures = session().places().folder(PlaceFolder::Pictures);
    canvas_.open(paintFilePath(pictures, openName_->text(), QStringLiteral("Unable to open file")));
    area_->update();
}
