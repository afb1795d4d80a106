// Throughput of pagegrab against curl: both fetch the same 256 MB answer from a
// server on 127.0.0.1:80 into a file, alternately, for a number of rounds.
// Usage: pagegrab_bench <path of curl> [rounds]
#include "ChildProcess.h"
#include "LoopbackServer.h"

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

using namespace pagegrab_test;
namespace fs = std::filesystem;

namespace {

// The cast makes the shift happen in size_t; 256 << 20 is 268,435,456 bytes.
constexpr std::size_t kBodySize = std::size_t{256} << 20;
constexpr double kMebibyte = 1 << 20;

std::string bigAnswer()
{
    // The header announces the exact body length, and `Connection: close` tells the client that no
    // second answer follows on this connection.
    std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                         "Content-Length: " +
                         std::to_string(kBodySize) + "\r\nConnection: close\r\n\r\n";
    const std::size_t headSize = answer.size();
    // Growing the header string in place keeps header and body in one buffer, so the server can be
    // handed the whole answer at once.
    answer.resize(headSize + kBodySize);
    // The body starts right behind the header, and its byte values repeat every 251 positions
    // because 131 and 251 share no factor.
    for (std::size_t i = headSize; i < answer.size(); ++i)
        answer[i] = static_cast<char>(i * 131 % 251);
    return answer;
}

// Runs one fetch while the server sends the answer, checks that the whole
// answer landed in the folder's file, and returns MB/s of body.
double fetch(LoopbackServer& server, const std::string& answer, const std::string& program,
             const std::vector<std::string>& arguments, const fs::path& folder, const fs::path& file,
             std::uintmax_t expectedSize)
{
    // The server has to be given the answer before the child starts, and the clock starts only
    // after that. The measured time therefore covers the child's launch, the transfer and its
    // exit, but not this set-up.
    auto served = server.serveOne(answer);
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::string> command{program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const ChildResult result = RunningChild(command, folder).finish(std::chrono::minutes(2));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    served.get();
    // A missing file counts as 0 bytes, so it ends in the failure message below instead of an
    // exception from file_size.
    const std::uintmax_t size = fs::exists(file) ? fs::file_size(file) : 0;
    // Removed before the check, so a file left from this round can never pass for the next round's
    // result.
    fs::remove(file);
    if (result.exitCode != 0 || size != expectedSize) {
        std::cerr << program << " failed: exit code " << result.exitCode << ", " << size << " bytes stored\n";
        std::exit(EXIT_FAILURE);
    }
    // Both programs are rated on the body alone, even where the stored file also holds the header:
    // 256 MB in 0.5 s gives 512 MB/s.
    return kBodySize / kMebibyte / took.count();
}

// Takes a copy, so sorting leaves the caller's round order alone. It needs at least one value;
// with an even count it returns the upper of the two middle ones, for example the third smallest
// of four.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::cerr << "usage: pagegrab_bench <path of curl> [rounds]\n";
        return EXIT_FAILURE;
    }
    const std::string curl = argv[1];
    // atoi gives 0 for text that is no number, and max lifts that to 1, so the medians always have
    // a value.
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    // Comes before the server is created, because a socket belongs to the network namespace in
    // which it was opened.
    const bool privateNetwork = enterPrivateNetwork();
    LoopbackServer server;
    const std::string answer = bigAnswer();

    std::string pattern = (fs::temp_directory_path() / "pagegrab-bench-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so `pattern` names the real folder only after
    // this call.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    const fs::path folder = pattern;

    std::printf("256 MB answer from 127.0.0.1:80 (%s), %d rounds, MB = 2^20 bytes\n",
                privateNetwork ? "private network namespace" : "this machine's loopback", rounds);
    std::vector<double> pagegrab, byCurl;
    for (int round = 1; round <= rounds; ++round) {
        // The expected sizes differ: pagegrab's log.html must hold header and body, while curl's
        // page.bin holds only the body.
        pagegrab.push_back(fetch(server, answer, PAGEGRAB_EXECUTABLE, {"127.0.0.1", "/big"}, folder,
                                 folder / "log.html", answer.size()));
        byCurl.push_back(
            fetch(server, answer, curl,
                  {"--http1.1", "--raw", "--silent", "--noproxy", "*", "--output", "page.bin", "http://127.0.0.1/big"},
                  folder, folder / "page.bin", kBodySize));
        std::printf("round %d: pagegrab %7.1f MB/s   curl %7.1f MB/s\n", round, pagegrab.back(), byCurl.back());
    }
    fs::remove_all(folder);

    const double pagegrabMedian = median(pagegrab);
    const double curlMedian = median(byCurl);
    // A ratio above 1 means pagegrab was faster.
    std::printf("median:  pagegrab %7.1f MB/s   curl %7.1f MB/s   ratio pagegrab/curl %.2f\n", pagegrabMedian,
                curlMedian, pagegrabMedian / curlMedian);
    return EXIT_SUCCESS;
}
