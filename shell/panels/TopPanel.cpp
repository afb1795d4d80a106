/*
 * Runs the strip across the top of the primary screen: three menu titles, a clock and a widget
 * beside it. The pointer opens menus through openMenu(), which shows one and hides the others,
 * while the keys go through openMenuByKeyboard() and come back by menuOpenedByKeyboard() and
 * menuLeftByKeyboard(). Both ways record the title in keyTitle_, from which the arrow keys go on.
 * The titles' order in kTitles is also the order in which neighbour() walks round them.
 */
#include "TopPanel.h"

#include "base/core/Screen.h"
#include "base/session/DesktopSession.h"
#include "base/widgets/EventLabel.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Picture.h"
#include "base/widgets/ArtPictures.h"
#include "data/artwork/ArtPaths.h"
#include "platform/Host.h"
#include "shell/menus/MenuWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QTime>
#include <QTimer>

namespace {
constexpr int kHeight = screens::kPanelHeight;
constexpr int kClockWidth = 67;
constexpr int kTickMs = 1000;
// The titles' leading blanks and fixed widths are made for a small font.
constexpr int kFontPixels = 11;
constexpr QRect kIconPlace{5, 1, 32, 21};

struct TitleRow {
    MenuId menu;
    const char* caption; // the leading blanks keep the text clear of the icon
    int left;
    int width;
};
constexpr TitleRow kTitles[] = {
    {.menu = MenuId::Applications, .caption = "         Applications", .left = 0, .width = 105},
    {.menu = MenuId::Places, .caption = "   Places", .left = 105, .width = 50},
    {.menu = MenuId::System, .caption = "    System", .left = 152, .width = 61},
};
} // namespace

namespace {
bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// One unquoted part of a format: each zone field with its blanks becomes one blank.
QString dropZoneFields(const QString& part)
{
    QString kept;
    qsizetype copiedFrom = 0; // the blanks of a field start after the last one dropped
    qsizetype i = 0;
    while (i < part.size()) {
        qsizetype end = i;
        while (end < part.size() && part[end] == QLatin1Char('t'))
            ++end;
        // A run of t is a zone field only when it stands alone; one that touches a letter, digit
        // or underscore is copied as it is.
        const bool field =
            end > i && (i == 0 || !isWordCharacter(part[i - 1])) && (end == part.size() || !isWordCharacter(part[end]));
        if (!field) {
            kept += part[i++];
            continue;
        }
        // In "h:mm t AP" the blank before the t is chopped from what was kept and the blank after
        // it is skipped; the single blank added below then gives "h:mm AP".
        qsizetype start = i;
        // The limit matters for two fields in a row: in "a t   t" the three blanks between them
        // were never copied, and chopping three characters for them would take the "a" as well.
        while (start > copiedFrom && part[start - 1].isSpace())
            --start;
        kept.chop(i - start);
        while (end < part.size() && part[end].isSpace())
            ++end;
        kept += QLatin1Char(' ');
        i = copiedFrom = end;
    }
    return kept;
}
} // namespace

QString withoutTimeZone(const QString& timeFormat)
{
    // Quoted text stays as it is: the parts at even places lie outside quotes.
    QStringList parts = timeFormat.split(QLatin1Char('\''));
    // "HH 't' mm t" splits into "HH ", "t" and " mm t"; only the last t goes, and the quoted one
    // stays. A doubled quote yields an empty part, which does no harm.
    for (qsizetype i = 0; i < parts.size(); i += 2)
        parts[i] = dropZoneFields(parts[i]);
    return parts.join(QLatin1Char('\'')).trimmed();
}

QString clockText(const QTime& time)
{
    return QLocale::system().toString(time, withoutTimeZone(QLocale::system().timeFormat(QLocale::LongFormat)));
}

