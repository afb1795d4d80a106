#pragma once
// Tria, noughts and crosses against the computer: nine cell buttons, the result
// and score labels, and a "File" drop-down with a new game and close. The digit
// keys play the cells as the number pad lays them out.
#include "TriaCell.h"
#include "TriaGame.h"
#include "base/frame/FramedWindow.h"

#include <array>

class EventLabel;
class Panel;

class TriaWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit TriaWindow(DesktopSession& session);
    ~TriaWindow() override;

    const TriaGame& game() const { return game_; }
    TriaCell* cell(int index) const { return built(cells_.at(static_cast<std::size_t>(index))); }
    EventLabel* resultLabel() const { return built(result_); }
    EventLabel* humanScoreLabel() const { return built(humanScore_); }
    EventLabel* computerScoreLabel() const { return built(computerScore_); }
    EventLabel* fileTitle() const { return built(fileTitle_); }
    Panel* dropDown() const { return built(dropDown_); }
    EventLabel* newGameEntry() const { return built(newGame_); }
    EventLabel* closeEntry() const { return built(close_); }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void buildOwnContents() override;

private:
    void play(int index);
    void startNewGame();
    void closeGame();
    void openDropDown();
    void closeDropDown();               // hidden, and the title and its entries plain again
    void focusEntry(EventLabel* entry); // the keys and the highlight on a drop-down entry
    void showGame();
    using Marks = std::array<QString, TriaGame::kCells>;
    Marks marks() const;
    // Tells assistive tools of the "O" the computer set since `before`.
    void announceComputerMove(const Marks& before, const QString& resultBefore);
    bool onBackground(const QMouseEvent* event) const;

    TriaGame game_;
    std::array<TriaCell*, TriaGame::kCells> cells_{};
    EventLabel* result_ = nullptr;
    EventLabel* humanScore_ = nullptr;
    EventLabel* computerScore_ = nullptr;
    EventLabel* fileTitle_ = nullptr;
    Panel* dropDown_ = nullptr;
    EventLabel* newGame_ = nullptr;
    EventLabel* close_ = nullptr;
    // The application's focus changes reach this window until its own end, not
    // into the QWidget teardown that moves the focus on.
    QMetaObject::Connection focusWatch_;
};
