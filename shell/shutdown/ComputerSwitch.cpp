/*
 * Turns a power action into either the start of a helper program or a request to the host, never
 * both.
 */
#include "ComputerSwitch.h"

#include "base/widgets/Guard.h"

void switchComputer(platform::Host& host, const QString& helperProgram, platform::PowerAction action)
{
    if (!helperProgram.isEmpty()) {
        host.shell->open(helperProgram.toStdString());
        return;
    }
    // The callback holds its own copy of the action, so it outlives this call.
    host.power->request(action, [action](const std::optional<std::string>& refusal) {
        if (!refusal)
            return;
        const QString what =
            action == platform::PowerAction::PowerOff ? QStringLiteral("switched off") : QStringLiteral("restarted");
        showErrorBox(QStringLiteral("The computer could not be %1: %2").arg(what, QString::fromStdString(*refusal)));
    });
}
