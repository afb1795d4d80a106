#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace browsertest {

namespace {
constexpr int kPollMs = 50; // how soon a stopping server notices

[[noreturn]] void throwErrno(const char* what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

// Waits for `fd` to become readable; false when the server stops first.
bool waitReadable(int fd, const std::atomic<bool>& stopping)
{
    while (!stopping) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, kPollMs) > 0)
            return true;
    }
    return false;
}

std::string readHead(int client, const std::atomic<bool>& stopping)
{
    std::string head;
    char block[4096];
    while (head.find("\r\n\r\n") == std::string::npos && waitReadable(client, stopping)) {
        const ssize_t received = ::recv(client, block, sizeof block, 0);
        if (received <= 0)
            break;
        head.append(block, static_cast<std::size_t>(received));
    }
    return head;
}

void sendAll(int client, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t sent = ::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

std::string pathOf(const std::string& head)
{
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
    stopping_ = true;
    acceptor_.join();
    for (std::thread& t : connections_)
        t.join();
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
    while (waitReadable(listener_, stopping_)) {
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0)
            connections_.emplace_back([this, client] { serve(client); });
    }
}

void LoopbackHttpServer::serve(int client)
{
    const std::string head = readHead(client, stopping_);
    Reply reply = page("<html><body>Not found</body></html>");
    reply.bytes.replace(9, 6, "404 Not Found");
    {
        const std::lock_guard lock(mutex_);
        requests_.push_back(head);
        if (const auto found = routes_.find(pathOf(head)); found != routes_.end())
            reply = found->second;
    }
    sendAll(client, reply.bytes);
    if (reply.ending == Reply::Ending::Hold) {
        // Silent until the client hangs up or the server stops.
        char block[256];
        while (waitReadable(client, stopping_) && ::recv(client, block, sizeof block, 0) > 0) {
        }
    } else {
        ::shutdown(client, SHUT_WR);
    }
    ::close(client);
}

} // namespace browsertest
