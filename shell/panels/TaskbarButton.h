#pragma once
// A button of the bottom panel's taskbar: a glyph and its caption. A button may be
// wider than the slot spacing; when a neighbour follows, it shows only the part up
// to the neighbour, and its caption is shortened with "…" to fit what is shown.
// The glyph, a picture compiled in, is decoded when the button is first drawn:
// most buttons stay hidden for a whole run. Tab reaches it (a click leaves the focus
// where it was), and Enter presses it as Space does.
#include <QPixmap>
#include <QPushButton>

class TaskbarButton : public QPushButton {
    Q_OBJECT
public:
    static constexpr int kGlyphSize = 16;

    TaskbarButton(const QString& caption, const QString& glyphResource, QWidget* parent);

    // A glyph of its own in place of the compiled-in one: another program's icon.
    void setGlyph(const QPixmap& glyph);
    // Drawn pressed in while its window is the active one.
    void setActive(bool active);
    bool isActive() const { return active_; }

    // The width left visible; the rest is never drawn.
    void setVisibleWidth(int width);
    int visibleWidth() const { return visibleWidth_; }

    QRect glyphRect() const;
    QRect captionRect() const;
    // The caption as drawn: whole, or shortened with "…" to fit captionRect().
    QString shownCaption() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString glyphResource_;
    QPixmap glyph_; // when set, drawn in place of the resource
    bool active_ = false;
    int visibleWidth_ = 0;
};
