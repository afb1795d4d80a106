// Runs the pagegrab executable against a real HTTP server on 127.0.0.1:80 and
// checks the request the server saw, what pagegrab printed and what "log.html"
// holds afterwards. Exits with 77 (a skip for CTest) when port 80 cannot be had.
//
//   test_pagegrab                              the Linux build
//   test_pagegrab --wine <wine64> <wineserver> <pagegrab.exe>
//                                              the Windows build, under Wine in
//                                              a Wine prefix of its own
#include "ChildProcess.h"
#include "LoopbackServer.h"
#include "WinePrefix.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <type_traits>
#include <vector>

using namespace pagegrab_test;

namespace {

// The pagegrab under test and what differs between its builds.
struct Target {
    std::vector<std::string> launcher; // what runs the program: nothing, or Wine
    std::string program;
    // The Windows C runtime writes LF on the console as CR LF.
    std::string lineEnd = "\n";
    // Windows limits a whole command line to 32767 characters.
    std::size_t longestArgument = 100'000;
    bool canLimitFileSize = true; // Wine's own server must not inherit the limit
    // Wine 8 reports a connection reset after data as an orderly close.
    bool seesResets = true;
    // Under Wine a signal ends the Windows program at once.
    bool storesWhatArrivedWhenEnded = true;
};
Target target;

// A message as the target prints it on standard output.
std::string printed(const std::string& text)
{
    std::string out;
    for (const char c : text)
        out += c == '\n' ? target.lineEnd : std::string(1, c);
    return out;
}

const std::string kExample = "Example: pagegrab.exe  example.com  /index.php\n";
const std::string kCompleted = "\nOperazione completata!\n";
const std::string kWriteFailed = "\nErrore di scrittura, impossibile salvare la risposta in log.html\n";
const std::string kOkHead = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n";

int failures = 0;

// Control bytes made visible and long texts shortened, for failure reports.
std::string shown(const std::string& bytes)
{
    std::ostringstream out;
    for (const char c : bytes.substr(0, 200)) {
        if (c == '\r')
            out << "\\r";
        else if (c == '\n')
            out << "\\n";
        else if (static_cast<unsigned char>(c) < 0x20)
            out << "\\x" << std::hex << int(c) << std::dec;
        else
            out << c;
    }
    if (bytes.size() > 200)
        out << "... (" << bytes.size() << " bytes)";
    return out.str();
}

template <typename T>
void expectEqual(const std::string& what, const T& actual, const T& expected)
{
    if (actual == expected)
        return;
    ++failures;
    if constexpr (std::is_same_v<T, std::string>)
        std::cout << "  " << what << ":\n    got      \"" << shown(actual) << "\"\n    expected \"" << shown(expected)
                  << "\"\n";
    else
        std::cout << "  " << what << ": got " << actual << ", expected " << expected << "\n";
}

void expectTrue(const std::string& what, bool holds)
{
    if (!holds) {
        ++failures;
        std::cout << "  " << what << ": does not hold\n";
    }
}

// A fresh working folder, since pagegrab writes "log.html" where it runs.
class Workspace {
public:
    Workspace()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pagegrab-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), "mkdtemp");
        folder_ = pattern;
    }
    ~Workspace() { std::filesystem::remove_all(folder_); }

    std::vector<std::string> command(const std::vector<std::string>& arguments) const
    {
        std::vector<std::string> command = target.launcher;
        command.push_back(target.program);
        command.insert(command.end(), arguments.begin(), arguments.end());
        return command;
    }
    ChildResult run(const std::vector<std::string>& arguments, const ChildLimits& limits = {}) const
    {
        return runInFolder(command(arguments), folder_, limits);
    }
    std::unique_ptr<RunningChild> start(const std::vector<std::string>& arguments) const
    {
        return std::make_unique<RunningChild>(command(arguments), folder_);
    }
    bool hasLog() const { return std::filesystem::exists(logPath()); }
    std::string log() const
    {
        std::ifstream in(logPath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void writeLog(const std::string& bytes) const { std::ofstream(logPath(), std::ios::binary) << bytes; }

    std::filesystem::path logPath() const { return folder_ / "log.html"; }

private:
    std::filesystem::path folder_;
};

std::string requestFor(const std::string& host, const std::string& path)
{
    return "GET " + path + " HTTP/1.1\r\n" + "Host: " + host + "\r\n" + "User-Agent: __DaLuN__ Software\r\n" +
           "Connection: Close\r\n" + "\r\n";
}

void sendsTheRequestAndStoresTheAnswer(LoopbackServer& server)
{
    struct Case {
        std::string host, path;
    };
    const Case cases[] = {
        {"localhost", "/index.php"},
        {"127.0.0.1", "/a b?q=%41&x=\"y\""},                           // used as typed, nothing encoded
        {"localhost", "/" + std::string(target.longestArgument, 'p')}, // far longer than any fixed buffer
    };
    const std::string answer = kOkHead + "<html>page</html>\n";
    for (const Case& c : cases) {
        const std::string label = c.host + " " + shown(c.path);
        const Workspace workspace;
        auto request = server.serveOne(answer);
        const ChildResult result = workspace.run({c.host, c.path});
        expectEqual(label + ": request", request.get(), requestFor(c.host, c.path));
        expectEqual(label + ": exit code", result.exitCode, 0);
        expectEqual(label + ": output", result.output, printed(kCompleted));
        expectEqual(label + ": log.html", workspace.log(), answer);
    }
    expectEqual("request for a 9-character host and /index.php, in bytes", requestFor("localhost", "/index.php").size(),
                std::size_t{95});
}

void appendsEachAnswerAfterTheLast(LoopbackServer& server)
{
    const Workspace workspace;
    const std::string earlier = "from an earlier run\n";
    const std::string first = kOkHead + "first";
    const std::string second = kOkHead + "second";
    workspace.writeLog(earlier);

    for (const std::string* answer : {&first, &second}) {
        auto request = server.serveOne(*answer);
        expectEqual("exit code", workspace.run({"localhost", "/"}).exitCode, 0);
        request.get();
    }
    expectEqual("log.html after two runs", workspace.log(), earlier + first + second);

    auto request = server.serveOne(""); // the server closes without a word
    const ChildResult silent = workspace.run({"localhost", "/"});
    request.get();
    expectEqual("silent server: exit code", silent.exitCode, 0);
    expectEqual("silent server: output", silent.output, printed(kCompleted));
    expectEqual("silent server: log.html", workspace.log(), earlier + first + second);
}

void storesBinaryAnswerUnchanged(LoopbackServer& server)
{
    std::string answer = kOkHead + "bare\nLF, CR LF\r\n, lone CR\r, NUL";
    answer.push_back('\0');
    answer += "\r\r\n";
    // Megabytes of every byte value, so the answer spans many receives and more
    // than is kept in memory while it arrives.
    std::minstd_rand bytes(7);
    for (int i = 0; i < 20'000'000; ++i)
        answer.push_back(static_cast<char>(bytes() & 0xff));
    answer += "last\n";

    const Workspace workspace;
    auto request = server.serveOne(answer);
    const ChildResult result = workspace.run({"localhost", "/picture.bin"});
    request.get();
    expectEqual("exit code", result.exitCode, 0);
    expectEqual("log.html", workspace.log(), answer);
}

void refusesWrongArgumentCounts(LoopbackServer&)
{
    const std::vector<std::string> cases[] = {{}, {"localhost"}, {"localhost", "/", "extra"}};
    for (const auto& arguments : cases) {
        const std::string label = std::to_string(arguments.size()) + " arguments";
        const Workspace workspace;
        const ChildResult result = workspace.run(arguments);
        expectEqual(label + ": exit code", result.exitCode, 1);
        expectEqual(label + ": output", result.output, printed("\nUsage: <prog> <link> <path>\n" + kExample));
        expectTrue(label + ": log.html exists", workspace.hasLog());
        expectEqual(label + ": log.html", workspace.log(), std::string());
    }
}

void refusesArgumentsWithLineBreaks(LoopbackServer& server)
{
    const std::vector<std::string> cases[] = {
        {"local\rhost", "/"},
        {"localhost\n", "/"},
        {"localhost", "/ HTTP/1.1\r\nX-Injected: yes"},
        {"localhost", "/index.php\n"},
    };
    for (const auto& arguments : cases) {
        const std::string label = shown(arguments[0]) + " " + shown(arguments[1]);
        const Workspace workspace;
        const ChildResult result = workspace.run(arguments);
        expectEqual(label + ": exit code", result.exitCode, 1);
        expectEqual(
            label + ": output", result.output,
            printed("\nErrore, host e percorso non possono contenere caratteri di fine riga (CR o LF)\n" + kExample));
        expectTrue(label + ": nobody connected", server.dropWaitingClients() == 0);
    }
}

void reportsUnresolvableHosts(LoopbackServer& server)
{
    // Names that cannot resolve anywhere: a reserved top-level domain, and a
    // name that would resolve were it not for the scheme or port written on it.
    for (const std::string host : {"pagegrab-test.invalid", "http://localhost", "localhost:80"}) {
        const Workspace workspace;
        const ChildResult result = workspace.run({host, "/index.php"});
        expectEqual(host + ": exit code", result.exitCode, 1);
        expectEqual(
            host + ": output", result.output,
            printed("\nErrore, impossibile risolvere l'host, ricontrolla il formato d'immissione\n" + kExample));
        expectTrue(host + ": nobody connected", server.dropWaitingClients() == 0);
        expectEqual(host + ": log.html", workspace.log(), std::string());
    }
}

void reportsRefusedConnection(LoopbackServer&)
{
    const Workspace workspace;
    // The server listens on 127.0.0.1 only; nothing answers on 127.0.0.2.
    const ChildResult result = workspace.run({"127.0.0.2", "/index.php"});
    expectEqual("exit code", result.exitCode, 1);
    expectEqual("output", result.output, printed("\nErrore di connessione\n"));
}

void keepsWhatArrivedBeforeAReceiveError(LoopbackServer& server)
{
    const Workspace workspace;
    const std::string partial = kOkHead + "<html>the first half";
    auto request = server.serveOne(partial, Ending::Reset);
    const ChildResult result = workspace.run({"localhost", "/"});
    request.get();
    expectEqual("log.html", workspace.log(), partial);
    if (!target.seesResets) {
        std::cout << "  the reset is not seen here: exit code " << result.exitCode << "\n";
        return;
    }
    expectEqual("exit code", result.exitCode, 1);
    expectEqual("output", result.output, printed("\nErrore di ricezione, la risposta in log.html e' incompleta\n"));
}

// Waits until a client is connected to port 80 (as this network sees it), for
// at most a few seconds: Wine takes a while to start a program.
bool clientConnected()
{
    for (int waited = 0; waited < 20'000; waited += 50) {
        std::ifstream table("/proc/self/net/tcp");
        std::string line;
        std::getline(table, line); // the heading
        while (std::getline(table, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state;
            fields >> slot >> local >> remote >> state;
            if (local.ends_with(":0050") && state == "01") // established
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

void aStalledRunHoldsNoOtherBack(LoopbackServer& server)
{
    // One run's server sends half a page and then nothing more; a second run in
    // the same folder meanwhile stores its whole answer. Ended, the first run
    // stores what had arrived after it.
    const Workspace workspace;
    const std::string earlier = "earlier answer\n";
    const std::string partial = kOkHead + "<html>only the start of a page";
    const std::string second = kOkHead + "<html>a whole page</html>";
    workspace.writeLog(earlier);
    auto stalled = server.serveOne(partial, Ending::Stall);
    const auto waiting = workspace.start({"localhost", "/stalls"});
    expectTrue("the first run is connected", clientConnected());
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // and served its half page
    auto request = server.serveOne(second);
    const ChildResult secondRun = workspace.start({"localhost", "/"})->finish(std::chrono::seconds(10));
    request.get();
    expectEqual("the second run: exit code", secondRun.exitCode, 0);
    expectEqual("the second run: log.html", workspace.log(), earlier + second);

    waiting->signal(SIGTERM);
    const ChildResult ended = waiting->finish();
    stalled.get();
    expectTrue("the stalled run ends at SIGTERM", ended.exitCode != 0);
    if (!target.storesWhatArrivedWhenEnded) {
        std::cout << "  a run ended by a signal stores nothing here\n";
        return;
    }
    expectEqual("the stalled run: output", ended.output,
                printed("\nInterrotto, la risposta in log.html e' incompleta\n"));
    expectEqual("log.html after SIGTERM", workspace.log(), earlier + second + partial);
}

void reportsFailedWrites(LoopbackServer& server)
{
    const std::string answer = kOkHead + std::string(50'000, 'x');
    {
        // Nothing can be written into a folder: stop before fetching anything.
        const Workspace workspace;
        std::filesystem::create_directory(workspace.logPath());
        const ChildResult result = workspace.run({"localhost", "/"});
        expectEqual("log.html a folder: exit code", result.exitCode, 1);
        expectEqual("log.html a folder: output", result.output, printed(kWriteFailed));
        expectTrue("log.html a folder: nobody connected", server.dropWaitingClients() == 0);
    }
    {
        const Workspace workspace;
        std::filesystem::create_symlink("/dev/full", workspace.logPath());
        auto request = server.serveOne(answer);
        const ChildResult result = workspace.run({"localhost", "/"});
        request.get();
        expectEqual("log.html on a full disk: exit code", result.exitCode, 1);
        expectEqual("log.html on a full disk: output", result.output, printed(kWriteFailed));
    }
    if (target.canLimitFileSize) {
        // The disk fills up half way through the answer: what was there stays,
        // and nothing of the answer.
        const Workspace workspace;
        const std::string earlier = "earlier answer\n";
        constexpr off_t kRoom = 20'000;
        workspace.writeLog(earlier);
        auto request = server.serveOne(answer);
        const ChildResult result = workspace.run({"localhost", "/"}, {.fileSize = kRoom});
        request.get();
        expectEqual("disk full half way: exit code", result.exitCode, 1);
        expectEqual("disk full half way: output", result.output, printed(kWriteFailed));
        expectEqual("disk full half way: log.html", workspace.log(), earlier);
    }
}

void appendsConcurrentRunsInOnePiece(LoopbackServer& server)
{
    // Three runs receive at the same time from a slow server that sends each
    // its answer in small pieces; each answer must still land in one piece.
    const Workspace workspace;
    std::array<std::string, 3> answers;
    std::vector<std::future<std::string>> requests;
    std::vector<std::unique_ptr<RunningChild>> runs;
    for (std::size_t i = 0; i < answers.size(); ++i)
        answers[i] = kOkHead + std::string(200'000, static_cast<char>('a' + i));
    for (const std::string& answer : answers)
        requests.push_back(server.serveOne(answer, Ending::Close, {4096, std::chrono::milliseconds(2)}));
    for (std::size_t i = 0; i < answers.size(); ++i)
        runs.push_back(workspace.start({"localhost", "/" + std::to_string(i)}));
    for (auto& run : runs)
        expectEqual("exit code", run->finish().exitCode, 0);
    for (auto& request : requests)
        request.get();

    const std::string log = workspace.log();
    std::array<std::size_t, 3> order{0, 1, 2};
    bool whole = false;
    do
        whole = whole || log == answers[order[0]] + answers[order[1]] + answers[order[2]];
    while (std::next_permutation(order.begin(), order.end()));
    expectTrue("log.html holds the three answers one after the other, each whole", whole);
    expectEqual("log.html size", log.size(), answers[0].size() * 3);
}

void runCase(const char* name, void (*body)(LoopbackServer&), LoopbackServer& server)
{
    const int failuresBefore = failures;
    std::cout << name << "\n";
    try {
        body(server);
    } catch (const std::exception& error) {
        ++failures;
        std::cout << "  stopped: " << error.what() << "\n";
    }
    if (server.dropWaitingClients() > 0) {
        ++failures;
        std::cout << "  a client connected that was never served\n";
    }
    std::cout << (failures == failuresBefore ? "  PASS\n" : "  FAIL\n");
}

} // namespace

int main(int argc, char* argv[])
{
    const bool privateNetwork = enterPrivateNetwork();
    // The prefix is made inside the private network, so that Wine's own server
    // lives there too.
    std::optional<winetest::WinePrefix> wine;
    if (argc == 5 && std::string(argv[1]) == "--wine") {
        wine.emplace(argv[2], argv[3]);
        if (!wine->ok()) {
            std::cout << "FAIL: " << wine->error() << "\n";
            return EXIT_FAILURE;
        }
        target = {{argv[2]}, argv[4], "\r\n", 30'000, false, false, false};
        std::cout << "pagegrab.exe under Wine, prefix " << wine->path() << "\n";
    } else {
        target.program = PAGEGRAB_EXECUTABLE;
    }

    std::optional<LoopbackServer> server;
    try {
        server.emplace();
    } catch (const std::system_error& error) {
        std::cout << "SKIP: no HTTP server possible on 127.0.0.1:80 (" << error.what()
                  << "), and no private network namespace to make one in\n";
        return 77;
    }
    std::cout << "serving on 127.0.0.1:80 "
              << (privateNetwork ? "in a private network namespace\n" : "of this machine\n");

    runCase("sendsTheRequestAndStoresTheAnswer", sendsTheRequestAndStoresTheAnswer, *server);
    runCase("appendsEachAnswerAfterTheLast", appendsEachAnswerAfterTheLast, *server);
    runCase("storesBinaryAnswerUnchanged", storesBinaryAnswerUnchanged, *server);
    runCase("refusesWrongArgumentCounts", refusesWrongArgumentCounts, *server);
    runCase("refusesArgumentsWithLineBreaks", refusesArgumentsWithLineBreaks, *server);
    runCase("reportsUnresolvableHosts", reportsUnresolvableHosts, *server);
    runCase("reportsRefusedConnection", reportsRefusedConnection, *server);
    runCase("keepsWhatArrivedBeforeAReceiveError", keepsWhatArrivedBeforeAReceiveError, *server);
    runCase("aStalledRunHoldsNoOtherBack", aStalledRunHoldsNoOtherBack, *server);
    runCase("reportsFailedWrites", reportsFailedWrites, *server);
    runCase("appendsConcurrentRunsInOnePiece", appendsConcurrentRunsInOnePiece, *server);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
