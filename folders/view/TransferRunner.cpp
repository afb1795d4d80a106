#include "TransferRunner.h"

#include "base/widgets/Guard.h"

#include <QApplication>
#include <QProgressDialog>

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
    for (const Transfer& transfer : asked_)
        claimed_.release(transfer.destination);
}

void TransferRunner::run(const Transfer& transfer)
{
    claimed_.claim(transfer.destination);
    if (!busy())
        QApplication::setOverrideCursor(Qt::BusyCursor);
    asked_.push_back(transfer);
    reports_->asked();
    worker_.start([this, transfer, reports = reports_](const OffThreadWork::Task& task) {
        const auto tell = [&] { task.post([this] { deliver(); }); };
        TransferResult result = runTransfer(transfer, [&](qint64 copied, qint64 total) {
            if (reports->progressed(copied, total, TransferReports::Clock::now()))
                tell();
        });
        if (reports->finished(std::move(result), TransferReports::Clock::now()))
            tell();
    });
}

void TransferRunner::deliver()
{
    TransferReports::Batch batch = reports_->take(TransferReports::Clock::now());
    if (!batch.finished.empty()) {
        for (TransferResult& result : batch.finished) {
            claimed_.release(asked_.front().destination);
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
        progress_->setLabelText(QStringLiteral("Copying \"%1\"").arg(transferredName(asked_.front())));
        progress_->setCancelButton(nullptr); // a copy is finished, never left half done
        progress_->setMinimumDuration(kProgressDelayMs);
        progress_->setRange(0, kProgressSteps);
    }
    if (progress_ && total > 0)
        progress_->setValue(static_cast<int>(copied * kProgressSteps / total));
}
