#pragma once
// Administration: installs the desktop to start instead of the host's at log-on, and
// takes that back, with notes on how to prepare the host.
#include "base/frame/FramedWindow.h"

class QPlainTextEdit;
class QPushButton;

class AdministrationWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit AdministrationWindow(DesktopSession& session);

    QPushButton* installButton() const { return install_; }
    QPushButton* uninstallButton() const { return uninstall_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPlainTextEdit* notes() const { return notes_; }

private:
    QPushButton* install_;
    QPushButton* uninstall_;
    QPushButton* cancel_;
    QPlainTextEdit* notes_;
};

// The installation notes the window shows.
QString installationNotes();
