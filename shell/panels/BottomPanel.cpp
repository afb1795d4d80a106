/*
 * Builds the strip at the foot of the primary screen and keeps its buttons in step with the
 * session. The contents are made on demand by buildOwnContents(); from then on the taskbar list's
 * changed signal runs layOutTaskbar(), which places the desktop's own buttons and hands the left
 * edge that remains to layOutOtherWindows(). Clicks work the other way: they show, hide or
 * activate windows, and the list decides which buttons appear. Whatever moves the desktop buttons
 * has to lay out the taskbar again, because both kinds of taskbar button are measured against
 * firstDesktopButtonLeft().
 */
#include "BottomPanel.h"

#include "TaskbarButton.h"
#include "base/core/Error.h"
#include "base/core/Screen.h"
#include "base/core/TextFile.h"
#include "base/frame/FramedWindow.h"
#include "base/session/DesktopSession.h"
#include "base/widgets/Guard.h"
#include "base/widgets/EventLabel.h"
#include "base/widgets/Picture.h"
#include "base/widgets/ArtPictures.h"
#include "base/widgets/Theme.h"
#include "data/artwork/ArtPaths.h"
#include "platform/Host.h"
#include "shell/icons/DesktopIcon.h"

#include <QImage>
#include <QKeyEvent>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {
constexpr int kHeight = screens::kPanelHeight;
constexpr QRect kMinimizeAllPlace{0, 0, 28, kHeight};
constexpr int kButtonHeight = 24;
constexpr int kFirstSlotLeft = 40;
constexpr int kSlotSpacing = 75;
constexpr int kDesktopButtonWidth = 26;
constexpr int kNarrowestOtherButton = 24; // the glyph and a little of the caption

// The desktop buttons keep their design places whatever the screen's width; from
// left to right they are Desktop 2, 3, 1 and 4.
struct DesktopButtonRow {
    int desktop;
    int left;
};
constexpr DesktopButtonRow kDesktopButtons[] = {
    {.desktop = 2, .left = 1177},
    {.desktop = 3, .left = 1203},
    {.desktop = 1, .left = 1229},
    {.desktop = 4, .left = 1255},
};
constexpr int kFirstDesktopButtonLeft = kDesktopButtons[0].left;
constexpr int kDesktopButtonsWidth = kDesktopButtonWidth * static_cast<int>(std::size(kDesktopButtons));

// What a screen reader calls a window's taskbar button: the window's title, or the
// button's caption where another window has the same title (the browser's and the
// Web folder's are both "Web").
QString taskbarButtonName(const WindowRow& row)
{
    // Either title may be null, so both are tested before strcmp(); the row itself is left out by
    // its id, or every title would count as shared.
    const auto sameTitle = [&row](const WindowRow& other) {
        return other.id != row.id && other.title && row.title && std::strcmp(other.title, row.title) == 0;
    };
    const bool shared = std::ranges::any_of(windowCatalog(), sameTitle);
    return QString::fromUtf8(shared || !row.title ? row.taskbar.caption : row.title);
}

// Another program's icon at the glyph's size; null when it has none.
QPixmap glyphOf(const platform::OtherWindow& window)
{
    if (window.icon.empty())
        return {};
    // The QImage only wraps the window's own icon bytes, so they must stay alive until the scaling
    // and the pixmap below have read them. The rows are taken as packed 32-bit pixels, iconWidth
    // to a row.
    const QImage icon(reinterpret_cast<const uchar*>(window.icon.data()), window.iconWidth, window.iconHeight,
                      QImage::Format_ARGB32);
    return QPixmap::fromImage(icon.scaled(TaskbarButton::kGlyphSize, TaskbarButton::kGlyphSize, Qt::KeepAspectRatio,
                                          Qt::SmoothTransformation));
}
} // namespace

