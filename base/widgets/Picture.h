#pragma once
// A picture control: draws its picture stretched to its size, or stretched keeping
// proportions, and reports the pointer like every EventLabel.
#include "EventLabel.h"

#include <QPixmap>

class Picture : public EventLabel {
    Q_OBJECT
public:
    enum class Fit { Stretch, KeepProportions, Natural };
    explicit Picture(QWidget* parent = nullptr, Fit fit = Fit::Stretch);

    void setPicture(const QPixmap& pixmap);
    const QPixmap& picture() const { return pixmap_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintPicture();

    QPixmap pixmap_;
    Fit fit_;
};
