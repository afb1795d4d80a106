/*
 * Shows a PacmanGame and feeds it input. Key events, timer ticks, the New link and the close
 * button each run one game step through play(), which then copies the game's texts and timer state
 * to the widgets and asks for a repaint. Painting only reads the game and the pixmaps in
 * pictures_, which the constructor fills and the game refreshes through its callback. The labels
 * are null until buildOwnContents() has run, so followGame() has the contents built before it
 * touches them.
 */
#include "PacmanWindow.h"

#include "base/core/Places.h"
#include "base/core/TextFile.h"
#include "base/session/DesktopSession.h"
#include "base/widgets/EventLabel.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Panel.h"
#include "base/widgets/Picture.h"
#include "base/widgets/PictureFileReader.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace {
constexpr QRect kNewLink{13, 0, 30, 23};
constexpr QRect kHighScore{149, 0, 96, 23};
constexpr QRect kScore{253, 0, 96, 23};
// 253 - (149 + 96) = 8 pixels, the distance fitHighScore() keeps when the left caption grows.
constexpr int kCaptionGap = kScore.left() - (kHighScore.left() + kHighScore.width());
constexpr QPoint kMessage{128, 288};
constexpr int kMessagePixels = 32;
constexpr QRect kStatusText{0, 0, 366, 23};
const QColor kWall = Qt::magenta;
const QColor kDotOutline(64, 64, 64);

QLabel* caption(const QString& text, const QRect& place, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    return label;
}

void colour(QLabel* label, const QColor& colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}
} // namespace

// The picture callback writes pictures_, which is constructed after game_, so the game may call it
// only once the members are complete.
PacmanWindow::PacmanWindow(DesktopSession& session)
    : FramedWindow(WindowId::Pacman, session),
      game_([&s = this->session()](int n) { return s.random().below(n); },
            PacmanHighScore(session.places().file(PlaceFile::HighScore)),
            [this](const QString& fileName) { readPicture(fileName); })
{
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);

    // The pieces' pictures are files the user may replace; one missing shows nothing.
    for (int g = 0; g < PacmanGame::kGhosts; ++g) {
        const QString fileName = PacmanGame::ghostPicture(static_cast<PacmanGame::Ghost>(g));
        pictures_.insert(fileName, QPixmap::fromImage(readPictureFile(hostPath(session.places().icon(fileName)))));
    }
    const QString pacmanFile = game_.pacmanPicture();
    pictures_.insert(pacmanFile, QPixmap::fromImage(readPictureFile(hostPath(session.places().icon(pacmanFile)))));

    connect(&timer_, &QTimer::timeout, this, [this] { play([this] { game_.tick(); }); });
    // After the frame's own fade-out and hide: the game stands frozen.
    connect(pieces().closeButton, &EventLabel::clicked, this, [this] { play([this] { game_.close(); }); });
    // Only the timer is followed here, since followGame() would ask for the labels to be built
    // during construction.
    followTimer();
}

void PacmanWindow::buildOwnContents()
{
    newLink_ = new LinkLabel(QStringLiteral("New"), toolbar());
    newLink_->setGeometry(kNewLink);
    highScore_ = caption(game_.highScoreText(), kHighScore, toolbar());
    colour(highScore_, Qt::red);
    score_ = caption(game_.scoreText(), kScore, toolbar());
    auto* relax = caption(QStringLiteral("Stressed by Brambleden bugs ? Don't worry here you can have relax !"),
                          kStatusText, statusBar());
    colour(relax, Qt::red);

    // A child of the window rather than of the toolbar, so it lies over the painted board.
    message_ = new QLabel(this);
    QFont font(QStringLiteral("Arial Unicode MS"));
    font.setPixelSize(kMessagePixels);
    font.setBold(true);
    message_->setFont(font);
    colour(message_, Qt::magenta);
    message_->move(kMessage);
    message_->hide();

    connect(newLink_, &EventLabel::clicked, this, [this] { play([this] { game_.newGame(); }); });
    followGame();
}

