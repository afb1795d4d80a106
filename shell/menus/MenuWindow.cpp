/*
 * Builds a menu from its table and turns pointer events on its rows into highlights, open submenus
 * and started windows or programs. Each row is a full-width caption with an icon on top, and both
 * report to the same handlers by row index. Entering a row shows or hides submenus; choose closes
 * the menus, announces the title and then opens the target. Other menus and windows are reached
 * through the session's window directory.
 */
#include "MenuWindow.h"

#include "base/frame/Fades.h"
#include "base/frame/FramedWindow.h"
#include "base/frame/WindowDirectory.h"
#include "base/session/DesktopSession.h"
#include "base/widgets/EventLabel.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Picture.h"
#include "platform/Host.h"

#include <QFontMetrics>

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

MenuWindow::MenuWindow(const MenuTable& table, DesktopSession& session)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      table_(table),
      session_(session)
{
    setObjectName(QString::fromLatin1(table.name));
    const int count = static_cast<int>(table.entries.size());
    setGeometry(QRect(table.place, QSize(kMenuWidth, kRowHeight * count)));
    setFont(menuFont(font()));

    for (int i = 0; i < count; ++i) {
        const MenuEntry& entry = table.entries[static_cast<std::size_t>(i)];
        Row row;
        row.caption = new EventLabel(this);
        row.caption->setText(captionText(entry));
        row.caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        row.caption->setGeometry(0, kRowHeight * i, kMenuWidth, kRowHeight);
        row.caption->setHighlighted(false);
        // Created after the caption, so it lies above it and receives the pointer over the first
        // 48 pixels.
        row.icon = new Picture(this);
        row.icon->setPicture(artPixmap(entry.icon));
        row.icon->setGeometry(0, kRowHeight * i, kIconSize, kIconSize);
        rows_.push_back(row);

        for (EventLabel* part : {static_cast<EventLabel*>(row.caption), static_cast<EventLabel*>(row.icon)}) {
            // Captures the index, not the row, because rows_ may move its elements while it grows.
            bindEvent(part, &EventLabel::clicked, this, [this, i] { choose(i); });
            // Such an icon still takes clicks, but entering it changes neither the highlight nor
            // the open submenus.
            if (part == row.icon && entry.iconHover == IconHover::Still)
                continue;
            bindEvent(part, &EventLabel::mouseEntered, this, [this, i] { pointerEntered(i); });
            bindEvent(part, &EventLabel::mouseLeft, this, [this, i] { pointerLeft(i); });
        }
    }
}

void MenuWindow::pointerEntered(int entry)
{
    caption(entry)->setHighlighted(true);
    // In a menu with submenus, entering an entry opens its submenu and closes the others.
    const MenuTarget& target = table_.entries[static_cast<std::size_t>(entry)].target;
    // Entering an entry that is no submenu, such as "Internet", matches none of them and so hides
    // them all.
    for (const MenuEntry& other : table_.entries)
        if (const MenuId* submenu = std::get_if<MenuId>(&other.target))
            windows(session_).menu(*submenu).setVisible(target == other.target);
}

// Leaves an open submenu alone, so the pointer can travel into it.
void MenuWindow::pointerLeft(int entry)
{
    caption(entry)->setHighlighted(false);
}

void MenuWindow::choose(int entry)
{
    const MenuEntry& chosen = table_.entries[static_cast<std::size_t>(entry)];
    if (std::holds_alternative<MenuId>(chosen.target))
        return; // a submenu opens under the pointer; a click does nothing

    caption(entry)->setHighlighted(true);
    hide();
    if (table_.level == MenuLevel::Submenu)
        windows(session_).menu(MenuId::Applications).hide();
    // Sent after the menus are hidden and before the target opens.
    emit entryChosen(table_.title);

    // Submenus have returned above, so what is not an office program must be a WindowId; a fourth
    // target type would make std::get throw here.
    if (const auto* office = std::get_if<platform::OfficeProgram>(&chosen.target))
        session_.host().shell->startOffice(*office);
    else
        openWindow(chosen, std::get<WindowId>(chosen.target));
}

void MenuWindow::openWindow(const MenuEntry& entry, WindowId id)
{
    FramedWindow& window = windows(session_).window(id);
    // Moved before it is shown, so the window does not appear at its old place first.
    if (entry.shownAt != ShownAt::OwnPlace)
        window.move(session_.cascade().next(entry.shownAt == ShownAt::Cascade));
    if (entry.shows == Showing::WithFade)
        window.showFaded();
    else
        window.show();
}
