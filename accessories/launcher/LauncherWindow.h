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

    QLineEdit* pathField() const { return path_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void launch();

    QLineEdit* path_;
    QPushButton* ok_;
    QPushButton* cancel_;
};
