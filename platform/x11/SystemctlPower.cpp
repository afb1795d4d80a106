#include "X11Backends.h"

#include <QProcess>
#include <QTimer>

namespace platform::x11 {

namespace {
constexpr const char* kSystemctl = "systemctl";

QString commandOf(PowerAction action)
{
    return action == PowerAction::PowerOff ? QStringLiteral("poweroff") : QStringLiteral("reboot");
}

// What systemctl said on its way out, or else how it ended.
std::optional<std::string> refusalOf(QProcess& process, const QString& otherwise)
{
    const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return (said.isEmpty() ? otherwise : said).toStdString();
}

QString endOf(int code, QProcess::ExitStatus how)
{
    return how == QProcess::CrashExit ? QStringLiteral("systemctl crashed")
                                      : QStringLiteral("systemctl ended with exit status %1").arg(code);
}
} // namespace

SystemctlPower::~SystemctlPower()
{
    // A process killed by its destructor would still report its end.
    for (QProcess* process : running_.findChildren<QProcess*>())
        process->disconnect();
}

void SystemctlPower::request(PowerAction action, Answer answer)
{
    auto* process = new QProcess(&running_);
    auto* deadline = new QTimer(process);
    // Answers once, whichever comes first: the end, a failure to start, the deadline.
    auto finish = [process, deadline, answer = std::move(answer)](const std::optional<std::string>& refusal) {
        deadline->stop();
        process->disconnect();
        if (process->state() == QProcess::NotRunning) {
            process->deleteLater();
        } else {
            QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
            process->kill();
        }
        answer(refusal);
    };
    QObject::connect(process, &QProcess::finished, process, [process, finish](int code, QProcess::ExitStatus how) {
        finish(how == QProcess::NormalExit && code == 0 ? std::nullopt : refusalOf(*process, endOf(code, how)));
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish("systemctl could not be started: " + process->errorString().toStdString());
    });
    QObject::connect(deadline, &QTimer::timeout, process, [this, process, finish] {
        const double seconds = std::chrono::duration<double>(answerWithin_).count();
        finish(refusalOf(*process, QStringLiteral("systemctl gave no answer within %1 seconds").arg(seconds)));
    });
    deadline->setSingleShot(true);
    deadline->start(answerWithin_);
    process->start(kSystemctl, {commandOf(action)});
}

} // namespace platform::x11