void PacmanWindow::play(const std::function<void()>& step)
{
    // The display follows outside the guarded step, so it also matches the state left by a step
    // that ended early.
    guard(step);
    followGame();
}

void PacmanWindow::followTimer()
{
    // Setting the interval restarts a running QTimer, and so does start(). Both are therefore
    // skipped when nothing changes; otherwise every key press would put off the ghosts' next tick.
    if (timer_.interval() != game_.intervalMs())
        timer_.setInterval(game_.intervalMs());
    if (game_.timerEnabled() && !timer_.isActive())
        timer_.start();
    else if (!game_.timerEnabled())
        timer_.stop();
}

void PacmanWindow::followGame()
{
    buildContents();
    followTimer();
    highScore_->setText(game_.highScoreText());
    // Must follow the new text, because the width comes from the label's size hint.
    fitHighScore();
    score_->setText(game_.scoreText());
    message_->setText(game_.messageText());
    // No layout manages this label, so it has to be resized to each new text or a longer one would
    // be cut.
    message_->adjustSize();
    message_->setVisible(game_.messageVisible());
    update();
}

void PacmanWindow::fitHighScore()
{
    // The best score is never cut off: its caption widens to its text, and the
    // score caption keeps its distance to the right of it.
    const int width = std::max(kHighScore.width(), highScore_->sizeHint().width());
    highScore_->resize(width, kHighScore.height());
    // A best score needing 120 pixels puts the score caption at 149 + 120 + 8 = 277; one that fits
    // in 96 leaves it at 253.
    const int scoreLeft = std::max(kScore.left(), kHighScore.left() + width + kCaptionGap);
    score_->move(scoreLeft, kScore.top());
}

void PacmanWindow::readPicture(const QString& fileName)
{
    // Read afresh at every move, so a picture replaced in the folder shows at once.
    pictures_.insert(fileName, loadPicture(session().places().icon(fileName)));
}

void PacmanWindow::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Events made up in the program carry no time; only real ones can match.
    const bool releasedThisMoment =
        event->timestamp() != 0 && key == lastRelease_.key && event->timestamp() == lastRelease_.time;
    // If Left is released at time 5000 and pressed again at 5000, the press counts as a repeat; at
    // 5040 it is a new press.
    const auto stroke =
        event->isAutoRepeat() || releasedThisMoment ? PacmanGame::KeyStroke::Repeat : PacmanGame::KeyStroke::Press;
    play([this, key, stroke] { game_.keyDown(key, stroke); });
    // The frame's keys (Escape, Alt+F4) close it as they close every window.
    FramedWindow::keyPressEvent(event);
}

void PacmanWindow::keyReleaseEvent(QKeyEvent* event)
{
    // A held key repeats only its key-down.
    if (event->isAutoRepeat())
        return;
    // Kept for the next keyPressEvent(), which compares both key and time.
    lastRelease_ = {event->key(), event->timestamp()};
    play([this] { game_.keyUp(); });
}

void PacmanWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (const QRect& wall : pacman::wallRects())
        p.fillRect(wall, kWall);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(kDotOutline);
    p.setBrush(Qt::white);
    // The outline is one pixel wide and centred on the ellipse's edge, so the half-pixel inset
    // keeps it inside the 14-pixel square: 13 + 1 = 14.
    for (int dot = 0; dot < pacman::kDots; ++dot)
        if (game_.dotVisible(dot))
            p.drawEllipse(QRectF(pacman::dotRect(dot)).adjusted(0.5, 0.5, -0.5, -0.5));
    // Pieces come after the dots and so cover them. A name absent from pictures_ yields a null
    // pixmap, which draws nothing.
    for (int row = 0; row < pacman::kRows; ++row) {
        for (int column = 0; column < pacman::kColumns; ++column) {
            const QString picture = game_.pictureAt({column, row});
            if (!picture.isEmpty())
                p.drawPixmap(pacman::cellRect({column, row}), pictures_.value(picture));
        }
    }
}

void PacmanWindow::showEvent(QShowEvent* event)
{
    FramedWindow::showEvent(event);
    setFocus(); // the arrow keys go to the window itself
}
