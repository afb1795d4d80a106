#include "OnDemandWindow.h"

void OnDemandWindow::buildContents() const
{
    if (contentsBuilt_)
        return;
    // Whenever they are built, the window holds the same contents: building them
    // is no change a caller of a const accessor could tell.
    auto* self = const_cast<OnDemandWindow*>(this);
    self->contentsBuilt_ = true;
    self->buildOwnContents();
}

void OnDemandWindow::setVisible(bool visible)
{
    if (visible)
        buildContents();
    QWidget::setVisible(visible);
}
