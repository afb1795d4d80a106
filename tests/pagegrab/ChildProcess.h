#pragma once
// Runs a program to its end in a given working folder and collects what it
// printed on standard output.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace pagegrab_test {

struct ChildResult {
    int exitCode = -1; // -1 when the program did not exit normally
    std::string output;
};

// A program still running after timeLimit is killed, so that one that hangs
// fails the caller instead of blocking it.
ChildResult runInFolder(const std::string& program, const std::vector<std::string>& arguments,
                        const std::filesystem::path& folder,
                        std::chrono::milliseconds timeLimit = std::chrono::seconds(30));

} // namespace pagegrab_test
