#include "TriaWindow.h"

#include "base/frame/FrameLayout.h"
#include "base/session/DesktopSession.h"
#include "base/widgets/Announcement.h"
#include "base/widgets/EventLabel.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Panel.h"
#include "games/CellNames.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
constexpr int kCellSide = 50;
constexpr int kCellLefts[] = {112, 162, 212};
constexpr int kCellTops[] = {96, 146, 196};
constexpr int kCellFontPixels = 21;

constexpr int kLabelsLeft = 278;
constexpr int kResultTop = 80;
constexpr int kScoreTitleTop = 112;
constexpr int kHumanScoreTop = 136;
constexpr int kComputerScoreTop = 160;

constexpr QRect kFileTitle{0, 0, 50, frame::kStripHeight}; // in the toolbar strip
constexpr QRect kDropDown{3, 48, 93, 46};
constexpr QRect kNewGameEntry{0, 0, 93, 23}; // in the drop-down
constexpr QRect kCloseEntry{0, 24, 93, 23};
} // namespace

TriaWindow::TriaWindow(DesktopSession& session)
    : FramedWindow(WindowId::Tria, session),
      game_([&s = this->session()](int n) { return s.random().below(n); })
{
    // The background closes the drop-down when the pointer crosses it.
    setMouseTracking(true);
}

void TriaWindow::buildOwnContents()
{
    QFont cellFont = font();
    cellFont.setPixelSize(kCellFontPixels);
    cellFont.setBold(true);
    for (int i = 0; i < TriaGame::kCells; ++i) {
        auto* button = new TriaCell(i / 3, i % 3, this);
        button->setFont(cellFont);
        button->setGeometry(kCellLefts[i % 3], kCellTops[i / 3], kCellSide, kCellSide);
        bindEvent(button, &QPushButton::clicked, this, [this, i] { play(i); });
        cells_[static_cast<std::size_t>(i)] = button;
    }
    // In the opened window Enter and Space press a cell, not a title-bar button.
    cells_.front()->setFocus();

    const auto label = [](QWidget* parent, int left, int top) {
        auto* l = new EventLabel(parent);
        l->move(left, top);
        return l;
    };
    result_ = label(this, kLabelsLeft, kResultTop);
    auto* scoreTitle = label(this, kLabelsLeft, kScoreTitleTop);
    scoreTitle->setText(QStringLiteral("      Score      "));
    scoreTitle->setFontColor(Qt::red);
    humanScore_ = label(this, kLabelsLeft, kHumanScoreTop);
    computerScore_ = label(this, kLabelsLeft, kComputerScoreTop);

    // Menu entries for the keyboard too: the title opens the drop-down when pressed,
    // and Tab goes on into its entries.
    const auto menuLabel = [](QWidget* parent, const QString& caption, QRect place, Press press) {
        auto* l = new EventLabel(parent);
        l->setText(caption);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(place);
        l->makeControl({.role = ControlRole::MenuItem, .name = caption.trimmed(), .press = press});
        return l;
    };
    fileTitle_ = menuLabel(toolbar(), QStringLiteral("  File"), kFileTitle, Press::OwnAction);
    dropDown_ = new Panel(palette().color(QPalette::Window), this);
    dropDown_->setGeometry(kDropDown);
    dropDown_->hide();
    newGame_ = menuLabel(dropDown_, QStringLiteral("  Nuova partita"), kNewGameEntry, Press::Clicks);
    close_ = menuLabel(dropDown_, QStringLiteral("  Chiudi"), kCloseEntry, Press::Clicks);

    bindEvent(fileTitle_, &EventLabel::mouseEntered, this, &TriaWindow::openDropDown);
    bindEvent(fileTitle_, &EventLabel::activated, this, &TriaWindow::openDropDown);
    for (EventLabel* entry : {newGame_, close_}) {
        connect(entry, &EventLabel::mouseEntered, entry, [entry] { entry->setHighlighted(true); });
        connect(entry, &EventLabel::mouseLeft, entry, [entry] { entry->setHighlighted(false); });
    }
    // The drop-down goes when the focus leaves it and its title for another control.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (dropDown_->isVisible() && now && now->window() == this && now != fileTitle_ && now != newGame_ &&
            now != close_)
            closeDropDown();
    });
    bindEvent(newGame_, &EventLabel::clicked, this, &TriaWindow::startNewGame);
    bindEvent(close_, &EventLabel::clicked, this, &TriaWindow::closeGame);
    showGame();
}

TriaWindow::~TriaWindow()
{
    disconnect(focusWatch_);
}

