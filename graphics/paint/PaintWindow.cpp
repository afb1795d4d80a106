#include "PaintWindow.h"

#include "base/core/Places.h"
#include "base/session/DesktopSession.h"
#include "base/widgets/EventLabel.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Panel.h"
#include "base/widgets/ArtPictures.h"
#include "base/widgets/ReadingOrder.h"
#include "data/artwork/ArtPaths.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <utility>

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
constexpr const char* kStartName = "bitmap.bmp";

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

// The drawing area: shows the canvas's image and reports the pointer. The keyboard
// works it as a pointer too: a drawing point, shown while the area has the focus,
// moves with the arrows (Shift: larger steps); Space or Enter clicks there, and
// Shift+Space holds the button down until the next Space, so that the arrows drag.
class CanvasView : public EventLabel {
public:
    static constexpr int kLargeStep = 10;
    static constexpr int kPointArm = 6; // the drawing point's cross, each way

    CanvasView(const PaintCanvas& canvas, QWidget* parent) : EventLabel(parent), canvas_(canvas)
    {
        setFixedSize(PaintCanvas::kSize);
        setCursor(Qt::CrossCursor);
        makeControl({.role = ControlRole::Canvas,
                     .name = QStringLiteral("Drawing area"),
                     .reach = Reach::TabStop,
                     .press = Press::OwnAction});
        setAccessibleDescription(QStringLiteral(
            "Arrows move the drawing point, Shift with them farther; Space clicks; Shift+Space holds the button "
            "down until the next Space"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, canvas_.image());
        if (!hasFocus())
            return;
        paintDrawingPoint(p);
        p.end();
        paintFocusMark();
    }
    // The second press of a double click starts a drag like any other.
    void mouseDoubleClickEvent(QMouseEvent* event) override { EventLabel::mousePressEvent(event); }

    void keyPressEvent(QKeyEvent* event) override
    {
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        const bool shift = modifiers == Qt::ShiftModifier;
        if (modifiers != Qt::NoModifier && !shift) {
            EventLabel::keyPressEvent(event);
            return;
        }
        const int step = shift ? kLargeStep : 1;
        switch (event->key()) {
        case Qt::Key_Left:
            return movePoint({-step, 0});
        case Qt::Key_Right:
            return movePoint({step, 0});
        case Qt::Key_Up:
            return movePoint({0, -step});
        case Qt::Key_Down:
            return movePoint({0, step});
        case Qt::Key_Space:
            return shift && !held_ ? holdButton() : clickOrLetGo();
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!shift)
                return clickOrLetGo();
            break;
        default:
            break;
        }
        EventLabel::keyPressEvent(event);
    }

    void focusInEvent(QFocusEvent* event) override
    {
        EventLabel::focusInEvent(event);
        update();
    }
    // A held button is let go when the focus leaves, as a pointer's would be.
    void focusOutEvent(QFocusEvent* event) override
    {
        if (held_)
            clickOrLetGo();
        EventLabel::focusOutEvent(event);
        update();
    }

private:
    void movePoint(QPoint by)
    {
        point_.setX(std::clamp(point_.x() + by.x(), 0, width() - 1));
        point_.setY(std::clamp(point_.y() + by.y(), 0, height() - 1));
        emit mouseMove(point_.x(), point_.y());
        update();
    }
    void holdButton()
    {
        held_ = true;
        emit mouseDown(Qt::LeftButton, point_.x(), point_.y());
    }
    void clickOrLetGo()
    {
        if (!held_)
            emit mouseDown(Qt::LeftButton, point_.x(), point_.y());
        held_ = false;
        emit mouseUp(Qt::LeftButton, point_.x(), point_.y());
    }
    // A cross, black with a white edge, so it shows on every colour.
    void paintDrawingPoint(QPainter& p) const
    {
        for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 3}, std::pair{QColor(Qt::black), 1}}) {
            p.setPen(QPen(colour, width));
            p.drawLine(point_ - QPoint(kPointArm, 0), point_ + QPoint(kPointArm, 0));
            p.drawLine(point_ - QPoint(0, kPointArm), point_ + QPoint(0, kPointArm));
        }
    }

    const PaintCanvas& canvas_;
    QPoint point_{PaintCanvas::kSize.width() / 2, PaintCanvas::kSize.height() / 2};
    bool held_ = false; // Shift+Space holds the button down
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
    // Read after the tools and colours standing left of it, as the eye goes.
    setReadingPlace(area_, {kDrawingArea.x(), kDrawingArea.y() + area_->height()});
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
    // Moves outside a drag also arrive here safely: the canvas ignores them while its drag state
    // is None.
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
