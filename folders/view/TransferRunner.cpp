#include "TransferRunner.h"

#include "base/widgets/Guard.h"

#include <QApplication>
#include <QProgressDialog>
#include <QThread>

#include <memory>

namespace {
// A copy shorter than this shows the busy pointer only.
constexpr int kProgressDelayMs = 400;
constexpr int kProgressSteps = 1000;
} // namespace

TransferRunner::TransferRunner(QWidget* window, ClaimedNames& claimed)
    : QObject(window),
      window_(window),
      claimed_(claimed)
{
}

TransferRunner::~TransferRunner()
{
    if (worker_) {
        worker_->wait();
        delete worker_;
        QApplication::restoreOverrideCursor();
    }
    for (const Job& job : queue_)
        claimed_.release(job.transfer.destination);
}

void TransferRunner::run(const Transfer& transfer, Done done)
{
    claimed_.claim(transfer.destination);
    queue_.push_back({transfer, std::move(done)});
    if (!busy())
        startNext();
}

void TransferRunner::startNext()
{
    if (queue_.empty())
        return;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const Transfer transfer = queue_.front().transfer;
    // Written by the worker only, read once it has finished.
    auto result = std::make_shared<TransferResult>();
    // The runner outlives the worker (its destructor waits), and a progress report
    // still queued when the runner goes is dropped with it.
    worker_ = QThread::create([transfer, result, this] {
        *result = runTransfer(transfer, [this](qint64 copied, qint64 total) {
            QMetaObject::invokeMethod(this, [this, copied, total] { showProgress(copied, total); });
        });
    });
    connect(worker_, &QThread::finished, this, [this, result] { finished(*result); });
    worker_->start();
}

void TransferRunner::showProgress(qint64 copied, qint64 total)
{
    // A copy complete at its first report never shows the window: a progress
    // window at its end resets and hides before its delay is over.
    if (!progress_ && copied >= total)
        return;
    if (!progress_ && !queue_.empty()) {
        progress_ = new QProgressDialog(window_);
        progress_->setWindowFlag(Qt::WindowStaysOnTopHint);
        progress_->setWindowTitle(QStringLiteral("Copying"));
        progress_->setLabelText(QStringLiteral("Copying \"%1\"").arg(transferredName(queue_.front().transfer)));
        progress_->setCancelButton(nullptr); // a copy is finished, never left half done
        progress_->setMinimumDuration(kProgressDelayMs);
        progress_->setRange(0, kProgressSteps);
    }
    if (progress_ && total > 0)
        progress_->setValue(static_cast<int>(copied * kProgressSteps / total));
}

void TransferRunner::finished(const TransferResult& result)
{
    worker_->deleteLater();
    worker_ = nullptr;
    if (progress_)
        progress_->deleteLater();
    QApplication::restoreOverrideCursor();
    Job job = std::move(queue_.front());
    queue_.pop_front();
    claimed_.release(job.transfer.destination);
    startNext();
    guard([&] {
        if (job.done)
            job.done();
        if (!result.error.isEmpty())
            throw EError(result.error);
    });
}
