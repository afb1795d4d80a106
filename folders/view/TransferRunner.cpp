#include "TransferRunner.h"

#include "base/widgets/Guard.h"

#include <QApplication>
#include <QProgressDialog>

#include <utility>

namespace {
// A copy shorter than this shows the busy pointer only.
constexpr int kProgressDelayMs = 400;
constexpr int kProgressSteps = 1000;
} // namespace

TransferRunner::TransferRunner(QWidget* window, ClaimedNames& claimed, Done done)
    : QObject(window),
      window_(window),
      claimed_(claimed),
      done_(std::move(done))
{
}

TransferRunner::~TransferRunner()
{
    // The transfer under way ends; the ones queued behind it never start.
    worker_.cancelAll();
    worker_.waitForDone();
    if (busy())
        QApplication::restoreOverrideCursor();
    for (const Asked& asked : asked_)
        claimed_.releaseKey(asked.claim);
}

void TransferRunner::run(const Transfer& transfer)
{
    if (!busy())
        QApplication::setOverrideCursor(Qt::BusyCursor);
    asked_.push_back({transfer, claimed_.claim(transfer.destination)});
    reports_->asked();
    const std::lock_guard lock(waiting_->mutex);
    waiting_->transfers.push_back(transfer);
    if (!std::exchange(waiting_->taking, true))
        worker_.start([this](const OffThreadWork::Task& task) { takeWaiting(task); });
}

// On the worker.
void TransferRunner::takeWaiting(const OffThreadWork::Task& task)
{
    while (!task.cancelled()) {
        Transfer transfer;
        {
            const std::lock_guard lock(waiting_->mutex);
            if (waiting_->transfers.empty()) {
                waiting_->taking = false;
                return;
            }
            transfer = std::move(waiting_->transfers.front());
            waiting_->transfers.pop_front();
        }
        const auto tell = [&] { task.post([this] { deliver(); }); };
        TransferResult result = runTransfer(transfer, [&](qint64 copied, qint64 total) {
            if (reports_->progressed(copied, total, TransferReports::Clock::now()))
                tell();
        });
        if (reports_->finished(std::move(result), TransferReports::Clock::now()))
            tell();
    }
}

void TransferRunner::deliver()
{
    TransferReports::Batch batch = reports_->take(TransferReports::Clock::now());
    if (!batch.finished.empty()) {
        for (TransferResult& result : batch.finished) {
            claimed_.releaseKey(asked_.front().claim);
            asked_.pop_front();
            if (!result.error.isEmpty())
                errors_.push_back(std::move(result.error));
        }
        if (progress_)
            progress_->deleteLater();
        progressShown_ = false;
        if (!busy())
            QApplication::restoreOverrideCursor();
    }
    if (batch.progress)
        showProgress(batch.progress->copied, batch.progress->total);
    if (!batch.finished.empty()) {
        guard([&] {
            if (done_)
                done_();
        });
        showErrors();
    }
}

void TransferRunner::showErrors()
{
    // A box waits in an event loop of its own, where the next batch may arrive: its
    // failures are shown after this one's.
    if (showingErrors_)
        return;
    showingErrors_ = true;
    while (!errors_.empty()) {
        const QString error = errors_.front();
        errors_.pop_front();
        guard([&] { throw EError(error); });
    }
    showingErrors_ = false;
}

void TransferRunner::showProgress(qint64 copied, qint64 total)
{
    // A copy complete at its first report never shows the window: a progress
    // window at its end resets and hides before its delay is over.
    if (!progressShown_ && copied >= total)
        return;
    if (!progressShown_ && busy()) {
        progressShown_ = true;
        progress_ = new QProgressDialog(window_);
        progress_->setWindowFlag(Qt::WindowStaysOnTopHint);
        progress_->setWindowTitle(QStringLiteral("Copying"));
        progress_->setLabelText(QStringLiteral("Copying \"%1\"").arg(transferredName(asked_.front().transfer)));
        progress_->setCancelButton(nullptr); // a copy is finished, never left half done
        progress_->setMinimumDuration(kProgressDelayMs);
        progress_->setRange(0, kProgressSteps);
    }
    if (progress_ && total > 0)
        progress_->setValue(static_cast<int>(copied * kProgressSteps / total));
}