void TriaWindow::play(int index)
{
    const Marks before = marks();
    const QString resultBefore = game_.resultText();
    game_.play(index);
    showGame();
    announceComputerMove(before, resultBefore);
}

void TriaWindow::startNewGame()
{
    closeDropDown();
    game_.newGame();
    showGame();
    cells_.front()->setFocus(Qt::OtherFocusReason); // the keys go on on the new board
    announceComputerMove({}, {});                   // where the computer begins
}

TriaWindow::Marks TriaWindow::marks() const
{
    Marks marks;
    for (int i = 0; i < TriaGame::kCells; ++i)
        marks[std::size_t(i)] = game_.caption(i);
    return marks;
}

void TriaWindow::announceComputerMove(const Marks& before, const QString& resultBefore)
{
    // The computer answers inside the user's move: its "O", and a result it brings,
    // are told, though the focus stays on the user's cell.
    const Marks now = marks();
    for (int i = 0; i < TriaGame::kCells; ++i) {
        if (now[std::size_t(i)] != QStringLiteral("O") || before[std::size_t(i)] == now[std::size_t(i)])
            continue;
        QString text = QStringLiteral("O, ") + cellPlaceName(i / 3, i % 3);
        if (game_.resultText() != resultBefore && !game_.resultText().trimmed().isEmpty())
            text += QStringLiteral(". ") + game_.resultText().trimmed();
        announce(this, text);
    }
}

void TriaWindow::closeGame()
{
    closeDropDown();
    game_.clearBoard();
    showGame();
    // hide() does not destroy the window, so the game lives on and its scores carry over to the
    // next showing.
    hide();
}

void TriaWindow::openDropDown()
{
    fileTitle_->setHighlighted(true);
    // Raised above its sibling widgets, so that none of them covers the entries.
    dropDown_->raise();
    dropDown_->show();
}

void TriaWindow::focusEntry(EventLabel* entry)
{
    for (EventLabel* e : {newGame_, close_})
        e->setHighlighted(e == entry);
    entry->setFocus(Qt::TabFocusReason);
}

void TriaWindow::closeDropDown()
{
    buildContents();
    dropDown_->hide();
    for (EventLabel* l : {fileTitle_, newGame_, close_})
        l->setHighlighted(false);
}

void TriaWindow::showGame()
{
    for (int i = 0; i < TriaGame::kCells; ++i)
        cells_[static_cast<std::size_t>(i)]->showMark(game_.caption(i));
    for (auto [label, text] : {std::pair{result_, game_.resultText()}, std::pair{humanScore_, game_.humanScoreText()},
                               std::pair{computerScore_, game_.computerScoreText()}}) {
        label->setText(text);
        label->adjustSize();
    }
}

void TriaWindow::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool escape = event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier;
    const bool arrow = (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && modifiers == Qt::NoModifier;
    // As a menu title: Down on "File", or Alt+Down anywhere in the window, opens the
    // drop-down on its first entry.
    const bool opens = event->key() == Qt::Key_Down &&
                       ((modifiers == Qt::NoModifier && fileTitle_->hasFocus()) || modifiers == Qt::AltModifier);
    EventLabel* entry = newGame_->hasFocus() ? newGame_ : close_->hasFocus() ? close_ : nullptr;
    if (const auto cell = TriaGame::cellOfKey(event->key(), event->modifiers())) {
        cells_[static_cast<std::size_t>(*cell)]->click();
    } else if (opens) {
        openDropDown();
        focusEntry(newGame_);
    } else if (arrow && entry) {
        focusEntry(entry == newGame_ ? close_ : newGame_); // two entries: either arrow goes to the other
    } else if (escape && dropDown_->isVisible()) {
        // As in a menu: Escape closes the drop-down first, back on its title.
        closeDropDown();
        fileTitle_->setFocus();
    } else {
        FramedWindow::keyPressEvent(event);
    }
}

bool TriaWindow::onBackground(const QMouseEvent* event) const
{
    // Events a child leaves unhandled come here too, at the child's place.
    return childAt(event->position().toPoint()) == nullptr;
}

void TriaWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (onBackground(event))
        closeDropDown();
    FramedWindow::mouseMoveEvent(event);
}

void TriaWindow::mousePressEvent(QMouseEvent* event)
{
    if (onBackground(event))
        closeDropDown();
    FramedWindow::mousePressEvent(event);
}

void TriaWindow::changeEvent(QEvent* event)
{
    // The drop-down goes when the window loses the focus to another one.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        closeDropDown();
    FramedWindow::changeEvent(event);
}