BottomPanel::BottomPanel(DesktopSession& session)
    : OnDemandWindow(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      session_(session)
{
    setObjectName(QStringLiteral("BottomPanel"));
    setWindowTitle(QStringLiteral("Brambleden"));
    setAccessibleName(QStringLiteral("Bottom panel"));
    placeOnScreen();
    followScreens(this, [this] {
        placeOnScreen();
        redrawDesktop();
    });
}

void BottomPanel::placeOnScreen()
{
    // Across the primary screen's foot, its strip reserved there.
    const QRect screen = desktopScreen();
    setGeometry(screen.x(), screen.y() + screen.height() - kHeight, screen.width(), kHeight);
    // winId() creates the native window if there is none yet, so the panel can be marked from the
    // constructor, before it is first shown.
    session_.host().effects->markAsPanel(winId(), platform::ScreenEdge::Bottom);
    if (!desktopButtons_.empty())
        placeDesktopButtons();
}

int BottomPanel::firstDesktopButtonLeft() const
{
    // At their design places where the panel is wide enough, else at its right end.
    return std::min(kFirstDesktopButtonLeft, width() - kDesktopButtonsWidth);
}

void BottomPanel::placeDesktopButtons()
{
    // One shift moves the whole row, which keeps the buttons' order and spacing: on a panel 1024
    // wide it is 920 - 1177 = -257, and Desktop 4 goes from 1255 to 998. On a wide panel it is 0.
    const int shift = firstDesktopButtonLeft() - kFirstDesktopButtonLeft;
    for (const DesktopButtonRow& row : kDesktopButtons)
        desktopButtons_.at(row.desktop)->move(row.left + shift, 0);
    // The taskbar's room ends where the desktop buttons begin, so its slots are worked out anew
    // after every move of these.
    layOutTaskbar();
}

void BottomPanel::redrawDesktop()
{
    // The shown desktop's picture stretched anew to the screens; a picture gone
    // since it was shown leaves the old one.
    try {
        showDesktop(shownDesktop_);
    } catch (const EError&) {
    }
}

void BottomPanel::buildOwnContents()
{

    // Drawn whole inside the panel's height, keeping its proportions.
    minimizeAll_ = new Picture(this, Picture::Fit::KeepProportions);
    minimizeAll_->setPicture(artPixmap(art::kPanelMinimizeAll));
    minimizeAll_->setGeometry(kMinimizeAllPlace);
    minimizeAll_->makeControl({.name = QStringLiteral("Minimize all")});
    bindEvent(minimizeAll_, &EventLabel::clicked, this, &BottomPanel::minimizeAll);

    for (const WindowRow& row : windowCatalog()) {
        const TaskbarEntry& entry = row.taskbar;
        // A window without a caption gets no button: taskbarButton() returns null for it, and it
        // must not be put on the taskbar list, since layOutTaskbar() looks up each listed window
        // with at(), which throws for a missing one.
        if (!entry.caption)
            continue;
        auto* button = new TaskbarButton(QString::fromUtf8(entry.caption), QString::fromLatin1(entry.glyph), this);
        button->setAccessibleName(taskbarButtonName(row));
        // The top and the full width set here last: layOutTaskbar() changes only the left edge and
        // the width left visible.
        button->setGeometry(0, entry.top, entry.width, kButtonHeight);
        button->hide();
        // The handler keeps a copy of the id, as the loop's `row` is out of reach by the time of a
        // click.
        bindEvent(button, &QPushButton::clicked, this, [this, id = row.id] { restore(id); });
        buttons_[row.id] = button;
    }

    for (const DesktopButtonRow& row : kDesktopButtons) {
        auto* button = new EventLabel(this);
        button->setBackgroundColor(theme::btnShadow());
        button->setGeometry(row.left, 0, kDesktopButtonWidth, kHeight);
        button->setFrameStyle(QFrame::Panel | QFrame::Raised); // four buttons, not one block
        // Checked while its desktop is the one shown.
        button->makeControl({.role = ControlRole::CheckButton, .name = QStringLiteral("Desktop %1").arg(row.desktop)});
        button->setChecked(row.desktop == shownDesktop_);
        bindEvent(button, &EventLabel::clicked, this, [this, k = row.desktop] { showDesktop(k); });
        desktopButtons_[row.desktop] = button;
    }
    // Runs once both maps are filled, because it reads every desktop button and then lays out the
    // taskbar. That also brings in windows listed before the panel had any contents, for which no
    // changed signal will come again.
    placeDesktopButtons();

    connect(&session_.taskbar(), &Taskbar::changed, this, &BottomPanel::layOutTaskbar);
}

TaskbarButton* BottomPanel::taskbarButton(WindowId window) const
{
    buildContents();
    const auto it = buttons_.find(window);
    return it == buttons_.end() ? nullptr : it->second;
}

EventLabel* BottomPanel::desktopButton(int desktop) const
{
    buildContents();
    // at() throws for a number other than 1 to 4.
    return desktopButtons_.at(desktop);
}

TaskbarButton* BottomPanel::otherWindowButton(platform::WindowHandle window) const
{
    buildContents();
    const auto it = otherButtons_.find(window);
    return it == otherButtons_.end() ? nullptr : it->second.button;
}

int BottomPanel::slotSpacing() const
{
    // The slots narrow when the buttons would reach the desktop buttons, the
    // desktop's own keeping room for the narrowest buttons of other programs.
    const auto own = static_cast<int>(session_.taskbar().windows().size());
    const auto others = static_cast<int>(session_.taskbar().otherWindows().size());
    // With 16 windows of the desktop's own, 3 of other programs and the desktop buttons at 1177,
    // the room is 1177 - 40 - 3 * 24 = 1065 and a slot is 1065 / 16 = 66 wide. With 4 windows and
    // no others 1137 / 4 = 284 is cut to 75. No slot is narrower than the glyph, and an empty list
    // skips the division.
    const int room = firstDesktopButtonLeft() - kFirstSlotLeft - others * kNarrowestOtherButton;
    return own == 0 ? kSlotSpacing : std::clamp(room / own, TaskbarButton::kGlyphSize, kSlotSpacing);
}

void BottomPanel::layOutTaskbar()
{
    const std::vector<WindowId>& listed = session_.taskbar().windows();
    const bool othersFollow = !session_.taskbar().otherWindows().empty();
    const int spacing = slotSpacing();
    // Buttons of windows that have left the list are hidden, not deleted; they are used again when
    // the window is next listed.
    for (const auto& [id, button] : buttons_)
        if (session_.taskbar().slotOf(id) < 0)
            button->hide();
    for (std::size_t slot = 0; slot < listed.size(); ++slot) {
        TaskbarButton* button = buttons_.at(listed[slot]);
        const int left = kFirstSlotLeft + spacing * static_cast<int>(slot);
        button->move(left, button->y());
        // A wide button ends where its right neighbour begins, the last one at the
        // desktop buttons.
        const bool followed = slot + 1 < listed.size() || othersFollow;
        button->setVisibleWidth(followed ? spacing : std::min(button->width(), firstDesktopButtonLeft() - left));
        button->raise();
        button->show();
    }
    layOutOtherWindows(kFirstSlotLeft + spacing * static_cast<int>(listed.size()));
}

void BottomPanel::layOutOtherWindows(int left)
{
    const std::vector<platform::OtherWindow>& others = session_.taskbar().otherWindows();
    // The buttons of windows that are gone go first. erase() returns the next entry, so the walk
    // goes on without touching the one removed. This comes before the early return below, or the
    // last window to close would leave its button behind.
    for (auto it = otherButtons_.begin(); it != otherButtons_.end();) {
        if (session_.taskbar().otherWindow(it->first)) {
            ++it;
            continue;
        }
        delete it->second.button;
        it = otherButtons_.erase(it);
    }
    if (others.empty())
        return;
    const int room = firstDesktopButtonLeft() - left;
    // The others share what the desktop's own buttons left over. Four of those at 75 make `left`
    // 340, and 12 other windows then get (1177 - 340) / 12 = 69 pixels each; the limits are 24 and
    // 75.
    const int width = std::clamp(room / static_cast<int>(others.size()), kNarrowestOtherButton, kSlotSpacing);
    for (const platform::OtherWindow& window : others) {
        // A window keeps its button from one layout to the next. `shown` holds what the button was
        // last given, so that text and icon are set again only when they differ; an icon that has
        // become empty gives a null glyph, and the button falls back on its compiled-in picture.
        auto [it, made] = otherButtons_.try_emplace(window.id);
        OtherButton& other = it->second;
        const QString title = QString::fromStdString(window.title);
        if (made) {
            other.button = new TaskbarButton(title, QString::fromLatin1(art::kTaskbarWindows), this);
            bindEvent(other.button, &QPushButton::clicked, this, [this, id = window.id] { switchOtherWindow(id); });
        } else if (other.shown.title != window.title) {
            other.button->setText(title);
            other.button->setToolTip(title);
        }
        if (made || other.shown.icon != window.icon)
            other.button->setGlyph(glyphOf(window));
        other.button->setActive(window.active && !window.minimized);
        other.shown = window;
        other.button->setGeometry(left, 0, width, kButtonHeight);
        other.button->show();
        left += width;
    }
}

void BottomPanel::switchOtherWindow(platform::WindowHandle window)
{
    // The window is looked up again by its handle, because it may have closed since the button was
    // made.
    const platform::OtherWindow* listed = session_.taskbar().otherWindow(window);
    if (!listed)
        return;
    platform::OtherWindows& host = *session_.host().otherWindows;
    if (listed->active && !listed->minimized)
        host.minimize(window);
    else
        host.activate(window);
}

void BottomPanel::restore(WindowId window)
{
    FramedWindow& shown = session_.windows().window(window);
    if (shown.row().taskbar.restore == Showing::WithFade)
        shown.showFaded();
    else
        shown.show();
    // Off the list, the window has no slot any more, and the next layOutTaskbar() hides its
    // button.
    session_.taskbar().remove(window);
}

void BottomPanel::minimizeAll()
{
    for (WindowId id : minimizeAllOrder()) {
        FramedWindow& window = session_.windows().window(id);
        // Only windows on show are listed; one that is hidden already is either on the taskbar or
        // was never opened, and must not gain a button here.
        if (!window.isVisible())
            continue;
        window.hide();
        session_.taskbar().add(id);
    }
}

void BottomPanel::showDesktop(int desktop)
{
    const QString picture = session_.wallpapers().picture(desktop);
    // Loaded once for the three icons; a picture that cannot be loaded stops here,
    // before anything has changed.
    const QPixmap background = loadDesktopBackground(session_.pictures(), picture);
    // Set before the buttons are touched: while the contents are not built the loop below has
    // nothing to check, and buildOwnContents() later checks the right button from this value.
    shownDesktop_ = desktop;
    for (const auto& [k, button] : desktopButtons_)
        button->setChecked(k == desktop);
    emit desktopBackgroundChanged(background);
    session_.host().desktop->setWallpaper(hostPath(picture).toStdString(), platform::WallpaperScope::Session);
}

std::vector<QWidget*> BottomPanel::keyStops() const
{
    buildContents();
    std::vector<QWidget*> stops;
    // Visibility is asked relative to the panel, so the stops are the same while the panel itself
    // is hidden. The children's own order is no guide, as raise() changes it with each layout.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(this) && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus))
            stops.push_back(child);
    // Left to right as they stand, whatever order they were made in.
    std::ranges::stable_sort(stops, {}, [](const QWidget* w) { return w->x(); });
    return stops;
}

void BottomPanel::takeKeys()
{
    const std::vector<QWidget*> stops = keyStops();
    if (stops.empty())
        return;
    QWidget* focus = focusWidget();
    // The panel's focus widget may be null, or may have been hidden since it had the focus; the
    // first stop takes its place.
    if (std::ranges::find(stops, focus) == stops.end())
        focus = stops.front();
    // In a window that is not active, setFocus() only notes which child is to have the focus;
    // activateWindow() then brings the keys to it.
    focus->setFocus(Qt::OtherFocusReason);
    activateWindow();
}

void BottomPanel::letGoOfKeys()
{
    if (QWidget* focus = focusWidget())
        focus->clearFocus();
}

bool BottomPanel::focusNextPrevChild(bool next)
{
    // Round the buttons as they stand, the first after the last.
    const std::vector<QWidget*> stops = keyStops();
    if (stops.empty())
        return false;
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    const std::ptrdiff_t at = std::ranges::find(stops, focusWidget()) - stops.begin();
    // With no stop focused, Tab begins at the first and Shift+Tab at the last. Otherwise a step
    // back is written as count - 1 forward, so the remainder never turns negative: from 0 of 5 it
    // is (0 + 4) % 5 = 4.
    const std::ptrdiff_t to = at == count ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    stops[static_cast<std::size_t>(to)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void BottomPanel::keyPressEvent(QKeyEvent* event)
{
    // Arrow keys can carry the keypad modifier, which must not make them count as a key
    // combination.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool arrow = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
    if (plain && arrow) {
        focusNextPrevChild(event->key() == Qt::Key_Right);
    } else if (plain && event->key() == Qt::Key_Escape) {
        letGoOfKeys();
        emit keysGivenBack();
    } else {
        OnDemandWindow::keyPressEvent(event);
    }
}
