#include "MenuWindow.h"

#include "base/core/Screen.h"

#include "base/frame/Fades.h"
#include "base/frame/FramedWindow.h"
#include "base/session/DesktopSession.h"
#include "base/widgets/EventLabel.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Picture.h"
#include "base/widgets/ArtPictures.h"
#include "InstalledMenu.h"
#include "platform/Host.h"

#include <QFontMetrics>
#include <QKeyEvent>

namespace {
constexpr int kRowHeight = 48;
constexpr int kMenuWidth = 154;
constexpr int kIconSize = 48;
constexpr int kLargestFontPixels = 12;
constexpr int kSmallestFontPixels = 7;
constexpr int kTextMargin = 2; // kept free at the caption's right end

QString captionText(const MenuEntry& entry)
{
    return QString(kCaptionIndent, QLatin1Char(' ')) + QString::fromUtf8(entry.caption);
}

// Checks the captions of all menus, not just one, so a long new caption shrinks the text
// everywhere. The leading blanks count towards the 152 pixels allowed.
bool everyCaptionFits(const QFont& font)
{
    const QFontMetrics metrics(font);
    for (int m = 0; m < kMenuCount; ++m)
        for (const MenuEntry& entry : menuTable(static_cast<MenuId>(m)).entries)
            if (metrics.horizontalAdvance(captionText(entry)) > kMenuWidth - kTextMargin)
                return false;
    return true;
}
} // namespace

// Tries 12 pixels down to 7; if even 7 is too wide, the loop ends with the font at 7.
QFont menuFont(const QFont& base)
{
    QFont font = base;
    for (int pixels = kLargestFontPixels; pixels >= kSmallestFontPixels; --pixels) {
        font.setPixelSize(pixels);
        if (everyCaptionFits(font))
            break;
    }
    return font;
}

// Above every window, the framed ones and other programs' included: on X no window
// manager takes a menu on (it would stack it under the windows it keeps above), and
// elsewhere it is a topmost window.
MenuWindow::MenuWindow(const MenuTable& table, DesktopSession& session)
    : OnDemandWindow(nullptr,
                     Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint),
      table_(table),
      session_(session)
{
    setObjectName(QString::fromLatin1(table.name));
    setAccessibleName(QString::fromUtf8(table.caption));
    setGeometry(QRect(table.place, QSize(kMenuWidth, kRowHeight * entryCount())));
}

void MenuWindow::setVisible(bool visible)
{
    if (visible) // under the panel, on whichever screen is the primary one now
        move(desktopScreen().topLeft() + table_.place);
    OnDemandWindow::setVisible(visible);
    // Windows shown since the menu was last shown stand above it until it is raised.
    if (visible)
        raise();
}

int MenuWindow::entryCount() const
{
    return static_cast<int>(table_.entries.size());
}

EventLabel* MenuWindow::caption(int entry) const
{
    buildContents();
    return rows_.at(static_cast<std::size_t>(entry)).caption;
}

std::vector<EventLabel*> MenuWindow::builtCaptions() const
{
    std::vector<EventLabel*> captions;
    for (const Row& row : rows_)
        captions.push_back(row.caption);
    return captions;
}

Picture* MenuWindow::icon(int entry) const
{
    buildContents();
    return rows_.at(static_cast<std::size_t>(entry)).icon;
}

