#pragma once
// The shut-down dialog reached through "Close session": shut the computer down,
// restart it, or give the host's desktop back and end. Once the desktop has been
// installed to start instead of the host's, "Return to Windows" is gone for good;
// in a log-in session the button reads "Log Out" and always stays.
#include "base/frame/FramedWindow.h"

class QPushButton;

class ShutdownDialog : public FramedWindow {
    Q_OBJECT
public:
    explicit ShutdownDialog(DesktopSession& session);

    void shutDownComputer();
    void restartComputer();
    void returnToHost();

    QPushButton* shutDownButton() const { return built(shutDown_); }
    QPushButton* restartButton() const { return built(restart_); }
    QPushButton* returnButton() const { return built(return_); }
    QPushButton* cancelButton() const { return built(cancel_); }

protected:
    void showEvent(QShowEvent* event) override;
    void buildOwnContents() override;

private:
    Picture* picture_ = nullptr;
    QPushButton* shutDown_ = nullptr;
    QPushButton* restart_ = nullptr;
    QPushButton* return_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
