#pragma once
// Where an answer waits while it arrives, so that "log.html" is only locked for
// the moment its whole answer is appended: in memory, and past a few megabytes in
// an unnamed temporary file that the system removes with the process.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace pagegrab {

class Spool {
public:
    Spool() = default;
    ~Spool();
    Spool(const Spool&) = delete;
    Spool& operator=(const Spool&) = delete;

    // Keeps `bytes` after what it holds; false when neither memory nor the
    // temporary file can take them (the spool then holds what it held before).
    bool add(std::string_view bytes);
    std::uint64_t size() const { return size_; }

    // Hands every byte kept to `sink` in order, a block at a time; false when the
    // sink says so or the temporary file cannot be read back.
    bool drainInto(const std::function<bool(std::string_view)>& sink);

private:
    bool spill(); // moves what is in memory to the temporary file

    std::string memory_;
    std::FILE* file_ = nullptr;
    std::uint64_t size_ = 0;
};

} // namespace pagegrab
