#include "PacmanGame.h"

#include <Qt>

#include <algorithm>
#include <optional>
#include <utility>

using pacman::Direction;

namespace {

constexpr const char* kScoreCaption = "Score: ";
constexpr const char* kHighScoreCaption = "Highest score ";

// Where the ghosts stand before the first game, one cell apart along the top row.
constexpr std::array<QPoint, PacmanGame::kGhosts> kGhostsAtStart{{{1, 0}, {2, 0}, {3, 0}, {4, 0}}};
// New places the ghosts off the last column and the last row.
constexpr int kGhostStartColumns = pacman::kColumns - 1;
constexpr int kGhostStartRows = pacman::kRows - 1;

constexpr int kGhostDirections = 4;
// A ghost's draw of 0 to 3 picks its step.
constexpr std::array<Direction, kGhostDirections> kGhostSteps{Direction::Down, Direction::Up, Direction::Right,
                                                              Direction::Left};

QString pacmanPictureFacing(Direction direction)
{
    switch (direction) {
    case Direction::Up:
        return QStringLiteral("pacmanup.png");
    case Direction::Down:
        return QStringLiteral("pacmandown.png");
    case Direction::Left:
        return QStringLiteral("pacmanleft.png");
    case Direction::Right:
        break;
    }
    return QStringLiteral("pacmanright.png");
}

std::optional<Direction> arrow(int key)
{
    switch (key) {
    case Qt::Key_Up:
        return Direction::Up;
    case Qt::Key_Down:
        return Direction::Down;
    case Qt::Key_Left:
        return Direction::Left;
    case Qt::Key_Right:
        return Direction::Right;
    default:
        return std::nullopt;
    }
}

} // namespace

PacmanGame::PacmanGame(Draw draw, PacmanHighScore highScore, PictureLoader loadPicture)
    : draw_(std::move(draw)),
      loadPicture_(std::move(loadPicture)),
      highScore_(std::move(highScore)),
      pacmanPicture_(pacmanPictureFacing(Direction::Right)),
      ghostCells_(kGhostsAtStart),
      scoreText_(kScoreCaption),
      highScoreText_(QStringLiteral("Highest score: "))
{
}

QString PacmanGame::ghostPicture(Ghost ghost)
{
    switch (ghost) {
    case Ghost::Pink:
        return QStringLiteral("ghost-pink.png");
    case Ghost::Cyan:
        return QStringLiteral("ghost-cyan.png");
    case Ghost::Orange:
        return QStringLiteral("ghost-orange.png");
    case Ghost::Red:
        break;
    }
    return QStringLiteral("ghost-red.png");
}

QString PacmanGame::pictureAt(QPoint cell) const
{
    if (ghostsVisible_) {
        for (int g = kGhosts - 1; g >= 0; --g) {
            if (ghostCells_[g] == cell)
                return ghostPicture(static_cast<Ghost>(g));
        }
    }
    if (pacmanVisible_ && pacmanCell_ == cell)
        return pacmanPicture_;
    return {};
}

int PacmanGame::score() const
{
    return level_ * pacman::kDots + points_;
}

void PacmanGame::newGame()
{
    pacmanVisible_ = true;
    ghostsVisible_ = true;
    // A missing or unreadable file stops New here: the pieces show, no game runs.
    highScoreText_ = kHighScoreCaption + highScore_.firstLine();
    level_ = 0;
    scoreText_ = kScoreCaption;
    pacmanCell_ = pacman::kStartCell; // still facing the way it last moved
    eaten_.reset();
    points_ = 0;
    // All columns first, then all rows: eight draws in this order.
    for (QPoint& ghost : ghostCells_)
        ghost.setX(draw_(kGhostStartColumns));
    for (QPoint& ghost : ghostCells_)
        ghost.setY(draw_(kGhostStartRows));
    timerEnabled_ = true;
}

void PacmanGame::keyDown(int key, KeyStroke stroke)
{
    if (!pacmanVisible_)
        return;
    // A held key repeats its key-down; only the first one after a key-up moves.
    if (!moved_ && stroke == KeyStroke::Press) {
        if (const auto direction = arrow(key); direction && pacman::canStep(pacmanCell_, *direction))
            movePacman(*direction);
        eat();
    }
    moved_ = true;
    catchTest();
}

void PacmanGame::keyUp()
{
    moved_ = false;
}

void PacmanGame::movePacman(Direction direction)
{
    const QString picture = pacmanPictureFacing(direction);
    if (loadPicture_)
        loadPicture_(picture); // may raise: then nothing of this key-down happens
    pacmanPicture_ = picture;
    pacmanCell_ = pacman::stepped(pacmanCell_, direction);
}

void PacmanGame::eat()
{
    if (const int dot = pacman::dotOfCell(pacmanCell_); dot >= 0)
        eaten_.set(static_cast<std::size_t>(dot));
    points_ = static_cast<int>(eaten_.count());
    if (points_ != 0)
        scoreText_ = kScoreCaption + QString::number(score());
    if (points_ == pacman::kDots)
        clearBoard();
}

void PacmanGame::clearBoard()
{
    eaten_.reset(); // the dot under the pacman comes back too
    messageText_ = QStringLiteral("Level ") + QString::number(level_);
    messageVisible_ = true;
    intervalMs_ = std::max(intervalMs_ - kIntervalStepMs, kShortestIntervalMs);
    ++level_;
    points_ = 0;
    // The score caption already shows the new score: level x 69.
}

void PacmanGame::tick()
{
    if (!timerEnabled_)
        return;
    messageVisible_ = false; // a level message lasts until the next tick
    for (QPoint& ghost : ghostCells_) {
        // A blocked direction leaves the ghost where it is; there is no second draw.
        const Direction direction = kGhostSteps.at(draw_(kGhostDirections));
        if (pacman::canStep(ghost, direction))
            ghost = pacman::stepped(ghost, direction);
    }
    catchTest();
    if (!pacmanVisible_)
        endGame();
}

void PacmanGame::catchTest()
{
    // Only sharing a cell counts: a ghost and the pacman that swap cells pass.
    if (std::ranges::find(ghostCells_, pacmanCell_) != ghostCells_.end())
        pacmanVisible_ = false;
}

void PacmanGame::endGame()
{
    timerEnabled_ = false;
    messageText_ = QStringLiteral("Game Over");
    messageVisible_ = true;
    // A failure here leaves the game over and the stored score as it was. A first
    // line that holds no score is replaced by this one: a damaged file would
    // otherwise keep every later score from being kept.
    const std::optional<int> best = highScore_.best();
    if (!best || score() > *best)
        highScore_.write(score());
}

void PacmanGame::close()
{
    timerEnabled_ = false;
}
