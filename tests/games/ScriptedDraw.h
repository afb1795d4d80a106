#pragma once
// A stand-in for the program-wide generator: hands out a fixed list of numbers in
// order and records the range of every draw, so a test states each draw exactly.
// Running out of numbers, or a number outside its range, fails the draw loudly.
#include <QList>

#include <functional>
#include <memory>
#include <stdexcept>

class ScriptedDraw {
public:
    explicit ScriptedDraw(const QList<int>& numbers = {}) : state_(std::make_shared<State>()) { add(numbers); }

    void add(const QList<int>& numbers) { state_->numbers += numbers; }

    // The draw function for the game; it shares this script's state.
    std::function<int(int)> function() const
    {
        return [state = state_](int n) {
            if (state->numbers.isEmpty())
                throw std::logic_error("unscripted draw");
            const int number = state->numbers.takeFirst();
            if (number < 0 || number >= n)
                throw std::logic_error("scripted number out of range");
            state->ranges << n;
            return number;
        };
    }

    QList<int> ranges() const { return state_->ranges; }
    qsizetype left() const { return state_->numbers.size(); }

private:
    struct State {
        QList<int> numbers;
        QList<int> ranges;
    };
    std::shared_ptr<State> state_;
};
