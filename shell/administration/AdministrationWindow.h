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

    QPushButton* installButton() const { return built(install_); }
    QPushButton* uninstallButton() const { return built(uninstall_); }
    QPushButton* cancelButton() const { return built(cancel_); }
    QPlainTextEdit* notes() const { return built(notes_); }

protected:
    void buildOwnContents() override;

private:
    QPushButton* install_ = nullptr;
    QPushButton* uninstall_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPlainTextEdit* notes_ = nullptr;
};

// The installation notes the window shows.
QString installationNotes();
// The notes in a log-in session, where Install makes the desktop the default session.
QString sessionInstallationNotes();
