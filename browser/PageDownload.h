#pragma once
// Fetching one web page into a local file, as the browser's "Go!" does: the
// address handed on as typed, redirects followed, the answer's body written
// byte for byte. The body goes to a temporary file beside the target that
// replaces the target only once the transfer has completed, so a failed fetch
// leaves the previous page in place. Blocking: run it off the interface thread
// (PageDownloader does).
#include "base/session/DownloadLimits.h"

#include <QString>

#include <atomic>
#include <chrono>

struct PageRequest {
    QString address;            // as the user typed it
    QString fileName;           // where the page goes, relative to the working directory or absolute
    QString agent;              // the user agent: the program's executable file name
    DownloadLimits limits = {}; // the product's own unless the run shortened them
};

struct DownloadResult {
    enum class Status {
        Complete,        // the file now holds the whole answer
        AddressFailed,   // the address could not be fetched; reason says why
        LocalFileFailed, // the local file could not be written; reason is the error box text
        Cancelled,
    };
    Status status = Status::AddressFailed;
    QString reason;
    qint64 bytes = 0; // of the body, as received

    bool complete() const { return status == Status::Complete; }
};

// Only http, https and ftp addresses are fetched (the scheme in any case). Spaces
// before and after an address are not part of it: they are dropped before its
// scheme is looked at and before it is sent.
bool isFetchableAddress(const QString& address);

// Runs the whole transfer on the calling thread. Setting `cancel` ends it soon after.
DownloadResult downloadPage(const PageRequest& request, const std::atomic<bool>& cancel);
