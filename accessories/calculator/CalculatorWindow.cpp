#include "CalculatorWindow.h"

#include "base/widgets/Announcement.h"
#include "base/widgets/Guard.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {
using Key = Calculator::Key;

constexpr QRect kDisplay{40, 64, 315, 31};
constexpr int kDisplayFontPixels = 21;
constexpr QSize kKeySize{59, 41};
constexpr int kKeyLefts[] = {40, 104, 168, 232, 296};
constexpr int kKeyTops[] = {104, 152, 200, 248};

// The keypad, row by row from the top.
constexpr Key kKeypad[4][5] = {
    {Key::Digit7, Key::Digit8, Key::Digit9, Key::Divide, Key::Clear},
    {Key::Digit4, Key::Digit5, Key::Digit6, Key::Multiply, Key::Back},
    {Key::Digit1, Key::Digit2, Key::Digit3, Key::Subtract, Key::SquareRoot},
    {Key::Digit0, Key::ChangeSign, Key::DecimalSeparator, Key::Add, Key::Equals},
};
} // namespace

CalculatorWindow::CalculatorWindow(DesktopSession& session) : FramedWindow(WindowId::Calculator, session) {}

void CalculatorWindow::buildOwnContents()
{
    display_ = new QLineEdit(this);
    // Numbers are typed with the keys only; the text can still be selected and copied.
    display_->setReadOnly(true);
    display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = display_->font();
    font.setPixelSize(kDisplayFontPixels);
    display_->setFont(font);
    display_->setGeometry(kDisplay);
    display_->setAccessibleName(QStringLiteral("Display"));
    // The display would keep Backspace for itself, though it takes no typing.
    display_->installEventFilter(this);
    // The keys typed in the opened window go to the display (the keypad's keys
    // from there), not to a title-bar button that Enter would press.
    display_->setFocus();

    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            const Key key = kKeypad[row][column];
            auto* button = new QPushButton(calculator_.caption(key), this);
            button->setGeometry(QRect(QPoint(kKeyLefts[column], kKeyTops[row]), kKeySize));
            // Tab reaches the keys; a click leaves the focus where it was.
            button->setFocusPolicy(Qt::TabFocus);
            bindEvent(button, &QPushButton::clicked, this, [this, key] { press(key); });
            keys_[key] = button;
        }
    }
}

QPushButton* CalculatorWindow::keyButton(Key key) const
{
    buildContents();
    return keys_.at(key);
}

void CalculatorWindow::press(Key key)
{
    calculator_.press(key);
    display_->setText(calculator_.display());
    if (key == Key::Equals) // the result is read out wherever the focus is
        announce(this, calculator_.display());
}

bool CalculatorWindow::typeKey(const QKeyEvent& event)
{
    // A typed key is a click on its button; Escape is C here and keeps the window open.
    const auto key = Calculator::keyTyped(event.key(), event.modifiers());
    if (key)
        keys_.at(*key)->click();
    return key.has_value();
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event)
{
    if (!typeKey(*event))
        FramedWindow::keyPressEvent(event);
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == display_ && event->type() == QEvent::KeyPress && typeKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return FramedWindow::eventFilter(watched, event);
}

// The pending operation survives activation: after "6 +", a switch away and back, then "2 =", the
// result is 0 + 2 = 2.
bool CalculatorWindow::event(QEvent* event)
{
    // Shown, or returned to from another window: the first operand starts over.
    if (event->type() == QEvent::WindowActivate)
        calculator_.windowActivated();
    return FramedWindow::event(event);
}
