#include "SudokuWindow.h"

#include "games/CellNames.h"
#include "base/widgets/EventLabel.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Panel.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace {
constexpr int kCellFontPoints = 16;
constexpr QPoint kNewPuzzleLink{13, 5}; // in the toolbar strip
// The boxes are parted by gaps through which this shows: the colour of title texts.
const QColor kBackground = Qt::black;
// The digit needs the whole 30 pixels: no padding inside the cell's thin frame.
constexpr const char* kCellStyle = "QLineEdit { padding: 0px; border: 1px solid gray; color: %1; }";
constexpr const char* kGivenText = "blue";
constexpr const char* kFreeText = "black";
} // namespace

SudokuWindow::SudokuWindow(DesktopSession& session) : FramedWindow(WindowId::Sudoku, session)
{
    QPalette background = palette();
    background.setColor(QPalette::Window, kBackground);
    setPalette(background);
    setAutoFillBackground(true);
}

void SudokuWindow::buildOwnContents()
{
    newPuzzle_ = new LinkLabel(QStringLiteral("Nuovo"), toolbar());

    QFont cellFont = font();
    cellFont.setPointSize(kCellFontPoints);
    for (int i = 0; i < SudokuBoard::kCells; ++i) {
        auto* cell = new QLineEdit(this);
        cell->setFont(cellFont);
        cell->setAlignment(Qt::AlignCenter);
        cell->setGeometry(SudokuBoard::cellRect(i));
        cell->setAccessibleName(cellPlaceName(i / SudokuBoard::kSide, i % SudokuBoard::kSide));
        // The arrows go from cell to cell, not through a cell's text.
        cell->installEventFilter(this);
        connect(cell, &QLineEdit::textEdited, this, [this, i](const QString& text) { board_.enter(i, text); });
        cells_[static_cast<std::size_t>(i)] = cell;
    }
    cells_.front()->setFocus(); // the opened window takes digits at once

    newPuzzle_->move(kNewPuzzleLink);
    newPuzzle_->adjustSize();
    bindEvent(newPuzzle_, &EventLabel::clicked, this, &SudokuWindow::nextPuzzle);
    showBoard();
}

bool SudokuWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto at = std::ranges::find(cells_, watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (at != cells_.end()) {
            if (const auto next = SudokuBoard::cellAfterArrow(static_cast<int>(at - cells_.begin()), key)) {
                // As Tab does: the whole entry selected, so typing replaces it.
                cells_[static_cast<std::size_t>(*next)]->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
    }
    return FramedWindow::eventFilter(watched, event);
}

void SudokuWindow::nextPuzzle()
{
    board_.nextPuzzle();
    showBoard();
}

void SudokuWindow::showBoard()
{
    for (int i = 0; i < SudokuBoard::kCells; ++i) {
        QLineEdit* cell = cells_[static_cast<std::size_t>(i)];
        const bool given = board_.isGiven(i);
        cell->setText(board_.text(i));
        cell->setReadOnly(given);
        cell->setStyleSheet(QString(kCellStyle).arg(given ? kGivenText : kFreeText));
    }
}
