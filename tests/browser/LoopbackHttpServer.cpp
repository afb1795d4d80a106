#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace browsertest {

namespace {
constexpr int kPollMs = 50; // how soon a stopping server notices

[[noreturn]] void throwErrno(const char* what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

// Waits for `fd` to become readable (or writable); false when the server stops first.
bool waitReady(int fd, const std::atomic<bool>& stopping, short events = POLLIN)
{
    // A time-out (0) and an interrupted poll (-1) both go round again. A hang-up also counts as
    // ready: the recv or send that follows finds it out.
    while (!stopping) {
        pollfd p{fd, events, 0};
        if (::poll(&p, 1, kPollMs) > 0)
            return true;
    }
    return false;
}

std::string readHead(int client, const std::atomic<bool>& stopping)
{
    std::string head;
    char block[4096];
    // The search covers the whole head, because the blank line may be split over two blocks. A
    // client that leaves early yields a partial or empty head.
    while (head.find("\r\n\r\n") == std::string::npos && waitReady(client, stopping)) {
        const ssize_t received = ::recv(client, block, sizeof block, 0);
        if (received <= 0)
            break;
        head.append(block, static_cast<std::size_t>(received));
    }
    return head;
}

// False when the client has gone or the server stops first.
bool sendAll(int client, std::string_view bytes, const std::atomic<bool>& stopping)
{
    while (!bytes.empty()) {
        if (!waitReady(client, stopping, POLLOUT))
            return false;
        // MSG_NOSIGNAL keeps a client that hung up from ending the process with SIGPIPE.
        // MSG_DONTWAIT takes only what fits, so a full buffer leads back to waitReady() and the
        // stop flag.
        const ssize_t sent = ::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// A reply's flow, in blocks of many repetitions when it has no pauses; it ends
// early when the client hangs up or the server stops.
void sendFlow(int client, const Reply& reply, const std::atomic<bool>& stopping)
{
    std::string block = reply.flow;
    if (reply.pause.count() == 0)
        while (block.size() < 64 * 1024)
            block += reply.flow;
    long long left = reply.flowBytes;
    while (!stopping && left != 0) {
        if (reply.pause.count() > 0)
            std::this_thread::sleep_for(reply.pause);
        // The last block is cut to match the Content-Length: with blocks of 65561 bytes (1237
        // paragraphs of 53), 100000 bytes go as 65561 and 34439.
        const std::size_t length = left < 0 ? block.size() : std::min<std::size_t>(block.size(), left);
        if (!sendAll(client, std::string_view(block).substr(0, length), stopping))
            return;
        if (left > 0)
            left -= static_cast<long long>(length);
    }
}

std::string pathOf(const std::string& head)
{
    // "GET /a HTTP/1.1" has its spaces at 3 and 6, which gives the two characters from 4 on.
    // Without a space, start + 1 wraps to 0 and the result is empty.
    const auto start = head.find(' ');
    const auto end = head.find(' ', start + 1);
    if (start == std::string::npos || end == std::string::npos)
        return {};
    return head.substr(start + 1, end - start - 1);
}
} // namespace

Reply page(std::string_view body)
{
    return {"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(body.size()) +
                "\r\nConnection: close\r\n\r\n" + std::string(body),
            Reply::Ending::Close};
}

Reply redirect(std::string_view location)
{
    return {"HTTP/1.1 302 Found\r\nLocation: " + std::string(location) +
                "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
            Reply::Ending::Close};
}

Reply silence()
{
    return {{}, Reply::Ending::Hold};
}

namespace {
constexpr std::string_view kHtmlStart = "<html><body>";
const std::string kParagraph = "<p>A paragraph of a long page, one of very many.</p>\n";
const std::string kOpenEndedHead = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n";
} // namespace

Reply hugePage(long long bodyBytes, std::string_view start)
{
    // The length given includes `start`: 1000 bytes with the default 12 leave 988 to flow.
    // `bodyBytes` must not be below that size, as a negative flow has no end.
    const long long flowBytes = bodyBytes - static_cast<long long>(start.size());
    return {"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(bodyBytes) +
                "\r\nConnection: close\r\n\r\n" + std::string(start),
            Reply::Ending::Flow, kParagraph, flowBytes};
}

Reply endlessPage()
{
    return {kOpenEndedHead + std::string(kHtmlStart), Reply::Ending::Flow, kParagraph};
}

Reply tricklingPage(std::chrono::milliseconds pause)
{
    return {kOpenEndedHead, Reply::Ending::Flow, "x", -1, pause};
}

LoopbackHttpServer::LoopbackHttpServer()
{
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0)
        throwErrno("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0; // any free port
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listener_);
        throwErrno("listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // The order matters: once the acceptor is joined nobody adds connections, and the listener is
    // closed only when nothing polls it.
    stopping_ = true;
    acceptor_.join();
    for (Connection& c : connections_)
        c.thread.join();
    ::close(listener_);
}

std::string LoopbackHttpServer::url(std::string_view path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LoopbackHttpServer::route(const std::string& path, Reply reply)
{
    const std::lock_guard lock(mutex_);
    routes_[path] = std::move(reply);
}

std::vector<std::string> LoopbackHttpServer::requests() const
{
    const std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackHttpServer::acceptLoop()
{
    while (waitReady(listener_, stopping_)) {
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        joinServed();
        // A list keeps its elements in place, so the reference the thread holds stays valid while
        // others come and go.
        Connection& connection = connections_.emplace_back();
        connection.thread = std::thread([this, client, &connection] {
            serve(client);
            connection.served = true;
        });
    }
}

void LoopbackHttpServer::joinServed()
{
    connections_.remove_if([](Connection& c) {
        if (!c.served)
            return false;
        c.thread.join();
        return true;
    });
}

void LoopbackHttpServer::serve(int client)
{
    const std::string head = readHead(client, stopping_);
    Reply reply = page("<html><body>Not found</body></html>");
    // "HTTP/1.1 " is 9 characters and "200 OK" is 6; the Content-Length counts only the body and
    // still holds.
    reply.bytes.replace(9, 6, "404 Not Found");
    {
        const std::lock_guard lock(mutex_);
        // Recorded before the reply goes out, so a client that has its page finds its request
        // here. The reply is copied, so sending needs no lock.
        requests_.push_back(head);
        if (const auto found = routes_.find(pathOf(head)); found != routes_.end())
            reply = found->second;
    }
    sendAll(client, reply.bytes, stopping_);
    if (reply.ending == Reply::Ending::Flow) {
        ++flowing_;
        sendFlow(client, reply, stopping_);
        --flowing_;
        ::shutdown(client, SHUT_WR);
    } else if (reply.ending == Reply::Ending::Hold) {
        // Silent until the client hangs up or the server stops.
        char block[256];
        while (waitReady(client, stopping_) && ::recv(client, block, sizeof block, 0) > 0) {
        }
    } else {
        ::shutdown(client, SHUT_WR);
    }
    ::close(client);
}

} // namespace browsertest
