#include "TriaGame.h"

#include <algorithm>
#include <utility>

namespace {

using Line = std::array<int, 3>;

// The order in which finished lines are looked for.
constexpr std::array<Line, 8> kScoringLines{{
    {3, 4, 5},
    {0, 1, 2},
    {6, 7, 8}, // rows: middle, top, bottom
    {0, 3, 6},
    {1, 4, 7},
    {2, 5, 8}, // columns: left, middle, right
    {0, 4, 8},
    {2, 4, 6}, // diagonals
}};

// The order in which the computer looks for a threat to block. It decides which
// of two threats is blocked, so it is part of how the computer plays.
constexpr std::array<Line, 8> kBlockingLines{{
    {0, 1, 2},
    {0, 3, 6},
    {0, 4, 8},
    {2, 4, 6},
    {1, 4, 7},
    {2, 5, 8},
    {3, 4, 5},
    {6, 7, 8},
}};

// The digits 1 to 9 in the cells' order: the number pad's rows from the top.
constexpr std::array<int, 9> kPadDigits{7, 8, 9, 4, 5, 6, 1, 2, 3};

const QString kResultAtStart(12, QLatin1Char(' '));
constexpr const char* kHumanScore = "Human: ";
constexpr const char* kComputerScore = "Computer: ";

} // namespace

TriaGame::TriaGame(Draw draw)
    : draw_(std::move(draw)),
      resultText_(kResultAtStart),
      humanScoreText_(kHumanScore),
      computerScoreText_(kComputerScore)
{
    board_.fill(Mark::Empty);
}

QString TriaGame::caption(int cell) const
{
    switch (mark(cell)) {
    case Mark::Cross:
        return QStringLiteral("X");
    case Mark::Nought:
        return QStringLiteral("O");
    case Mark::Empty:
        break;
    }
    return {};
}

std::optional<int> TriaGame::cellOfKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const auto digit = std::ranges::find(kPadDigits, qtKey - Qt::Key_0);
    if (digit == kPadDigits.end())
        return std::nullopt;
    return static_cast<int>(digit - kPadDigits.begin());
}

bool TriaGame::boardFull() const
{
    return std::ranges::none_of(board_, [](Mark m) { return m == Mark::Empty; });
}

bool TriaGame::play(int cell)
{
    if (won_ || board_.at(cell) != Mark::Empty)
        return false;
    board_[cell] = Mark::Cross;
    computerTurn();
    return true;
}

void TriaGame::newGame()
{
    ++gameNumber_;
    won_ = false;
    resultText_.clear();
    board_.fill(Mark::Empty);
    if (gameNumber_ % 2 == 0)
        computerTurn();
}

void TriaGame::clearBoard()
{
    board_.fill(Mark::Empty);
}

int TriaGame::countLines(Mark mark) const
{
    int lines = 0;
    for (const Line& line : kScoringLines) {
        if (std::ranges::all_of(line, [&](int cell) { return board_[cell] == mark; }))
            ++lines;
    }
    return lines;
}

void TriaGame::computerTurn()
{
    if (const int lines = countLines(Mark::Cross); lines > 0) {
        won_ = true;
        resultText_ = QStringLiteral("You win");
        humanPoints_ += lines;
        humanScoreText_ = kHumanScore + QString::number(humanPoints_);
    }

    if (!won_ && !boardFull()) {
        if (!block())
            placeAtRandom();
    }

    // The computer never aims for a line of its own; its lines come from blocks
    // and chance.
    if (const int lines = countLines(Mark::Nought); lines > 0) {
        won_ = true;
        resultText_ = QStringLiteral("I win");
        computerPoints_ += lines;
        computerScoreText_ = kComputerScore + QString::number(computerPoints_);
    }
}

bool TriaGame::block()
{
    for (const auto& [a, b, c] : kBlockingLines) {
        // Two crosses and a gap, tried with the gap last, in the middle, first.
        const std::array<Line, 3> patterns{{{a, b, c}, {a, c, b}, {b, c, a}}};
        for (const auto& [x1, x2, gap] : patterns) {
            if (board_[x1] == Mark::Cross && board_[x2] == Mark::Cross && board_[gap] == Mark::Empty) {
                board_[gap] = Mark::Nought;
                return true;
            }
        }
    }
    return false;
}

void TriaGame::placeAtRandom()
{
    // Only called with an empty cell left, so the draws end.
    do {
        lastDraw_ = draw_(kCells);
    } while (board_.at(lastDraw_) != Mark::Empty);
    board_[lastDraw_] = Mark::Nought;
}
