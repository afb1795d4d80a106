#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace pagegrab_test {

namespace {

// Long enough for a slow machine, short enough that a client that never comes
// (or never finishes its request) fails the run instead of hanging it.
constexpr int kPatienceMs = 20'000;

[[noreturn]] void throwErrno(const char* what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

bool bringLoopbackUp()
{
    const int control = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (control < 0)
        return false;
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool up = ::ioctl(control, SIOCGIFFLAGS, &request) == 0;
    // The current flags are read first, so that setting them again adds IFF_UP without clearing
    // the others.
    request.ifr_flags |= IFF_UP;
    up = up && ::ioctl(control, SIOCSIFFLAGS, &request) == 0;
    ::close(control);
    return up;
}

std::string readRequest(int client)
{
    std::string request;
    char block[4096];
    // Stops at the empty line that ends the headers and doesn't wait for a body. If the client
    // closes or the receive times out, whatever has arrived is returned.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t received = ::recv(client, block, sizeof block, 0);
        if (received <= 0)
            break;
        request.append(block, static_cast<std::size_t>(received));
    }
    return request;
}

void sendAll(int client, std::string_view bytes)
{
    while (!bytes.empty()) {
        // With MSG_NOSIGNAL a client that has gone gives an error here instead of a SIGPIPE that
        // would end the test program.
        const ssize_t sent = ::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

void sendPaced(int client, std::string_view bytes, Pacing pacing)
{
    if (pacing.piece == 0)
        return sendAll(client, bytes);
    while (!bytes.empty()) {
        // Ten bytes with a piece of 4 go out as 4, 4 and 2, with a pause after the last one too.
        const std::size_t piece = std::min(pacing.piece, bytes.size());
        sendAll(client, bytes.substr(0, piece));
        bytes.remove_prefix(piece);
        std::this_thread::sleep_for(pacing.pause);
    }
}

// Waits, within the patience, until the client closes its end or is gone.
void waitForClientToGo(int client)
{
    char block[4096];
    while (::recv(client, block, sizeof block, 0) > 0) {
    }
}

// Whether the peer of `client` has read every byte sent to it, as the network's
// socket table tells: the peer's own entry, named by its port, with nothing left
// in its receive queue.
bool peerReadEverything(int client)
{
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    if (::getpeername(client, reinterpret_cast<sockaddr*>(&peer), &size) != 0)
        return true;
    char ownName[16];
    std::snprintf(ownName, sizeof ownName, ":%04X", unsigned(ntohs(peer.sin_port)));
    std::ifstream table("/proc/self/net/tcp");
    std::string line;
    std::getline(table, line); // the heading
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues;
        fields >> slot >> local >> remote >> state >> queues;
        if (local.ends_with(ownName))
            return queues.ends_with(":00000000");
    }
    return true;
}

// A reset throws away what the peer has not read yet: it is sent only once the
// peer has read the answer (a program under Wine on a busy machine may be slow to),
// for at most a few seconds.
void resetOnClose(int client)
{
    for (int waited = 0; waited < 5'000 && !peerReadEverything(client); waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const linger abort{1, 0};
    ::setsockopt(client, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
}

} // namespace

bool enterPrivateNetwork()
{
    return ::unshare(CLONE_NEWNET) == 0 && bringLoopbackUp();
}

LoopbackServer::LoopbackServer() : listener_(::socket(AF_INET, SOCK_STREAM, 0))
{
    if (listener_ < 0)
        throwErrno("socket");
    const int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(80);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 8) != 0) {
        // Kept aside because close may overwrite errno before the exception is built.
        const int error = errno;
        ::close(listener_);
        throw std::system_error(error, std::generic_category(), "listen on 127.0.0.1:80");
    }
}

LoopbackServer::~LoopbackServer()
{
    ::close(listener_);
}

std::future<std::string> LoopbackServer::serveOne(std::string_view answer, Ending ending, Pacing pacing)
{
    return std::async(std::launch::async, [this, answer, ending, pacing] {
        pollfd waiting{listener_, POLLIN, 0};
        // An exception thrown in this task is stored in the future and reaches the test when it
        // calls get().
        if (::poll(&waiting, 1, kPatienceMs) != 1)
            throw std::runtime_error("no client connected to 127.0.0.1:80");
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0)
            throwErrno("accept");
        // 20,000 ms become 20 seconds, and they apply to each receive on its own, not to the whole
        // exchange.
        const timeval patience{kPatienceMs / 1000, 0};
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

        std::string request = readRequest(client);
        sendPaced(client, answer, pacing);
        if (ending == Ending::Stall)
            waitForClientToGo(client);
        if (ending == Ending::Reset)
            resetOnClose(client);
        ::close(client);
        return request;
    });
}

int LoopbackServer::dropWaitingClients()
{
    int dropped = 0;
    // A timeout of zero takes only clients already waiting, so the loop ends at once when the
    // queue is empty.
    for (pollfd waiting{listener_, POLLIN, 0}; ::poll(&waiting, 1, 0) == 1; ++dropped)
        ::close(::accept(listener_, nullptr, nullptr));
    return dropped;
}

} // namespace pagegrab_test
