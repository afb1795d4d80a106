#pragma once
// A scripted HTTP server on 127.0.0.1:80, the port pagegrab always uses, for
// tests and benchmarks that run the real executable against a real socket.
#include <chrono>
#include <cstddef>
#include <future>
#include <string>
#include <string_view>

namespace pagegrab_test {

// Moves this thread, and the threads and processes it starts from now on, into
// a network namespace of its own where only the loopback interface is up: port
// 80 is free there whatever runs on the machine, and no name lookup leaves it.
// False when the system does not allow it (the network stays as it was).
bool enterPrivateNetwork();

enum class Ending {
    Close, // an orderly close: the client reads the end of the answer
    Reset, // a reset: the client's receive fails
    Stall, // nothing more is sent and the connection stays open until the client goes
};

// How the answer is sent: in pieces with a pause after each, so that a slow
// server can be played. The default sends it all at once.
struct Pacing {
    std::size_t piece = 0;
    std::chrono::milliseconds pause{0};
};

class LoopbackServer {
public:
    // Listens on 127.0.0.1:80; throws std::system_error when that fails.
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Serves the next client in the background: reads its request up to the
    // empty line, sends the answer and ends the connection. The future holds
    // the request bytes; answer must stay alive until the future is ready.
    std::future<std::string> serveOne(std::string_view answer, Ending ending = Ending::Close, Pacing pacing = {});

    // Closes the connections of clients that nobody served, so that they do
    // not reach a later serveOne; returns how many there were.
    int dropWaitingClients();

private:
    int listener_;
};

} // namespace pagegrab_test
