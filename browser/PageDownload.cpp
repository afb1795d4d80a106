/*
 * Fetches one address with libcurl into a replacement file on the calling thread, which blocks
 * until the transfer ends. One `Transfer` record on `downloadPage`'s stack is shared by both
 * callbacks: `writeBody` stores the body and enforces the size limit, `watchProgress` judges
 * silence, speed and cancelling. A callback that stops the transfer for a limit or a failed write
 * notes why in `ending`, because libcurl's own code would only say that a callback gave up.
 * `downloadPage` therefore reads `ending` first, then the cancel flag, then libcurl's code, and
 * commits the file only when all three are clear.
 */
#include "PageDownload.h"
#include "CurlLibrary.h"
#include "platform/file/FileReplacement.h"

#include <QRegularExpression>

#include <memory>
#include <optional>

namespace {
using Clock = std::chrono::steady_clock;

// A `long`, as libcurl reads its numeric options in that type. A chain with more redirects than
// this ends as a failed address.
constexpr long kMaxRedirects = 20;
// What one read from the connection may bring: large pieces keep a fast transfer's
// reads, polls and progress calls few (the default is 16 KiB).
constexpr long kReceiveBufferBytes = 512 * 1024;
constexpr const char* kFetchedSchemes = "http,https,ftp";
// Narrower than the schemes a user may type: an ftp address can be opened directly, but a redirect
// to one fails.
constexpr const char* kRedirectSchemes = "http,https";

// Holds pointers only, so the file, the flag and the limits must outlive the transfer.
struct Transfer {
    platform::file::FileReplacement* file;
    const std::atomic<bool>* cancel;
    const DownloadLimits* limits;
    curl_off_t received = 0; // as the progress counts it
    qint64 written = 0;
    // Starts with the record, so the wait for a connection and for the first byte counts towards a
    // stall too.
    Clock::time_point lastProgress = Clock::now();
    // The span the speed is judged over: it begins with the answer's first byte.
    std::optional<Clock::time_point> spanStart = std::nullopt;
    curl_off_t spanStartReceived = 0;
    enum class Ending { Running, Stalled, TooSlow, TooLarge, WriteFailed };
    Ending ending = Ending::Running;
};

size_t writeBody(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    const qint64 length = static_cast<qint64>(bytes);
    // Tested before the write, so the file never grows past the limit. With a limit of 100 and 90
    // written, a piece of 10 is stored and one of 11 ends the transfer.
    if (t->written + length > t->limits->largestPage) {
        t->ending = Transfer::Ending::TooLarge;
        return 0; // ends the transfer with a write error
    }
    if (!t->file->write(data, length)) {
        t->ending = Transfer::Ending::WriteFailed;
        return 0;
    }
    t->written += length;
    return size * count;
}

// Whether the span since the answer began (or since the last span ended) brought
// too little; each span that brought enough starts the next.
bool tooSlow(Transfer& t, Clock::time_point now)
{
    if (!t.spanStart || now - *t.spanStart < t.limits->stall)
        return false;
    const double seconds = std::chrono::duration<double>(now - *t.spanStart).count();
    // With a stall limit of 30 seconds and a slowest rate of 1024 bytes, a span of exactly 30
    // seconds must bring at least 30720 bytes. The measured length is used because the callback
    // may come later than the limit, and a longer span must bring more.
    if (static_cast<double>(t.received - t.spanStartReceived) < seconds * static_cast<double>(t.limits->slowestRate))
        return true;
    t.spanStart = now;
    t.spanStartReceived = t.received;
    return false;
}

// Called often during the transfer and about once a second while nothing
// arrives: the place to notice a stall, a crawl and a cancel.
int watchProgress(void* user, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded)
{
    auto* t = static_cast<Transfer*>(user);
    const auto now = Clock::now();
    if (downloaded + uploaded != t->received) {
        t->received = downloaded + uploaded;
        t->lastProgress = now;
        if (!t->spanStart)
            t->spanStart = now;
    }
    // Leaves `ending` at `Running`; `downloadPage` recognises this case by the flag itself.
    if (t->cancel->load())
        return 1;
    // Silence is tested first, so a transfer that brings nothing more is reported as stalled
    // rather than slow.
    if (now - t->lastProgress >= t->limits->stall)
        t->ending = Transfer::Ending::Stalled;
    else if (tooSlow(*t, now))
        t->ending = Transfer::Ending::TooSlow;
    return t->ending == Transfer::Ending::Running ? 0 : 1;
}

using EasyHandle = std::unique_ptr<CURL, decltype(CurlLibrary::easyCleanup)>;
using UrlHandle = std::unique_ptr<CURLU, decltype(CurlLibrary::urlCleanup)>;

DownloadResult failed(DownloadResult::Status status, const QString& reason)
{
    return {status, reason, 0};
}

// The general text for the code, followed by libcurl's detail in brackets unless that is empty or
// says the same.
QString curlReason(const CurlLibrary& curl, CURLcode code, const char* detail)
{
    const QString text = QString::fromUtf8(curl.easyStrerror(code));
    const QString more = QString::fromUtf8(detail).trimmed();
    return more.isEmpty() || more == text ? text : text + QStringLiteral(" (") + more + QLatin1Char(')');
}

// Fractions are kept: 1500 ms gives "1.5", 30000 ms gives "30".
QString seconds(std::chrono::milliseconds ms)
{
    return QString::number(static_cast<double>(ms.count()) / 1000.0);
}

// "1 KiB", "256 MiB": a size as the limits are set, in the largest whole unit.
QString wholeUnits(qint64 bytes)
{
    // Only exact multiples take a unit: 1572864 is no whole number of MiB and gives "1536 KiB",
    // while 1500 gives "1500 bytes".
    for (const auto& [shift, unit] : {std::pair{20, "MiB"}, std::pair{10, "KiB"}})
        if (bytes >= (qint64(1) << shift) && bytes % (qint64(1) << shift) == 0)
            return QStringLiteral("%1 %2").arg(bytes >> shift).arg(QLatin1String(unit));
    return QStringLiteral("%1 bytes").arg(bytes);
}

QString endingReason(Transfer::Ending ending, const PageRequest& request)
{
    const DownloadLimits& limits = request.limits;
    switch (ending) {
    case Transfer::Ending::Stalled:
        return QStringLiteral("No answer for %1 seconds").arg(seconds(limits.stall));
    case Transfer::Ending::TooSlow:
        return QStringLiteral("Too slow: less than %1 a second for %2 seconds")
            .arg(wholeUnits(limits.slowestRate), seconds(limits.stall));
    case Transfer::Ending::TooLarge:
        return QStringLiteral("The page is larger than %1, the most the browser stores; the page before it is kept")
            .arg(wholeUnits(limits.largestPage));
    case Transfer::Ending::WriteFailed:
    case Transfer::Ending::Running:
        break;
    }
    return QStringLiteral("Unable to write file \"%1\"").arg(request.fileName);
}
} // namespace

