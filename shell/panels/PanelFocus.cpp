/*
 * Moves the keyboard focus round the two panels and back to the window that had it. moveOn() finds
 * the present stop, notes the window to return to when the round begins, and asks nextFocusStop()
 * for the next one; giveBack() ends the round early. Focus arrives some time after it is asked
 * for, so sentTo_ stands in for the real place until noteFocusWindow() hears of a change. At most
 * one of ownWindow_ and otherWindow_ is set.
 */
#include "PanelFocus.h"

#include "BottomPanel.h"
#include "TopPanel.h"
#include "base/session/DesktopSession.h"
#include "platform/Host.h"
#include "shell/menus/MenuWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>

#include <algorithm>

PanelFocus::PanelFocus(DesktopSession& session, TopPanel& top, BottomPanel& bottom)
    : session_(session),
      top_(top),
      bottom_(bottom)
{
    // Followed all along: a menu opened by Alt+F1 takes the keys from a window
    // before the panels are ever asked for.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &PanelFocus::noteFocusWindow);
    connect(&top_, &TopPanel::keysGivenBack, this, &PanelFocus::giveBack);
    connect(&bottom_, &BottomPanel::keysGivenBack, this, &PanelFocus::giveBack);
}

bool PanelFocus::isPanelOrMenu(const QWidget* window) const
{
    return window == &top_ || window == &bottom_ || qobject_cast<const MenuWindow*>(window);
}

void PanelFocus::noteFocusWindow()
{
    sentTo_.reset();
    QWidget* active = QApplication::activeWindow();
    if (active && !isPanelOrMenu(active)) {
        ownWindow_ = active;
        // Cleared together with setting ownWindow_, so that an older window of another program is
        // not taken for the one to go back to.
        otherWindow_.reset();
    }
}

FocusStop PanelFocus::stopNow() const
{
    if (sentTo_)
        return *sentTo_;
    const QWidget* active = QApplication::activeWindow();
    if (active == &bottom_)
        return FocusStop::BottomPanel;
    if (active && isPanelOrMenu(active))
        return FocusStop::TopPanel;
    return FocusStop::Away;
}

void PanelFocus::rememberWhereFocusIs()
{
    if (QWidget* active = QApplication::activeWindow()) {
        if (!isPanelOrMenu(active)) {
            ownWindow_ = active;
            otherWindow_.reset();
        }
        return;
    }
    // None of ours has the keys: another program's window, or none.
    ownWindow_ = nullptr;
    otherWindow_.reset();
    const auto& others = session_.taskbar().otherWindows();
    const auto active = std::ranges::find_if(others, [](const platform::OtherWindow& w) { return w.active; });
    if (active != others.end() && !active->minimized)
        otherWindow_ = active->id;
}

bool PanelFocus::windowToGoBackTo() const
{
    // A hidden window of ours does not count, and ownWindow_ turns null by itself when its window
    // is destroyed.
    if (ownWindow_)
        return ownWindow_->isVisible();
    return otherWindow_ && session_.taskbar().otherWindow(*otherWindow_);
}

void PanelFocus::moveOn()
{
    const FocusStop now = stopNow();
    // While a move back is still under way the active window may yet be a panel or none, so what
    // was remembered is kept.
    if (now == FocusStop::Away && !sentTo_)
        rememberWhereFocusIs();
    const FocusStop next = nextFocusStop(now, windowToGoBackTo());
    switch (next) {
    case FocusStop::TopPanel:
        bottom_.letGoOfKeys();
        top_.takeKeys(top_.keyTitle());
        break;
    case FocusStop::BottomPanel:
        top_.letGoOfKeys();
        bottom_.takeKeys();
        break;
    case FocusStop::Away:
        giveBack();
        break;
    }
    sentTo_ = next;
}

void PanelFocus::giveBack()
{
    top_.letGoOfKeys();
    bottom_.letGoOfKeys();
    if (!windowToGoBackTo())
        return;
    if (ownWindow_) {
        ownWindow_->raise();
        ownWindow_->activateWindow();
    } else {
        session_.host().otherWindows->activate(*otherWindow_);
    }
    sentTo_ = FocusStop::Away;
}
