#pragma once
// Sudoku with its built-in puzzles: 81 text fields over the board, and "Nuovo".
// The arrow keys move between the fields.
#include "SudokuBoard.h"
#include "base/frame/FramedWindow.h"

#include <array>

class LinkLabel;
class QLineEdit;

class SudokuWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit SudokuWindow(DesktopSession& session);

    const SudokuBoard& board() const { return board_; }
    QLineEdit* cell(int index) const { return built(cells_.at(static_cast<std::size_t>(index))); }
    LinkLabel* newPuzzleLink() const { return built(newPuzzle_); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void buildOwnContents() override;

private:
    void nextPuzzle();
    void showBoard();

    SudokuBoard board_;
    std::array<QLineEdit*, SudokuBoard::kCells> cells_{};
    LinkLabel* newPuzzle_ = nullptr;
};
