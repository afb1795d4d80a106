#pragma once
// A button of the bottom panel's taskbar: a glyph and its caption. A button may be
// wider than the slot spacing; when a neighbour follows, it shows only the part up
// to the neighbour, and its caption is shortened with "…" to fit what is shown.
// The glyph, a picture compiled in, is decoded when the button is first drawn:
// most buttons stay hidden for a whole run.
#include <QPushButton>

class TaskbarButton : public QPushButton {
    Q_OBJECT
public:
    TaskbarButton(const QString& caption, const QString& glyphResource, QWidget* parent);

    // The width left visible; the rest is never drawn.
    void setVisibleWidth(int width);
    int visibleWidth() const { return visibleWidth_; }

    QRect glyphRect() const;
    QRect captionRect() const;
    // The caption as drawn: whole, or shortened with "…" to fit captionRect().
    QString shownCaption() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString glyphResource_;
    int visibleWidth_ = 0;
};
