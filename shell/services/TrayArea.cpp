/*
 * Shows a row of equally wide cells: a button for each item of the host, and bare native widgets
 * that callers reserve by key. An item's signals drive its button through present, and clicks and
 * wheel turns go back to the item as calls. A menu is asked for first and comes later, through
 * menuReady or menuMissing. Whatever changes the number of visible cells must end in
 * resizeToButtons, as the area's width is fixed from that count.
 */
#include "TrayArea.h"

#include "TrayHost.h"
#include "TrayItem.h"
#include "base/widgets/EventLabel.h"
#include "base/widgets/Theme.h"

#include <QDirIterator>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QWheelEvent>

namespace {
constexpr int kMenuFontPixels = 12;
const QStringList kIconFileKinds = {QStringLiteral("*.png"), QStringLiteral("*.svg"), QStringLiteral("*.xpm")};

// An icon in an item's own icon folder, at any depth.
QString iconBelow(const QString& folder, const QString& name)
{
    QStringList patterns;
    // Dropping the "*" of "*.png" leaves the ending, so the name "mail" looks for "mail.png".
    for (const QString& kind : kIconFileKinds)
        patterns.append(name + kind.mid(1));
    QDirIterator it(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    // The first match is taken, whatever its size; an empty string means none was found.
    return it.hasNext() ? it.next() : QString();
}

// Adds the children of an entry to a menu, not the entry itself, and calls itself for each
// submenu.
void fill(QMenu& menu, const ItemMenuEntry& parent, TrayItem* item)
{
    for (const ItemMenuEntry& entry : parent.children) {
        // Skipping a hidden entry hides everything below it as well.
        if (!entry.visible)
            continue;
        if (entry.separator) {
            menu.addSeparator();
            continue;
        }
        QIcon icon = QIcon::fromTheme(entry.iconName);
        // Picture data sent with the entry takes the place of the themed icon.
        if (!entry.iconPng.isEmpty()) {
            QPixmap png;
            png.loadFromData(entry.iconPng, "PNG");
            icon = QIcon(png);
        }
        // An entry with children only opens its submenu; its own id is never sent to the item.
        if (!entry.children.empty()) {
            QMenu* submenu = menu.addMenu(icon, entry.label);
            submenu->setEnabled(entry.enabled);
            fill(*submenu, entry, item);
            continue;
        }
        QAction* action = menu.addAction(icon, entry.label);
        action->setEnabled(entry.enabled);
        action->setCheckable(entry.toggle != ItemMenuEntry::Toggle::None);
        action->setChecked(entry.checked);
        // The id is copied, since the entries may be gone when the user chooses. With the item as
        // context, the connection ends if the item is deleted while the menu is open.
        QObject::connect(action, &QAction::triggered, item, [item, id = entry.id] { item->chooseMenuEntry(id); });
    }
}

// Hears the wheel over a button.
class WheelFilter : public QObject {
public:
    WheelFilter(TrayItem* item, QObject* parent) : QObject(parent), item_(item) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return QObject::eventFilter(watched, event);
        const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
        // One event scrolls one way only: the horizontal part counts just when there is no
        // vertical one.
        if (delta.y() != 0)
            item_->scroll(delta.y(), Qt::Vertical);
        else if (delta.x() != 0)
            item_->scroll(delta.x(), Qt::Horizontal);
        // The wheel event is used up here, even with no movement in it, so neither the button nor
        // its parents see it.
        return true;
    }

private:
    TrayItem* item_;
};
} // namespace

