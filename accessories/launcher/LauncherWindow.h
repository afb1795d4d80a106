#pragma once
// The program launcher: starts a program, or opens a file, by the path typed in;
// Enter in the path is OK.
#include "base/frame/FramedWindow.h"

class QLineEdit;
class QPushButton;

class LauncherWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit LauncherWindow(DesktopSession& session);

    QLineEdit* pathField() const { return built(path_); }
    QPushButton* okButton() const { return built(ok_); }
    QPushButton* cancelButton() const { return built(cancel_); }

protected:
    void showEvent(QShowEvent* event) override;
    void buildOwnContents() override;

private:
    void launch();

    QLineEdit* path_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
