#include "Connection.h"

#include <array>
#include <cstring>

#ifndef _WIN32
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace pagegrab {

namespace {

constexpr unsigned short kHttpPort = 80;
// Large enough that a big page costs few receive calls and writes; each
// receive returns what has arrived so far, so nothing waits for a full block.
constexpr std::size_t kReceiveBlockSize = 256 * 1024;

#ifdef _WIN32
constexpr NativeSocket kNoSocket = INVALID_SOCKET;
constexpr int kSendFlags = 0;

bool receivingEnded()
{
    return false;
}

int receiveSome(NativeSocket socket, char* buffer, std::size_t size)
{
    return ::recv(socket, buffer, static_cast<int>(size), 0);
}

int sendSome(NativeSocket socket, std::string_view bytes)
{
    return ::send(socket, bytes.data(), static_cast<int>(bytes.size()), kSendFlags);
}

void closeSocket(NativeSocket socket)
{
    ::closesocket(socket);
}
#else
constexpr NativeSocket kNoSocket = -1;
// A server that closes before taking the whole request must not kill the
// process with SIGPIPE.
constexpr int kSendFlags = MSG_NOSIGNAL;

// Set by a termination signal once endReceivingOnTermination has run.
volatile std::sig_atomic_t endAsked = 0;
// How often a receive that waits looks whether the run was asked to end.
constexpr int kEndCheckMs = 100;

void askToEnd(int)
{
    endAsked = 1;
}

bool receivingEnded()
{
    return endAsked != 0;
}

ssize_t receiveSome(NativeSocket socket, char* buffer, std::size_t size)
{
    for (;;) {
        if (receivingEnded())
            return -1;
        pollfd ready{socket, POLLIN, 0};
        const int polled = ::poll(&ready, 1, kEndCheckMs);
        if (polled < 0 && errno != EINTR)
            return -1;
        if (polled > 0)
            return ::recv(socket, buffer, size, 0);
    }
}

ssize_t sendSome(NativeSocket socket, std::string_view bytes)
{
    return ::send(socket, bytes.data(), bytes.size(), kSendFlags);
}

void closeSocket(NativeSocket socket)
{
    ::close(socket);
}
#endif

} // namespace

void endReceivingOnTermination()
{
#ifndef _WIN32
    struct sigaction action {};
    action.sa_handler = askToEnd;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
#endif
}

SocketLibrary::SocketLibrary()
{
#ifdef _WIN32
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data); // a failure shows up as a failed connect
#endif
}

SocketLibrary::~SocketLibrary()
{
#ifdef _WIN32
    WSACleanup();
#endif
}

Connection::Connection() : socket_(::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP)) {}

Connection::~Connection()
{
    if (socket_ != kNoSocket)
        closeSocket(socket_);
}

OpenResult Connection::open(const char* host)
{
    // gethostbyname answers with IPv4 addresses only, in the resolver's order.
    const hostent* entry = ::gethostbyname(host);
    if (entry == nullptr || entry->h_addrtype != AF_INET || entry->h_addr_list[0] == nullptr)
        return OpenResult::HostNotFound;

    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(kHttpPort);
    std::memcpy(&server.sin_addr, entry->h_addr_list[0], sizeof server.sin_addr);

    if (socket_ == kNoSocket || ::connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0)
        return OpenResult::ConnectionFailed;
    return OpenResult::Connected;
}

void Connection::send(std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto sent = sendSome(socket_, bytes);
        if (sent <= 0)
            return; // whatever the server says (or not) is still received
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

ReceiveResult Connection::receiveInto(Spool& answer)
{
    static std::array<char, kReceiveBlockSize> block;
    for (;;) {
        const auto received = receiveSome(socket_, block.data(), block.size());
        if (received > 0 && !answer.add({block.data(), static_cast<std::size_t>(received)}))
            return ReceiveResult::SpoolFailed;
        if (receivingEnded())
            return ReceiveResult::Ended;
        if (received == 0)
            return ReceiveResult::ClosedByServer;
        if (received < 0)
            return ReceiveResult::ReceiveFailed;
    }
}

} // namespace pagegrab
