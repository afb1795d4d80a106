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
    if (!isVisible())
        return;
    // Controls made inside a shown window stay hidden until shown: each is shown as
    // the window's own showing would, unless it was hidden on purpose.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isWindow() && !control->testAttribute(Qt::WA_WState_ExplicitShowHide))
            control->show();
}

void OnDemandWindow::showBeforeBuilding()
{
    QWidget::setVisible(true);
}

void OnDemandWindow::setVisible(bool visible)
{
    if (visible)
        buildContents();
    QWidget::setVisible(visible);
}