void MenuWindow::buildOwnContents()
{
    setFont(menuFont(font()));
    for (int i = 0; i < entryCount(); ++i) {
        const MenuEntry& entry = table_.entries[static_cast<std::size_t>(i)];
        if (std::holds_alternative<InstalledPrograms>(entry.target)) {
            installed_ = new InstalledMenu(*session_.host().entries, this);
            installed_->setFont(font());
            installed_->setWindowTitle(QString::fromUtf8(entry.caption)); // what assistive tools call it
            connect(installed_, &InstalledMenu::applicationStarted, this, &MenuWindow::closeAfterChoice);
        }
        Row row;
        row.caption = new EventLabel(this);
        row.caption->setText(captionText(entry));
        row.caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        row.caption->setGeometry(0, kRowHeight * i, kMenuWidth, kRowHeight);
        row.caption->setHighlighted(false);
        row.icon = new Picture(this);
        row.icon->setPicture(artPixmap(entry.icon));
        row.icon->setGeometry(0, kRowHeight * i, kIconSize, kIconSize);
        rows_.push_back(row);
        // Assistive tools see the caption as the entry (AccessibleMenu), the icon as
        // a part of it; a press opens a submenu, where a click leaves that to the pointer.
        row.caption->makeControl({.role = ControlRole::MenuItem,
                                  .name = QString::fromUtf8(entry.caption),
                                  .reach = Reach::ByItsOwner,
                                  .press = Press::OwnAction,
                                  .opensMenu = opensMenu(i)});
        bindEvent(row.caption, &EventLabel::activated, this, [this, i] { activate(i); });

        for (EventLabel* part : {static_cast<EventLabel*>(row.caption), static_cast<EventLabel*>(row.icon)}) {
            bindEvent(part, &EventLabel::clicked, this, [this, i] { choose(i); });
            if (part == row.icon && entry.iconHover == IconHover::Still)
                continue;
            bindEvent(part, &EventLabel::mouseEntered, this, [this, i] { pointerEntered(i); });
            bindEvent(part, &EventLabel::mouseLeft, this, [this, i] { pointerLeft(i); });
        }
    }
}

void MenuWindow::pointerEntered(int entry)
{
    highlight(entry);
    // In a menu with submenus, entering an entry opens its submenu and closes the others.
    const MenuTarget& target = table_.entries[static_cast<std::size_t>(entry)].target;
    for (const MenuEntry& other : table_.entries)
        if (const MenuId* submenu = std::get_if<MenuId>(&other.target))
            session_.windows().menu(*submenu).setVisible(target == other.target);
    if (std::holds_alternative<InstalledPrograms>(target))
        showInstalled(false);
    else if (installed_)
        installed_->hide();
}

InstalledMenu* MenuWindow::installedMenu() const
{
    buildContents();
    return installed_;
}

bool MenuWindow::opensMenu(int entry) const
{
    const MenuTarget& target = table_.entries[static_cast<std::size_t>(entry)].target;
    return std::holds_alternative<MenuId>(target) || std::holds_alternative<InstalledPrograms>(target);
}

void MenuWindow::showInstalled(bool byKeyboard)
{
    const int entry = entryOpening(InstalledPrograms{});
    // Beside this menu, level with its entry, as the submenus stand.
    installed_->showAt(mapToGlobal(QPoint(width(), kRowHeight * entry)), byKeyboard);
}

void MenuWindow::pointerLeft(int entry)
{
    caption(entry)->setHighlighted(false);
    if (current_ == entry)
        current_ = -1;
}

void MenuWindow::highlight(int entry)
{
    if (current_ >= 0 && current_ != entry)
        caption(current_)->setHighlighted(false);
    current_ = entry;
    if (entry >= 0) {
        caption(entry)->setHighlighted(true);
        // In a menu not active yet the caption takes the keys once it becomes active.
        caption(entry)->setFocus();
    }
}

void MenuWindow::moveHighlight(int entry)
{
    highlight(entry);
    closeSubmenus(); // the keys open a submenu with Right or Enter only
}

void MenuWindow::step(int rows)
{
    const int count = entryCount();
    if (current_ < 0)
        moveHighlight(rows > 0 ? 0 : count - 1);
    else
        moveHighlight(((current_ + rows) % count + count) % count);
}

void MenuWindow::openByKeyboard()
{
    buildContents();
    // A fresh start: no entry stays highlighted from an earlier visit.
    for (const Row& row : rows_)
        row.caption->setHighlighted(false);
    current_ = -1;
    show();
    raise();
    activateWindow();
    moveHighlight(0); // the keys come to its caption, not a window before the menu
    if (table_.level == MenuLevel::TopPanel)
        emit openedByKeyboard(table_.id);
}

