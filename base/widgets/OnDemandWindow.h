#pragma once
// A top-level window whose own controls are built when it is first shown, or when
// something asks for one of them first, so that a window hidden since start holds
// only what its start work needs. A window builds them in buildOwnContents(), and
// its accessors answer through built(); its contents then live as long as it does.
#include <QWidget>

class OnDemandWindow : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Builds the window's own controls now, unless they are built already; in a
    // window shown already they are shown as they would be with the window.
    void buildContents() const;

    // Showing builds them first, so that they are shown with the window.
    void setVisible(bool visible) override;

    // For the windows the desktop shows at start: shows the window with its controls
    // still to build, so that a window manager takes the window on while they are.
    // Built before the event loop turns again, they come with its first paint.
    void showBeforeBuilding();

protected:
    // Builds the window's own controls, once; a window with none builds nothing.
    virtual void buildOwnContents() {}

    // An accessor's answer: `control` is the member that holds one of the window's
    // own controls, read once they are built.
    template <typename Control>
    Control* built(Control* const& control) const
    {
        buildContents();
        return control;
    }

private:
    bool contentsBuilt_ = false;
};
