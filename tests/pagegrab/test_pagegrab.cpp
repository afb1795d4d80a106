// Runs the pagegrab executable against a real HTTP server on 127.0.0.1:80 and
// checks the request the server saw, what pagegrab printed and what "log.html"
// holds afterwards. Exits with 77 (a skip for CTest) when port 80 cannot be had.
#include "ChildProcess.h"
#include "LoopbackServer.h"

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

using namespace pagegrab_test;

namespace {

const std::string example = "Example: pagegrab.exe  example.com  /index.php\n";
const std::string completed = "\nOperazione completata!\n";
const std::string okHead = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n";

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
        std::cout << "  " << what << ":\n    got      \"" << shown(actual) << "\"\n    expected \""
                  << shown(expected) << "\"\n";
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

    ChildResult run(const std::vector<std::string>& arguments) const
    {
        return runInFolder(PAGEGRAB_EXECUTABLE, arguments, folder_);
    }
    bool hasLog() const { return std::filesystem::exists(logPath()); }
    std::string log() const
    {
        std::ifstream in(logPath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void writeLog(const std::string& bytes) const
    {
        std::ofstream(logPath(), std::ios::binary) << bytes;
    }

private:
    std::filesystem::path logPath() const { return folder_ / "log.html"; }
    std::filesystem::path folder_;
};

std::string requestFor(const std::string& host, const std::string& path)
{
    return "GET " + path + " HTTP/1.1\r\n" + "Host: " + host + "\r\n"
        + "User-Agent: __DaLuN__ Software\r\n" + "Connection: Close\r\n" + "\r\n";
}

void sendsTheRequestAndStoresTheAnswer(LoopbackServer& server)
{
    struct Case {
        std::string host, path;
    };
    const Case cases[] = {
        {"localhost", "/index.php"},
        {"127.0.0.1", "/a b?q=%41&x=\"y\""}, // used as typed, nothing encoded
        {"localhost", "/" + std::string(100'000, 'p')}, // far longer than any fixed buffer
    };
    const std::string answer = okHead + "<html>page</html>\n";
    for (const Case& c : cases) {
        const std::string label = c.host + " " + shown(c.path);
        const Workspace workspace;
        auto request = server.serveOne(answer);
        const ChildResult result = workspace.run({c.host, c.path});
        expectEqual(label + ": request", request.get(), requestFor(c.host, c.path));
        expectEqual(label + ": exit code", result.exitCode, 0);
        expectEqual(label + ": output", result.output, completed);
        expectEqual(label + ": log.html", workspace.log(), answer);
    }
    expectEqual("request for a 9-character host and /index.php, in bytes",
                requestFor("localhost", "/index.php").size(), std::size_t{95});
}

void appendsEachAnswerAfterTheLast(LoopbackServer& server)
{
    const Workspace workspace;
    const std::string earlier = "from an earlier run\n";
    const std::string first = okHead + "first";
    const std::string second = okHead + "second";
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
    expectEqual("silent server: output", silent.output, completed);
    expectEqual("silent server: log.html", workspace.log(), earlier + first + second);
}

void storesBinaryAnswerUnchanged(LoopbackServer& server)
{
    std::string answer = okHead + "bare\nLF, CR LF\r\n, lone CR\r, NUL";
    answer.push_back('\0');
    answer += "\r\r\n";
    // Several megabytes of every byte value, so the answer spans many receives.
    std::minstd_rand bytes(7);
    for (int i = 0; i < 3'000'000; ++i)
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
        expectEqual(label + ": output", result.output,
                    "\nUsage: <prog> <link> <path>\n" + example);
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
        expectEqual(label + ": output", result.output,
                    "\nErrore, host e percorso non possono contenere caratteri di fine riga (CR o LF)\n"
                        + example);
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
        expectEqual(host + ": output", result.output,
                    "\nErrore, impossibile risolvere l'host, ricontrolla il formato d'immissione\n"
                        + example);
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
    expectEqual("output", result.output, std::string("\nErrore di connessione\n"));
}

void keepsWhatArrivedBeforeAReceiveError(LoopbackServer& server)
{
    const Workspace workspace;
    const std::string partial = okHead + "<html>the first half";
    auto request = server.serveOne(partial, Ending::Reset);
    const ChildResult result = workspace.run({"localhost", "/"});
    request.get();
    expectEqual("exit code", result.exitCode, 1);
    expectEqual("output", result.output,
                std::string("\nErrore di ricezione, la risposta in log.html e' incompleta\n"));
    expectEqual("log.html", workspace.log(), partial);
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

int main()
{
    const bool privateNetwork = enterPrivateNetwork();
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
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
