#pragma once
// A one-screen Pacman without its window. The pacman walks the grid a cell per
// key press and eats the dots; four ghosts take a random step per tick; a ghost
// on the pacman's cell ends the game. A cleared board is refilled, counts a level
// and shortens the tick. Failures raise EError; what had changed before stays.
#include "PacmanGrid.h"
#include "PacmanHighScore.h"

#include <QString>

#include <array>
#include <bitset>
#include <functional>

class PacmanGame {
public:
    enum class Ghost { Pink, Cyan, Orange, Red };
    static constexpr int kGhosts = 4;
    static constexpr int kStartIntervalMs = 1000;
    static constexpr int kIntervalStepMs = 50;
    // A cleared board shortens the tick, but never below this.
    static constexpr int kShortestIntervalMs = 50;

    // A whole number from 0 to n - 1: the program-wide generator, or a script in tests.
    using Draw = std::function<int(int n)>;
    // Called with a pacman picture's file name before the pacman turns to it; raises
    // EError when the picture cannot be loaded, and the key then does nothing.
    using PictureLoader = std::function<void(const QString& fileName)>;

    PacmanGame(Draw draw, PacmanHighScore highScore, PictureLoader loadPicture = {});

    // "New": a fresh game on a full board, the ghosts at random, the tick on.
    void newGame();
    // How a key-down came: pressed, or repeated by a held key.
    enum class KeyStroke { Press, Repeat };

    // Key codes are Qt::Key values; only the arrows move the pacman, one cell per
    // press: a repeat, like any key-down before the key came up, only runs the
    // catch test.
    void keyDown(int key, KeyStroke stroke = KeyStroke::Press);
    void keyUp();
    // One tick of the timer: the ghosts step, and a caught pacman ends the game.
    void tick();
    // The window was closed: the tick stops and the game stands frozen.
    void close();

    bool pacmanVisible() const { return pacmanVisible_; }
    QPoint pacmanCell() const { return pacmanCell_; }
    QString pacmanPicture() const { return pacmanPicture_; }
    // Pictures are file names ("pacmanright.png") of the icons folder, which the
    // window knows.
    bool ghostsVisible() const { return ghostsVisible_; }
    QPoint ghostCell(Ghost ghost) const { return ghostCells_.at(static_cast<int>(ghost)); }
    static QString ghostPicture(Ghost ghost);
    bool dotVisible(int dot) const { return !eaten_.test(static_cast<std::size_t>(dot)); }
    // The picture of the topmost piece on the cell (ghosts in front of the
    // pacman, the red one in front of all), or an empty text.
    QString pictureAt(QPoint cell) const;

    int points() const { return points_; } // dots eaten on this board
    int level() const { return level_; }   // boards cleared in this game
    int score() const;
    bool moved() const { return moved_; } // a key went down and has not come up
    bool timerEnabled() const { return timerEnabled_; }
    int intervalMs() const { return intervalMs_; }

    // The captions of the score labels and of the message line.
    QString scoreText() const { return scoreText_; }
    QString highScoreText() const { return highScoreText_; }
    QString messageText() const { return messageText_; }
    bool messageVisible() const { return messageVisible_; }

private:
    void movePacman(pacman::Direction direction);
    void eat();
    void clearBoard();
    void catchTest();
    void endGame();

    Draw draw_;
    PictureLoader loadPicture_;
    PacmanHighScore highScore_;

    bool pacmanVisible_ = false;
    QPoint pacmanCell_ = pacman::kStartCell;
    QString pacmanPicture_;
    bool ghostsVisible_ = false;
    std::array<QPoint, kGhosts> ghostCells_;
    std::bitset<pacman::kDots> eaten_;

    int points_ = 0;
    int level_ = 0;
    bool moved_ = false;
    bool timerEnabled_ = false;
    int intervalMs_ = kStartIntervalMs;

    QString scoreText_;
    QString highScoreText_;
    QString messageText_;
    bool messageVisible_ = false;
};
