#pragma once
// The Calculator: a display and twenty keys over the calculator's rules. The
// keyboard types on the keys as well (see Calculator::keyTyped).
#include "Calculator.h"
#include "base/frame/FramedWindow.h"

#include <map>

class QLineEdit;
class QPushButton;

class CalculatorWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit CalculatorWindow(DesktopSession& session);

    QLineEdit* display() const { return built(display_); }
    QPushButton* keyButton(Calculator::Key key) const;
    const Calculator& calculator() const { return calculator_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void buildOwnContents() override;

private:
    void press(Calculator::Key key);
    bool typeKey(const QKeyEvent& event); // false: no calculator key

    Calculator calculator_;
    QLineEdit* display_ = nullptr;
    std::map<Calculator::Key, QPushButton*> keys_;
};
