#include "AdministrationWindow.h"

#include "Installation.h"
#include "base/core/Error.h"
#include "base/session/DesktopSession.h"
#include "base/widgets/Guard.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// Fixed pixel layout: the buttons end at 16 + 123 = 139, six pixels before the notes begin at 145.
// Widening them means moving the notes.
constexpr int kButtonLeft = 16;
constexpr QSize kButtonSize{123, 25};
constexpr QRect kNotesPlace{145, 56, 239, 216};
constexpr int kNotesFontPixels = 11;
} // namespace

QString sessionInstallationNotes()
{
    return QStringLiteral("Brambleden version 0.1\n"
                          "\n"
                          "This is the Brambleden log-in session.\n"
                          "\n"
                          "\"Install Brambleden\" makes Brambleden your session at every log-in: the log-in "
                          "screen starts it for you until you pick another session there.\n"
                          "\n"
                          "\"Uninstall Brambleden\" gives that choice back to the log-in screen.\n"
                          "\n"
                          "Nothing else changes: other desktops do not start Brambleden, and \"Close session\" "
                          "then \"Log Out\" always ends the session.");
}

QString installationNotes()
{
    return QStringLiteral(
        "Brambleden needs a Windows XP installation with only one user.\n"
        "\n"
        "Brambleden version 0.1\n"
        "\n"
        "To install it:\n"
        "1. Copy the Brambleden folder to the root of drive C:.\n"
        "2. Put the shortcut of Brambleden into your Windows start-up folder.\n"
        "3. Switch off the graphical boot screen: add the /NOGUIBOOT option to the boot configuration.\n"
        "4. Switch off the Windows welcome screen in the user accounts settings.\n"
        "5. Start Brambleden, open \"Administration\" from the menu and click on \"Install\"; "
        "confirm every window that comes up.\n"
        "6. Restart the computer.");
}

AdministrationWindow::AdministrationWindow(DesktopSession& session) : FramedWindow(WindowId::Administration, session) {}

void AdministrationWindow::buildOwnContents()
{
    auto button = [this](const char* caption, int top) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setGeometry(QRect(QPoint(kButtonLeft, top), kButtonSize));
        return b;
    };
    install_ = button("Install Brambleden", 96);
    uninstall_ = button("Uninstall Brambleden", 152);
    cancel_ = button("Cancel", 208);
    if (session().logInSession()) {
        bindEvent(install_, &QPushButton::clicked, this, [&host = session().host()] {
            if (!installation::installAsSession(host))
                throw EError(QStringLiteral("Unable to make Brambleden the session at log-in"));
        });
        bindEvent(uninstall_, &QPushButton::clicked, this,
                  [&host = session().host()] { installation::uninstallAsSession(host); });
    } else {
        bindEvent(install_, &QPushButton::clicked, this,
                  [&host = session().host(), &places = session().places()] { installation::install(host, places); });
        bindEvent(uninstall_, &QPushButton::clicked, this,
                  [&host = session().host()] { installation::uninstall(host); });
    }
    connect(cancel_, &QPushButton::clicked, this, &QWidget::hide); // plainly, no fade

    notes_ = new QPlainTextEdit(session().logInSession() ? sessionInstallationNotes() : installationNotes(), this);
    notes_->setGeometry(kNotesPlace);
    notes_->setReadOnly(true);
    notes_->setAccessibleName(QStringLiteral("Installation notes"));
    notes_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QFont font = notes_->font();
    font.setPixelSize(kNotesFontPixels);
    notes_->setFont(font);
    QPalette palette = notes_->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::red);
    notes_->setPalette(palette);
}
