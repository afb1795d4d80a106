#pragma once
// Runs a window's copies and moves off the interface thread, one after another in
// the order they were asked for, with a busy pointer and, for a copy that takes a
// while, a small progress window naming the file. The window lists its folder when
// each is done; a failure is then shown in an error box. From the moment a transfer
// is asked for until it is done, its destination's name is claimed (ClaimedNames),
// so that no other Paste or Remove picks it.
#include "folders/model/FileTransfer.h"

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>

class QProgressDialog;
class QThread;
class QWidget;

class TransferRunner : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void()>;

    TransferRunner(QWidget* window, ClaimedNames& claimed);
    ~TransferRunner() override; // waits for a copy under way: nothing is left half done

    void run(const Transfer& transfer, Done done);
    bool busy() const { return worker_ != nullptr; }

private:
    struct Job {
        Transfer transfer;
        Done done;
    };
    void startNext();
    void finished(const TransferResult& result);
    void showProgress(qint64 copied, qint64 total);

    QWidget* window_;
    ClaimedNames& claimed_;
    std::deque<Job> queue_;
    QThread* worker_ = nullptr;
    QPointer<QProgressDialog> progress_;
};
