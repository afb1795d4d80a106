#pragma once
// Runs one page download at a time off the interface thread and reports its end on
// the thread that started it, so the desktop keeps working while a page arrives.
#include "PageDownload.h"
#include "base/core/OffThreadWork.h"

#include <QObject>

class PageDownloader : public QObject {
    Q_OBJECT
public:
    explicit PageDownloader(QObject* parent = nullptr);
    ~PageDownloader() override; // cancels a running download and waits for it

    // False, and nothing starts, while a download runs.
    bool start(const PageRequest& request);
    // Stops the running download: the downloader is free at once and `finished`
    // never comes for it. Its transfer ends on the worker soon after, before the
    // next download starts, and leaves the previous file in place.
    void cancel();
    bool busy() const { return busy_; }

signals:
    void finished(const PageRequest& request, const DownloadResult& result);

private:
    bool busy_ = false;
    // One download after the other: a cancelled one still ending and the next one
    // never write the same file at once.
    OffThreadWork downloads_{OffThreadWork::Order::Serial};
    OffThreadWork::Piece running_;
};
