// pagegrab's outside input: its two arguments, which become the request, and the
// server's answer, kept while it arrives and appended whole to the log. The input
// is the host, a NUL, the path, a NUL, one byte choosing how the answer arrives
// (the size of its pieces), and the answer.
#include "FuzzInput.h"
#include "pagegrab/LogFile.h"
#include "pagegrab/Request.h"
#include "pagegrab/Spool.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <stdlib.h>

using namespace pagegrab;

namespace {
std::string* logPath = nullptr;

std::string fileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A folder of the run's own, gone when the run ends.
    static std::string folder = (std::filesystem::temp_directory_path() / "pagegrab-fuzz-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr)
        std::abort();
    std::atexit([] { std::filesystem::remove_all(folder); });
    logPath = new std::string(folder + "/log.html");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest = fuzzText(data, size);
    const std::string host(takeField(rest)), path(takeField(rest));
    const char* argv[] = {"pagegrab", host.c_str(), path.c_str(), nullptr};
    if (checkArguments(3, argv) == ArgumentCheck::Accepted)
        FUZZ_CHECK(buildRequest(host, path).size() == host.size() + path.size() + 76);
    if (rest.empty())
        return 0;
    const std::size_t piece = 1 + static_cast<unsigned char>(rest.front());
    rest.remove_prefix(1);

    Spool answer;
    for (std::string_view left = rest; !left.empty(); left.remove_prefix(std::min(piece, left.size())))
        FUZZ_CHECK(answer.add(left.substr(0, piece)));
    FUZZ_CHECK(answer.size() == rest.size());
    std::filesystem::remove(*logPath);
    {
        LogFile log(logPath->c_str());
        FUZZ_CHECK(log.isOpen());
        const LogFile::Appended appended = log.appendWhole(answer);
        FUZZ_CHECK(appended.whole && appended.bytesKept == rest.size());
    }
    FUZZ_CHECK(fileText(*logPath) == rest);
    return 0;
}