TopPanel::TopPanel(DesktopSession& session)
    : OnDemandWindow(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      session_(session)
{
    setObjectName(QStringLiteral("TopPanel"));
    setWindowTitle(QStringLiteral("Brambleden"));
    setAccessibleName(QStringLiteral("Top panel"));
    placeOnScreen();
    followScreens(this, [this] { placeOnScreen(); });
    QFont small = font();
    small.setPixelSize(kFontPixels);
    setFont(small);
}

void TopPanel::placeOnScreen()
{
    // Across the top of the primary screen, its strip reserved there.
    const QRect screen = desktopScreen();
    setGeometry(screen.x(), screen.y(), screen.width(), kHeight);
    // The constructor places the panel before its contents are built, so the clock and the strip
    // beside it may not be there yet.
    if (clock_)
        clock_->move(width() - kClockWidth, 0);
    if (besideClock_)
        besideClock_->move(width() - kClockWidth - besideClock_->width(), 0);
    session_.host().effects->markAsPanel(winId(), platform::ScreenEdge::Top);
}

void TopPanel::buildOwnContents()
{
    icon_ = new Picture(this, Picture::Fit::KeepProportions);
    icon_->setPicture(artPixmap(art::kProgramIcon));
    icon_->setGeometry(kIconPlace);

    for (const TitleRow& row : kTitles) {
        auto* label = new EventLabel(this);
        label->setText(QString::fromUtf8(row.caption));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setGeometry(row.left, 0, row.width, kHeight);
        label->setHighlighted(false);
        // Assistive tools open the menu as the keys do, with the focus in it.
        label->makeControl({.role = ControlRole::MenuItem,
                            .name = label->text().trimmed(),
                            .reach = Reach::ByItsOwner,
                            .press = Press::OwnAction,
                            .opensMenu = true});
        bindEvent(label, &EventLabel::activated, this, [this, menu = row.menu] { openMenuByKeyboard(menu); });
        // Clicking a title and moving the pointer onto it do the same; a click also
        // takes the keys from the window that had them, for the menu's keys.
        bindEvent(label, &EventLabel::mouseEntered, this, [this, menu = row.menu] { openMenu(menu); });
        bindEvent(label, &EventLabel::clicked, this, [this, menu = row.menu] {
            openMenu(menu);
            activateWindow();
        });
        titles_.push_back({row.menu, label});
    }
    // Has to follow the loop, because a child made later lies above the earlier ones and the title
    // would cover the icon.
    icon_->raise(); // the icon stands on the "Applications" title

    clock_ = new EventLabel(this);
    clock_->setText(QStringLiteral("Applications")); // until the first tick
    clock_->setAlignment(Qt::AlignCenter);
    clock_->setGeometry(width() - kClockWidth, 0, kClockWidth, kHeight); // at the right end

    clockTimer_ = new QTimer(this);
    clockTimer_->setInterval(kTickMs);
    bindEvent(clockTimer_, &QTimer::timeout, this, &TopPanel::tick);
    clockTimer_->start();
}

void TopPanel::addBesideClock(QWidget* strip)
{
    besideClock_ = strip;
    strip->setParent(this);
    // The strip may change its width by itself; the filter lets eventFilter() hear of it and keep
    // its right edge at the clock.
    strip->installEventFilter(this);
    strip->move(width() - kClockWidth - strip->width(), 0);
    // setParent() hides a widget, so it has to be shown again.
    strip->show();
}

bool TopPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == besideClock_ && event->type() == QEvent::Resize)
        besideClock_->move(width() - kClockWidth - besideClock_->width(), 0);
    // The event is passed on, so the strip still handles its own resizing.
    return OnDemandWindow::eventFilter(watched, event);
}

void TopPanel::tick()
{
    clock_->setText(clockText(QTime::currentTime()));
}

EventLabel* TopPanel::title(MenuId menu) const
{
    buildContents();
    for (const Title& t : titles_)
        if (t.menu == menu)
            return t.label;
    return nullptr;
}

void TopPanel::openMenu(MenuId menu)
{
    keyTitle_ = menu;
    for (const Title& t : titles_) {
        t.label->setHighlighted(t.menu == menu);
        // One call for each title both shows the wanted menu and hides the rest, so at most one of
        // the titles' menus is left open.
        session_.windows().menu(t.menu).setVisible(t.menu == menu);
    }
}

