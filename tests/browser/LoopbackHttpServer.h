#pragma once
// A small HTTP server on 127.0.0.1 and a port the system picks, started by a test
// or a benchmark: every path it knows has a scripted reply, which goes out byte for
// byte. Each connection is served on a thread of its own, so a reply that never
// ends does not hold up the next client; a thread is joined once its connection has
// been served, so that a long run of requests leaves no stacks behind.
#include <atomic>
#include <chrono>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace browsertest {

struct Reply {
    enum class Ending {
        Close, // close the connection once the bytes are out
        Hold,  // keep it open and silent until the client or the server goes
        Flow,  // then send `flow` over and over as told below, then close
    };
    std::string bytes; // status line, headers and body, as sent
    Ending ending = Ending::Close;
    // A long answer made on the fly: `flow` repeated until `flowBytes` have gone
    // (without end when negative), with `pause` before each repetition.
    std::string flow = {};
    long long flowBytes = -1;
    std::chrono::milliseconds pause{0};
};

// "HTTP/1.1 200 OK" with Content-Length and Content-Type text/html.
Reply page(std::string_view body);
// A redirect to `location`.
Reply redirect(std::string_view location);
// Accepts the connection and never answers.
Reply silence();
// A page of `bodyBytes` bytes, with its length given: `start` and then
// paragraphs, as fast as the client takes them.
Reply hugePage(long long bodyBytes, std::string_view start = "<html><body>");
// A page without length that never ends, as fast as the client takes it.
Reply endlessPage();
// A page without length that never ends, one byte after each `pause`.
Reply tricklingPage(std::chrono::milliseconds pause);

class LoopbackHttpServer {
public:
    LoopbackHttpServer(); // throws std::system_error when it cannot listen
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string url(std::string_view path) const;

    // What a GET of `path` gets; unknown paths get a 404 page.
    void route(const std::string& path, Reply reply);
    // The heads of the requests received so far, in order.
    std::vector<std::string> requests() const;
    // How many flowing replies are being sent now: one ends when its client hangs up.
    int flowing() const { return flowing_; }

private:
    struct Connection {
        std::thread thread;
        std::atomic<bool> served{false};
    };

    void acceptLoop();
    void joinServed();
    void serve(int client);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> flowing_{0};
    mutable std::mutex mutex_;
    std::map<std::string, Reply> routes_;
    std::vector<std::string> requests_;
    std::list<Connection> connections_; // the acceptor's, then the destructor's
    std::thread acceptor_;
};

} // namespace browsertest