void MenuWindow::activate(int entry)
{
    const MenuTarget& target = table_.entries[static_cast<std::size_t>(entry)].target;
    if (const MenuId* submenu = std::get_if<MenuId>(&target)) {
        openSubmenu(*submenu);
    } else if (std::holds_alternative<InstalledPrograms>(target)) {
        highlight(entry);
        closeSubmenus();
        showInstalled(true);
    } else {
        choose(entry);
    }
}

void MenuWindow::openSubmenu(MenuId submenu)
{
    highlight(entryOpening(submenu));
    closeSubmenus();
    session_.windows().menu(submenu).openByKeyboard();
}

void MenuWindow::closeSubmenus()
{
    for (const MenuEntry& entry : table_.entries)
        if (const MenuId* submenu = std::get_if<MenuId>(&entry.target))
            session_.windows().menu(*submenu).hide();
    if (installed_)
        installed_->hide();
}

void MenuWindow::backToParent()
{
    highlight(-1);
    hide();
    MenuWindow& parent = session_.windows().menu(table_.title);
    parent.activateWindow();
    parent.moveHighlight(parent.entryOpening(table_.id));
}

void MenuWindow::leaveMenus(MenuExit exit)
{
    highlight(-1);
    closeSubmenus();
    hide();
    if (table_.level == MenuLevel::Submenu) {
        MenuWindow& parent = session_.windows().menu(table_.title);
        parent.highlight(-1);
        parent.hide();
    }
    emit leftByKeyboard(table_.title, exit);
}

int MenuWindow::entryOpening(MenuTarget submenu) const
{
    for (std::size_t i = 0; i < table_.entries.size(); ++i)
        if (table_.entries[i].target == submenu)
            return static_cast<int>(i);
    return -1;
}

void MenuWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const bool submenu = table_.level == MenuLevel::Submenu;
    const auto opensSubmenu = [this] { return current_ >= 0 && opensMenu(current_); };
    guard([&] {
        switch (event->key()) {
        case Qt::Key_Up:
            step(-1);
            break;
        case Qt::Key_Down:
            step(1);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (current_ >= 0)
                activate(current_);
            break;
        case Qt::Key_Right:
            if (opensSubmenu())
                activate(current_);
            else
                leaveMenus(MenuExit::Next);
            break;
        case Qt::Key_Left:
            submenu ? backToParent() : leaveMenus(MenuExit::Previous);
            break;
        case Qt::Key_Escape:
            submenu ? backToParent() : leaveMenus(MenuExit::ToPanel);
            break;
        default:
            QWidget::keyPressEvent(event);
        }
    });
}

void MenuWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // What stays highlighted stays drawn so; the pointer and the keys start afresh.
    current_ = -1;
}

void MenuWindow::choose(int entry)
{
    const MenuEntry& chosen = table_.entries[static_cast<std::size_t>(entry)];
    if (opensMenu(entry))
        return; // a submenu opens under the pointer; a click does nothing

    caption(entry)->setHighlighted(true);
    closeAfterChoice();

    if (const auto* office = std::get_if<platform::OfficeProgram>(&chosen.target))
        session_.host().shell->startOffice(*office);
    else
        openWindow(chosen, std::get<WindowId>(chosen.target));
}

void MenuWindow::closeAfterChoice()
{
    if (installed_)
        installed_->hide();
    hide();
    if (table_.level == MenuLevel::Submenu)
        session_.windows().menu(MenuId::Applications).hide();
    emit entryChosen(table_.title);
}

void MenuWindow::openWindow(const MenuEntry& entry, WindowId id)
{
    FramedWindow& window = session_.windows().window(id);
    // The cascade runs over the primary screen; the window stays wholly on its screen.
    if (entry.shownAt != ShownAt::OwnPlace)
        window.move(desktopScreen().topLeft() + session_.cascade().next(entry.shownAt == ShownAt::Cascade));
    window.keepOnScreen();
    if (entry.shows == Showing::WithFade)
        window.showFaded();
    else
        window.show();
}