QPixmap trayItemPixmap(const QString& iconName, const std::vector<ItemPixmap>& pixmaps, const QString& iconThemePath,
                       int side)
{
    // Pixmaps sent by the item come before its icon name. They are scaled up as well as down: for
    // a side of 22, one of 44 by 22 becomes 22 by 11.
    const QImage image = bestItemImage(pixmaps, side);
    if (!image.isNull())
        return QPixmap::fromImage(image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    if (iconName.isEmpty())
        return {};
    QIcon icon;
    if (iconName.startsWith(QLatin1Char('/')))
        icon = QIcon(iconName);
    else
        icon = QIcon::fromTheme(iconName);
    // The item's own folder is searched only when the theme has no such icon, which spares a walk
    // through its subfolders.
    if (icon.isNull() && !iconThemePath.isEmpty()) {
        const QString file = iconBelow(iconThemePath, iconName);
        if (!file.isEmpty())
            icon = QIcon(file);
    }
    return icon.pixmap(side, side);
}

TrayArea::TrayArea(TrayHost& host, QWidget* parent, int height) : QWidget(parent), height_(height)
{
    setObjectName(QStringLiteral("Tray"));
    setAccessibleName(QStringLiteral("Tray"));
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(0);
    // Items arrive by this signal alone, so the area must exist before the host announces them.
    connect(&host, &TrayHost::itemAdded, this, &TrayArea::add);
    connect(&host, &TrayHost::itemRemoved, this, &TrayArea::remove);
    resizeToButtons();
}

TrayArea::~TrayArea() = default;

EventLabel* TrayArea::button(const TrayItem* item) const
{
    const auto it = buttons_.find(item);
    return it == buttons_.end() ? nullptr : it->second;
}

void TrayArea::add(TrayItem* item)
{
    auto* button = new EventLabel(this);
    button->setFixedSize(kButtonWidth, height_);
    button->setAlignment(Qt::AlignCenter);
    button->makeControl({.role = ControlRole::Button, .name = QString(), .reach = Reach::ByItsOwner});
    button->hide(); // until its properties came
    // The button owns the filter, so both go together when the item is removed.
    button->installEventFilter(new WheelFilter(item, button));
    connect(button, &EventLabel::activated, item, [this, item] { item->activate(below(item)); });
    connect(button, &EventLabel::mouseUp, this, [this, item, button](Qt::MouseButton pressedButton, int x, int y) {
        // A release outside the button cancels the click.
        if (button->rect().contains(x, y))
            pressed(item, pressedButton);
    });
    connect(item, &TrayItem::changed, this, [this, item] { present(item); });
    connect(item, &TrayItem::menuReady, this, [this, item](const ItemMenuEntry& root) { showMenu(item, root); });
    connect(item, &TrayItem::menuMissing, item, [this, item] { item->contextMenu(below(item)); });
    row_->addWidget(button);
    buttons_.emplace(item, button);
    // An item whose properties are already there may send no change soon, so it is presented at
    // once. The button must be in the map by now, because present looks it up and uses it without
    // a null test.
    if (item->known())
        present(item);
}

void TrayArea::remove(TrayItem* item)
{
    const auto it = buttons_.find(item);
    if (it == buttons_.end())
        return;
    // Deleting the button also takes it out of the row and ends its connections.
    delete it->second;
    buttons_.erase(it);
    resizeToButtons();
}

void TrayArea::present(TrayItem* item)
{
    EventLabel* button = this->button(item);
    const ItemState& state = item->state();
    // The attention picture is used only when the item supplies one; otherwise the ordinary
    // picture stays and the highlight colour alone shows the state.
    const bool attention =
        state.needsAttention() && (!state.attentionIconName.isEmpty() || !state.attentionPixmaps.empty());
    const QPixmap picture =
        attention ? trayItemPixmap(state.attentionIconName, state.attentionPixmaps, state.iconThemePath, kIconSide)
                  : trayItemPixmap(state.iconName, state.iconPixmaps, state.iconThemePath, kIconSide);
    button->setPixmap(picture);
    button->setBackgroundColor(state.needsAttention() ? theme::menuHighlight() : QColor());
    button->setToolTip(state.toolTipText());
    button->setAccessibleName(state.name());
    button->setVisible(state.shown());
    // The state may have shown or hidden the button, which changes the count of cells.
    resizeToButtons();
}

QPoint TrayArea::below(const TrayItem* item) const
{
    const EventLabel* button = this->button(item);
    // The bottom left corner of the button in screen coordinates, or that of the whole area when
    // the item has no button.
    return button ? button->mapToGlobal(QPoint(0, button->height())) : mapToGlobal(QPoint(0, height()));
}

void TrayArea::pressed(TrayItem* item, Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        // An item that is nothing but a menu opens it on a left click too, as it has no action of
        // its own to activate.
        if (item->state().itemIsMenu)
            item->requestMenu();
        else
            item->activate(below(item));
        break;
    case Qt::MiddleButton:
        item->secondaryActivate(below(item));
        break;
    case Qt::RightButton:
        item->requestMenu();
        break;
    default:
        break;
    }
}

void TrayArea::showMenu(TrayItem* item, const ItemMenuEntry& root)
{
    // At most one menu exists at a time; a new one replaces the last, even if that is still open.
    delete menu_;
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("TrayMenu"));
    QFont small = menu_->font();
    small.setPixelSize(kMenuFontPixels);
    menu_->setFont(small);
    fill(*menu_, root, item);
    // With no entries, or only hidden ones, there is nothing to pop up, so the item is asked to
    // show a menu itself.
    if (menu_->isEmpty()) {
        item->contextMenu(below(item));
        return;
    }
    menu_->popup(below(item));
}

QWidget* TrayArea::addPlace(quintptr key)
{
    auto* place = new QWidget(this);
    place->setObjectName(QStringLiteral("TrayPlace"));
    // A native window of its own gives the place a window id, which a plain child widget would not
    // have.
    place->setAttribute(Qt::WA_NativeWindow);
    place->setFixedSize(kButtonWidth, height_);
    row_->addWidget(place);
    places_.emplace(key, place);
    place->show();
    resizeToButtons();
    return place;
}

void TrayArea::removePlace(quintptr key)
{
    const auto it = places_.find(key);
    if (it == places_.end())
        return;
    delete it->second;
    places_.erase(it);
    resizeToButtons();
}

void TrayArea::resizeToButtons()
{
    int shown = static_cast<int>(places_.size());
    // isVisibleTo asks whether a button would show if the area did, so the count is right even
    // while the area itself is hidden. Two places and three buttons, one of them hidden, make four
    // cells.
    for (const auto& [item, button] : buttons_)
        shown += button->isVisibleTo(this) ? 1 : 0;
    setFixedSize(shown * kButtonWidth, height_);
}