bool isFetchableAddress(const QString& address)
{
    // Anchored at the start, so an address typed without a scheme is refused here instead of being
    // left to libcurl's guess.
    static const QRegularExpression scheme(QStringLiteral("^(https?|ftp):"), QRegularExpression::CaseInsensitiveOption);
    return scheme.match(address.trimmed()).hasMatch();
}

DownloadResult downloadPage(const PageRequest& request, const std::atomic<bool>& cancel)
{
    using enum DownloadResult::Status;
    if (!isFetchableAddress(request.address))
        return failed(AddressFailed, QStringLiteral("Only http, https and ftp addresses can be opened"));

    QString loadFailure;
    const CurlLibrary* library = curlLibrary(&loadFailure);
    if (!library)
        return failed(AddressFailed, loadFailure);
    const CurlLibrary& curl = *library;
    platform::file::FileReplacement file(request.fileName);
    if (!file.open())
        return failed(LocalFileFailed, QStringLiteral("Unable to create file \"%1\"").arg(request.fileName));

    // The address goes to the transfer as typed; spaces inside it are sent encoded.
    UrlHandle url(curl.url(), curl.urlCleanup);
    const QByteArray address = request.address.trimmed().toUtf8();
    const CURLUcode parsed =
        curl.urlSet(url.get(), CURLUPART_URL, address.constData(), CURLU_ALLOW_SPACE | CURLU_URLENCODE);
    if (parsed != CURLUE_OK)
        return failed(AddressFailed, QString::fromUtf8(curl.urlStrerror(parsed)));

    // Declared after `url`, so it is destroyed first and never holds a URL handle that is already
    // gone.
    EasyHandle easy(curl.easyInit(), curl.easyCleanup);
    if (!easy)
        return failed(AddressFailed, QStringLiteral("The transfer could not be started"));
    Transfer transfer{&file, &cancel, &request.limits};
    // Starts empty, so `curlReason` adds no detail when libcurl writes none.
    char detail[CURL_ERROR_SIZE] = {};
    const QByteArray agent = request.agent.toUtf8();
    CURL* h = easy.get();
    curl.easySetopt(h, CURLOPT_CURLU, url.get());
    curl.easySetopt(h, CURLOPT_PROTOCOLS_STR, kFetchedSchemes);
    curl.easySetopt(h, CURLOPT_REDIR_PROTOCOLS_STR, kRedirectSchemes);
    curl.easySetopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easySetopt(h, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl.easySetopt(h, CURLOPT_USERAGENT, agent.constData());
    // Bounds the connecting phase alone; running out of it arrives as a libcurl code, not through
    // `ending`.
    curl.easySetopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.limits.connect.count()));
    curl.easySetopt(h, CURLOPT_WRITEFUNCTION, writeBody);
    curl.easySetopt(h, CURLOPT_WRITEDATA, &transfer);
    // Progress calls are off by default; without this line `watchProgress` would never run, and
    // neither stalls nor cancelling would be noticed.
    curl.easySetopt(h, CURLOPT_NOPROGRESS, 0L);
    curl.easySetopt(h, CURLOPT_XFERINFOFUNCTION, watchProgress);
    curl.easySetopt(h, CURLOPT_XFERINFODATA, &transfer);
    curl.easySetopt(h, CURLOPT_ERRORBUFFER, detail);
    curl.easySetopt(h, CURLOPT_NOSIGNAL, 1L); // it runs on a worker thread
    curl.easySetopt(h, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);

    const CURLcode code = curl.easyPerform(h);
    if (transfer.ending != Transfer::Ending::Running)
        return failed(transfer.ending == Transfer::Ending::WriteFailed ? LocalFileFailed : AddressFailed,
                      endingReason(transfer.ending, request));
    // A cancel that comes just after the last byte still counts: the file is not committed even
    // though the transfer succeeded.
    if (cancel.load())
        return failed(Cancelled, QStringLiteral("Cancelled"));
    // An HTTP error status is not a failure here, as libcurl reports it as success unless told
    // otherwise: the server's error page is stored like any other.
    if (code != CURLE_OK)
        return failed(AddressFailed, curlReason(curl, code, detail));
    if (!file.commit())
        return failed(LocalFileFailed, QStringLiteral("Unable to write file \"%1\"").arg(request.fileName));
    return {Complete, QString(), transfer.written};
}
