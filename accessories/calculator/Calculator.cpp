#include "Calculator.h"

#include "base/core/Error.h"

#include <cmath>

namespace {
constexpr const char* kDivisionByZero = "Division by zero";
constexpr const char* kInvalidOperation = "Invalid floating point operation";
constexpr const char* kOverflowText = "Floating point overflow";
constexpr const char* kMinusSign = "-";

struct TypedKey {
    int qtKey;
    Calculator::Key key;
};

// The keyboard's keys other than the digits; the number pad sends the same codes.
constexpr TypedKey kTypedKeys[] = {
    {Qt::Key_Period, Calculator::Key::DecimalSeparator},
    {Qt::Key_Comma, Calculator::Key::DecimalSeparator},
    {Qt::Key_Plus, Calculator::Key::Add},
    {Qt::Key_Minus, Calculator::Key::Subtract},
    {Qt::Key_Asterisk, Calculator::Key::Multiply},
    {Qt::Key_multiply, Calculator::Key::Multiply},
    {Qt::Key_Slash, Calculator::Key::Divide},
    {Qt::Key_division, Calculator::Key::Divide},
    {Qt::Key_Equal, Calculator::Key::Equals},
    {Qt::Key_Return, Calculator::Key::Equals},
    {Qt::Key_Enter, Calculator::Key::Equals},
    {Qt::Key_Backspace, Calculator::Key::Back},
    {Qt::Key_Escape, Calculator::Key::Clear},
};

int digitOf(Calculator::Key key)
{
    return static_cast<int>(key) - static_cast<int>(Calculator::Key::Digit0);
}
} // namespace

Calculator::Calculator(const QLocale& locale) : numbers_(locale) {}

std::optional<Calculator::Key> Calculator::keyTyped(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<Key>(static_cast<int>(Key::Digit0) + qtKey - Qt::Key_0);
    for (const TypedKey& typed : kTypedKeys)
        if (typed.qtKey == qtKey)
            return typed.key;
    return std::nullopt;
}

QString Calculator::caption(Key key) const
{
    switch (key) {
    case Key::DecimalSeparator:
        return numbers_.decimalSeparator();
    case Key::ChangeSign:
        return QStringLiteral("+/-");
    case Key::Add:
        return QStringLiteral("+");
    case Key::Subtract:
        return QStringLiteral("-");
    case Key::Multiply:
        return QStringLiteral("*");
    case Key::Divide:
        return QStringLiteral("/");
    case Key::SquareRoot:
        return QStringLiteral("Sqrt");
    case Key::Equals:
        return QStringLiteral("=");
    case Key::Clear:
        return QStringLiteral("C");
    case Key::Back:
        return QStringLiteral("Back");
    default:
        return QString::number(digitOf(key));
    }
}

void Calculator::press(Key key)
{
    switch (key) {
    case Key::DecimalSeparator:
        display_ += numbers_.decimalSeparator();
        break;
    // Every press puts one more sign in front; the text may stop being a number.
    case Key::ChangeSign:
        display_.prepend(kMinusSign);
        break;
    case Key::Add:
        startOperation(Operation::Add);
        break;
    case Key::Subtract:
        startOperation(Operation::Subtract);
        break;
    case Key::Multiply:
        startOperation(Operation::Multiply);
        break;
    case Key::Divide:
        startOperation(Operation::Divide);
        break;
    case Key::SquareRoot:
        squareRoot();
        break;
    case Key::Equals:
        equals();
        break;
    // Clears the display only: operands and the pending operation stay.
    case Key::Clear:
        display_.clear();
        break;
    case Key::Back:
        display_.chop(1);
        break;
    default:
        appendDigit(digitOf(key));
        break;
    }
}

void Calculator::appendDigit(int digit)
{
    // Digits after a result extend the result's text: there is no "new number" state.
    display_ += QString::number(digit);
}

void Calculator::startOperation(Operation operation)
{
    // Replaces whatever was pending: no precedence, no running total.
    first_ = numbers_.parse(display_);
    pending_ = operation;
    display_.clear();
}

void Calculator::squareRoot()
{
    first_ = numbers_.parse(display_);
    pending_ = Operation::SquareRoot;
    if (first_ < 0)
        throw EError(kInvalidOperation);
    display_ = numbers_.format(std::sqrt(first_));
}

void Calculator::equals()
{
    second_ = numbers_.parse(display_);
    if (pending_ == Operation::None || pending_ == Operation::SquareRoot)
        return;
    // The first operand and the operation stay, so every further "=" applies the
    // first operand again to the result now on display.
    result_ = apply(pending_);
    display_ = numbers_.format(result_);
}

double Calculator::apply(Operation operation) const
{
    double value = 0;
    switch (operation) {
    case Operation::Add:
        value = first_ + second_;
        break;
    case Operation::Subtract:
        value = first_ - second_;
        break;
    case Operation::Multiply:
        value = first_ * second_;
        break;
    case Operation::Divide:
        if (second_ == 0)
            throw EError(first_ == 0 ? kInvalidOperation : kDivisionByZero);
        value = first_ / second_;
        break;
    case Operation::None:
    case Operation::SquareRoot:
        break;
    }
    // Both operands are finite, so a result that is not comes from leaving the range.
    if (!std::isfinite(value))
        throw EError(kOverflowText);
    return value;
}
