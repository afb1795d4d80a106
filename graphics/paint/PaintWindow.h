#pragma once
// Paint, drawing with eight tools and two colours. The drawing lives in the
// canvas's off-screen image and the drawing area paints from it, so covering,
// hiding or minimizing the window loses nothing.
#include "PaintCanvas.h"
#include "base/frame/FramedWindow.h"

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class EventLabel;

class PaintWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit PaintWindow(DesktopSession& session);

    const PaintCanvas& canvas() const { return canvas_; }
    EventLabel* drawingArea() const { return built(area_); }
    QAbstractButton* toolButton(PaintTool tool) const;
    QComboBox* lineColours() const { return built(lineColours_); }
    QComboBox* fillColours() const { return built(fillColours_); }
    QLineEdit* saveName() const { return built(saveName_); }
    QLineEdit* openName() const { return built(openName_); }

    void save();
    void open();

protected:
    void buildOwnContents() override;

private:
    void buildFileBar();
    void buildPalette();
    void pressArea(Qt::MouseButton button, int x, int y);
    void moveOverArea(int x, int y);
    void releaseArea(Qt::MouseButton button, int x, int y);

    PaintCanvas canvas_;
    EventLabel* area_ = nullptr;
    QButtonGroup* tools_ = nullptr;
    QComboBox* lineColours_ = nullptr;
    QComboBox* fillColours_ = nullptr;
    QLineEdit* saveName_ = nullptr;
    QLineEdit* openName_ = nullptr;
};
