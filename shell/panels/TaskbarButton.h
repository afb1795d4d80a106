#pragma once
// A button of the bottom panel's taskbar: a glyph and its caption. A button may be
// wider than the slot spacing; when a neighbour follows, it shows only the part up
// to the neighbour, and its caption is shortened with "…" to fit what is shown.
#include <QPushButton>

class TaskbarButton : public QPushButton {
    Q_OBJECT
public:
    TaskbarButton(const QString& caption, const QPixmap& glyph, QWidget* parent);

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
    QPixmap glyph_;
    int visibleWidth_ = 0;
};
