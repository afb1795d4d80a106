#pragma once
// Runs a window's copies and moves off the interface thread, one after another in
// the order they were asked for, on one worker that goes from each to the next
// without waiting for the interface thread, with a busy pointer and, for a copy
// that takes a while, a small progress window naming the file. What is done
// reaches the interface thread a batch at a time (TransferReports): the window
// lists its folder once per batch, then each failure of it is shown in an error
// box, in order. From the moment a transfer is asked for until its batch arrives,
// its destination's name is claimed (ClaimedNames), so that no other Paste or
// Remove picks it.
#include "base/core/OffThreadWork.h"
#include "folders/model/FileTransfer.h"
#include "folders/model/TransferReports.h"

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class QProgressDialog;
class QWidget;

class TransferRunner : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void()>;

    // `done` runs on the interface thread whenever transfers are done, once for
    // each batch of them, before their failures are shown.
    TransferRunner(QWidget* window, ClaimedNames& claimed, Done done);
    ~TransferRunner() override; // waits for a copy under way: nothing is left half done

    void run(const Transfer& transfer);
    bool busy() const { return !asked_.empty(); }

private:
    void deliver();
    void showErrors();
    void showProgress(qint64 copied, qint64 total);

    QWidget* window_;
    ClaimedNames& claimed_;
    Done done_;
    struct Asked {
        Transfer transfer;
        QString claim; // its destination's key in claimed_
    };
    std::deque<Asked> asked_;    // not yet delivered done, in order; the first runs
    std::deque<QString> errors_; // still to be shown
    bool showingErrors_ = false; // an error box is up: later failures wait their turn
    bool progressShown_ = false; // the progress window belongs to the first transfer
    // The transfers the worker has yet to start, shared with it: it takes them one
    // after another while there are any, so asking for one costs no new piece of work.
    struct Waiting {
        std::mutex mutex;
        std::deque<Transfer> transfers;
        bool taking = false; // the worker is at them
    };
    void takeWaiting(const OffThreadWork::Task& task);
    std::shared_ptr<Waiting> waiting_ = std::make_shared<Waiting>();
    std::shared_ptr<TransferReports> reports_ = std::make_shared<TransferReports>();
    QPointer<QProgressDialog> progress_;
    // Last: it goes first, waiting for the transfer under way.
    OffThreadWork worker_{OffThreadWork::Order::Serial};
};
