#include "ShutdownDialog.h"

#include "ComputerSwitch.h"
#include "base/core/Places.h"
#include "base/core/TextFile.h"
#include "base/session/DesktopSession.h"
#include "base/widgets/Guard.h"
#include "base/widgets/Picture.h"
#include "base/widgets/ArtPictures.h"
#include "data/artwork/ArtPaths.h"
#include "platform/Host.h"

#include <QFileInfo>
#include <QPushButton>

namespace {
constexpr QRect kPicturePlace{8, 32, 210, 258};
constexpr int kButtonLeft = 240;
constexpr QSize kButtonSize{136, 41};
constexpr const char* kAccessibleTitle = "Close session";
} // namespace

ShutdownDialog::ShutdownDialog(DesktopSession& session) : FramedWindow(WindowId::ShutDown, session)
{
    // The dialog shows no title; assistive tools call it after the entry that opens it.
    setAccessibleName(kAccessibleTitle);
    pieces().titleStrip->setAccessibleName(kAccessibleTitle);
}

void ShutdownDialog::buildOwnContents()
{
    picture_ = new Picture(this);
    picture_->setPicture(artPixmap(art::kShutdownPicture));
    picture_->setGeometry(kPicturePlace);

    auto button = [this](const char* caption, int top, void (ShutdownDialog::*action)()) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setGeometry(QRect(QPoint(kButtonLeft, top), kButtonSize));
        bindEvent(b, &QPushButton::clicked, this, action);
        return b;
    };
    shutDown_ = button("Shutdown Computer", 56, &ShutdownDialog::shutDownComputer);
    restart_ = button("Restart Computer", 112, &ShutdownDialog::restartComputer);
    // In a log-in session the desktop's end is the session's.
    return_ = button(session().logInSession() ? "Log Out" : "Return to Windows", 168, &ShutdownDialog::returnToHost);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setGeometry(QRect(QPoint(kButtonLeft, 224), kButtonSize));
    connect(cancel_, &QPushButton::clicked, this, &QWidget::hide); // plainly, no fade
}

void ShutdownDialog::showEvent(QShowEvent* event)
{
    // The way out of a log-in session is never taken away.
    if (!session().logInSession() && QFileInfo::exists(hostPath(session().places().file(PlaceFile::InstalledMarker))))
        return_->hide();
    // Every opening starts on Cancel: no single key may switch the computer off.
    cancel_->setFocus(Qt::OtherFocusReason);
    FramedWindow::showEvent(event);
}

void ShutdownDialog::shutDownComputer()
{
    // The dialog stays open and the desktop keeps running.
    switchComputer(session().host(), session().places().file(PlaceFile::ShutDownProgram),
                   platform::PowerAction::PowerOff);
}

void ShutdownDialog::restartComputer()
{
    switchComputer(session().host(), session().places().file(PlaceFile::RestartProgram), platform::PowerAction::Reboot);
}

void ShutdownDialog::returnToHost()
{
    // The program gives the host's desktop back on its way out.
    session().requestEnd(DesktopSession::HostAtEnd::GivenBack);
}
