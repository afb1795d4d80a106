#include "PageDownload.h"
#include "CurlLibrary.h"

#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>

#include <memory>

namespace {
using Clock = std::chrono::steady_clock;

constexpr long kMaxRedirects = 20;
const char* const kFetchedSchemes = "http,https,ftp";
const char* const kRedirectSchemes = "http,https";
const char* const kLimitsVariable = "BRAMBLEDEN_TEST_DOWNLOAD_LIMITS_MS";

struct Transfer {
    QSaveFile* file;
    const std::atomic<bool>* cancel;
    std::chrono::milliseconds stallLimit;
    curl_off_t received = 0; // as the progress counts it
    qint64 written = 0;
    Clock::time_point lastProgress = Clock::now();
    bool stalled = false;
    bool writeFailed = false;
};

size_t writeBody(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const qint64 length = static_cast<qint64>(size * count);
    if (t->file->write(data, length) != length) {
        t->writeFailed = true;
        return 0; // ends the transfer with a write error
    }
    t->written += length;
    return size * count;
}

// Called often during the transfer and about once a second while nothing
// arrives: the place to notice a stall and a cancel.
int watchProgress(void* user, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded)
{
    auto* t = static_cast<Transfer*>(user);
    const auto now = Clock::now();
    if (downloaded + uploaded != t->received) {
        t->received = downloaded + uploaded;
        t->lastProgress = now;
    }
    if (t->cancel->load())
        return 1;
    if (now - t->lastProgress >= t->stallLimit) {
        t->stalled = true;
        return 1;
    }
    return 0;
}

using EasyHandle = std::unique_ptr<CURL, decltype(CurlLibrary::easyCleanup)>;
using UrlHandle = std::unique_ptr<CURLU, decltype(CurlLibrary::urlCleanup)>;

DownloadResult failed(DownloadResult::Status status, const QString& reason)
{
    return {status, reason, 0};
}

QString curlReason(const CurlLibrary& curl, CURLcode code, const char* detail)
{
    const QString text = QString::fromUtf8(curl.easyStrerror(code));
    const QString more = QString::fromUtf8(detail).trimmed();
    return more.isEmpty() || more == text ? text : text + QStringLiteral(" (") + more + QLatin1Char(')');
}

QString seconds(std::chrono::milliseconds ms)
{
    return QString::number(static_cast<double>(ms.count()) / 1000.0);
}
} // namespace

DownloadLimits DownloadLimits::forThisRun()
{
    DownloadLimits limits;
    const QStringList parts = qEnvironmentVariable(kLimitsVariable).split(QLatin1Char(','));
    if (parts.size() == 2) {
        bool okConnect = false, okStall = false;
        const int connect = parts[0].toInt(&okConnect);
        const int stall = parts[1].toInt(&okStall);
        if (okConnect && okStall && connect > 0 && stall > 0) {
            limits.connect = std::chrono::milliseconds(connect);
            limits.stall = std::chrono::milliseconds(stall);
        }
    }
    return limits;
}

bool isFetchableAddress(const QString& address)
{
    static const QRegularExpression scheme(QStringLiteral("^(https?|ftp):"),
                                           QRegularExpression::CaseInsensitiveOption);
    return scheme.match(address).hasMatch();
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
    QSaveFile file(request.fileName);
    if (!file.open(QIODevice::WriteOnly))
        return failed(LocalFileFailed, QStringLiteral("Unable to create file \"%1\"").arg(request.fileName));

    // The address goes to the transfer as typed; spaces in it are sent encoded.
    UrlHandle url(curl.url(), curl.urlCleanup);
    const QByteArray address = request.address.toUtf8();
    const CURLUcode parsed = curl.urlSet(url.get(), CURLUPART_URL, address.constData(),
                                         CURLU_ALLOW_SPACE | CURLU_URLENCODE);
    if (parsed != CURLUE_OK)
        return failed(AddressFailed, QString::fromUtf8(curl.urlStrerror(parsed)));

    EasyHandle easy(curl.easyInit(), curl.easyCleanup);
    if (!easy)
        return failed(AddressFailed, QStringLiteral("The transfer could not be started"));
    Transfer transfer{&file, &cancel, request.limits.stall};
    char detail[CURL_ERROR_SIZE] = {};
    const QByteArray agent = request.agent.toUtf8();
    CURL* h = easy.get();
    curl.easySetopt(h, CURLOPT_CURLU, url.get());
    curl.easySetopt(h, CURLOPT_PROTOCOLS_STR, kFetchedSchemes);
    curl.easySetopt(h, CURLOPT_REDIR_PROTOCOLS_STR, kRedirectSchemes);
    curl.easySetopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easySetopt(h, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl.easySetopt(h, CURLOPT_USERAGENT, agent.constData());
    curl.easySetopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.limits.connect.count()));
    curl.easySetopt(h, CURLOPT_WRITEFUNCTION, writeBody);
    curl.easySetopt(h, CURLOPT_WRITEDATA, &transfer);
    curl.easySetopt(h, CURLOPT_NOPROGRESS, 0L);
    curl.easySetopt(h, CURLOPT_XFERINFOFUNCTION, watchProgress);
    curl.easySetopt(h, CURLOPT_XFERINFODATA, &transfer);
    curl.easySetopt(h, CURLOPT_ERRORBUFFER, detail);
    curl.easySetopt(h, CURLOPT_NOSIGNAL, 1L); // it runs on a worker thread

    const CURLcode code = curl.easyPerform(h);
    if (transfer.writeFailed)
        return failed(LocalFileFailed, QStringLiteral("Unable to write file \"%1\"").arg(request.fileName));
    if (transfer.stalled)
        return failed(AddressFailed, QStringLiteral("No answer for %1 seconds").arg(seconds(request.limits.stall)));
    if (cancel.load())
        return failed(Cancelled, QStringLiteral("Cancelled"));
    if (code != CURLE_OK)
        return failed(AddressFailed, curlReason(curl, code, detail));
    if (!file.commit())
        return failed(LocalFileFailed, QStringLiteral("Unable to write file \"%1\"").arg(request.fileName));
    return {Complete, QString(), transfer.written};
}
