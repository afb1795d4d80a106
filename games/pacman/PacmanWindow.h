#pragma once
// The Pacman game: the board drawn from the game's state, the labels of the
// toolbar, and the timer that drives the ghosts. The window owns the timer and
// follows the game's tick state after every event; closing the window stops it,
// minimizing does not.
#include "PacmanGame.h"
#include "base/frame/FramedWindow.h"

#include <QHash>
#include <QPixmap>
#include <QTimer>

class EventLabel;
class QLabel;

class PacmanWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit PacmanWindow(DesktopSession& session);

    const PacmanGame& game() const { return game_; }
    const QTimer& timer() const { return timer_; }
    EventLabel* newLink() const { return built(newLink_); }
    QLabel* scoreLabel() const { return built(score_); }
    QLabel* highScoreLabel() const { return built(highScore_); }
    QLabel* messageLabel() const { return built(message_); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void buildOwnContents() override;

private:
    // Runs one step of the game under the failure model, then shows what it left.
    void play(const std::function<void()>& step);
    void followGame();
    void followTimer(); // the timer runs while the game says so, at its pace
    void fitHighScore();
    void readPicture(const QString& fileName);

    // The last key release taken as real. Some X servers report a held key as
    // releases and presses of one moment, and a release is not always seen to
    // belong to a repeat; the press that follows it at the same moment shows it.
    struct KeyRelease {
        int key = 0;
        quint64 time = 0;
    };

    PacmanGame game_;
    KeyRelease lastRelease_;
    QTimer timer_;
    QHash<QString, QPixmap> pictures_; // by file name, as last loaded
    EventLabel* newLink_ = nullptr;
    QLabel* highScore_ = nullptr;
    QLabel* score_ = nullptr;
    QLabel* message_ = nullptr;
};
