#pragma once
// The program launcher: starts a program, or opens a file, by the path typed in, a
// command on PATH or an installed application by its name;
// Enter in the path is OK, Escape closes it.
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
    void keyPressEvent(QKeyEvent* event) override;
    void buildOwnContents() override;

private:
    void launch();

    QLineEdit* path_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