void TopPanel::openMenuByKeyboard(MenuId menu)
{
    session_.windows().menu(menu).openByKeyboard();
}

void TopPanel::menuOpenedByKeyboard(MenuId menu)
{
    // openMenuByKeyboard() leaves the other menus alone, so one that the pointer had opened is
    // closed here.
    for (int m = 0; m < kMenuCount; ++m)
        if (static_cast<MenuId>(m) != menu)
            session_.windows().menu(static_cast<MenuId>(m)).hide();
    highlightTitle(menu);
}

void TopPanel::menuLeftByKeyboard(MenuId menu, MenuExit exit)
{
    switch (exit) {
    case MenuExit::ToPanel:
        takeKeys(menu);
        break;
    case MenuExit::Previous:
        openMenuByKeyboard(neighbour(menu, -1));
        break;
    case MenuExit::Next:
        openMenuByKeyboard(neighbour(menu, 1));
        break;
    }
}

void TopPanel::takeKeys(MenuId menu)
{
    // The panel's window gets the keys, not a title; which title they act on is held in keyTitle_
    // and shown by the highlight.
    activateWindow();
    highlightTitle(menu);
}

void TopPanel::highlightTitle(MenuId menu)
{
    keyTitle_ = menu;
    for (const Title& t : titles_)
        t.label->setHighlighted(t.menu == menu);
    // The menu must have a title, as the result of title() is used without a test.
    title(menu)->announceFocus();
}

MenuId TopPanel::neighbour(MenuId menu, int steps) const
{
    const int count = static_cast<int>(titles_.size());
    int at = 0;
    // The search has no end of its own: `menu` must be one of the titles.
    while (titles_[static_cast<std::size_t>(at)].menu != menu)
        ++at;
    // The remainder of a negative number is negative in C++, so count is added before the second
    // one. One step left of the first of three titles: (-1 % 3 + 3) % 3 = 2, the last.
    return titles_[static_cast<std::size_t>(((at + steps) % count + count) % count)].menu;
}

bool TopPanel::aMenuIsOpen()
{
    for (int m = 0; m < kMenuCount; ++m)
        if (session_.windows().menu(static_cast<MenuId>(m)).isVisible())
            return true;
    return false;
}

void TopPanel::keyPressEvent(QKeyEvent* event)
{
    // Key combinations are not for the titles; the keypad flag alone does not make one.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    guard([&] {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right: {
            const MenuId next = neighbour(keyTitle_, event->key() == Qt::Key_Right ? 1 : -1);
            // A menu the pointer left open gives way to the neighbour's; else only
            // the highlight moves.
            if (aMenuIsOpen()) {
                // Tested and closed before highlightTitle(), which changes no menu: with none
                // open, the arrows move the highlight without opening any.
                closeAllMenus();
                openMenu(next);
            }
            highlightTitle(next);
            break;
        }
        case Qt::Key_Down:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            openMenuByKeyboard(keyTitle_);
            break;
        case Qt::Key_Escape:
            // The menus are closed and the highlight is gone before PanelFocus hears the signal
            // and activates the window to go back to.
            letGoOfKeys();
            emit keysGivenBack();
            break;
        default:
            QWidget::keyPressEvent(event);
        }
    });
}

void TopPanel::closeAllMenus()
{
    for (int m = 0; m < kMenuCount; ++m)
        session_.windows().menu(static_cast<MenuId>(m)).hide();
}

void TopPanel::letGoOfKeys()
{
    // keyTitle_ is left as it is, so PanelFocus::moveOn() can bring the keys back to the same
    // title later.
    closeAllMenus();
    for (const Title& t : titles_)
        t.label->setHighlighted(false);
}

void TopPanel::makeTitlePlain(MenuId menu)
{
    // Only the highlight goes; the menu's visibility and keyTitle_ stay unchanged.
    if (EventLabel* label = title(menu))
        label->setHighlighted(false);
}

void TopPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        guard([this] { closeAllMenus(); });
}

void TopPanel::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Closing this panel asks for the end of the whole session, not just of its own window.
    session_.requestEnd(DesktopSession::HostAtEnd::LeftHidden);
}
