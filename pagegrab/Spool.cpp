#include "Spool.h"

#include <algorithm>
#include <array>
#include <new>

namespace pagegrab {

namespace {
// Answers up to this size never touch the temporary file.
constexpr std::size_t kMostInMemory = std::size_t{16} << 20;
constexpr std::size_t kDrainBlockSize = 256 * 1024;
} // namespace

Spool::~Spool()
{
    if (file_ != nullptr)
        std::fclose(file_);
}

bool Spool::spill()
{
    file_ = std::tmpfile();
    if (file_ == nullptr)
        return false;
    if (std::fwrite(memory_.data(), 1, memory_.size(), file_) != memory_.size()) {
        std::fclose(file_);
        file_ = nullptr;
        return false;
    }
    std::string().swap(memory_);
    return true;
}

bool Spool::add(std::string_view bytes)
{
    // A temporary file that cannot be made leaves the answer in memory.
    if (file_ == nullptr && memory_.size() + bytes.size() > kMostInMemory)
        spill();
    if (file_ != nullptr) {
        if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
            return false;
    } else {
        try {
            memory_.append(bytes);
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
    size_ += bytes.size();
    return true;
}

bool Spool::drainInto(const std::function<bool(std::string_view)>& sink)
{
    if (file_ == nullptr)
        return memory_.empty() || sink(memory_);
    if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0)
        return false;
    static std::array<char, kDrainBlockSize> block;
    for (std::uint64_t left = size_; left > 0;) {
        const std::size_t read =
            std::fread(block.data(), 1, static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), left)), file_);
        if (read == 0)
            return false;
        if (!sink({block.data(), read}))
            return false;
        left -= read;
    }
    return true;
}

} // namespace pagegrab
