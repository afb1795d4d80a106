#pragma once
// A file's copy written aside with the host's own copy path and put in place in
// one step: on Linux copy_file_range, which copies inside the kernel and shares
// the blocks on file systems that can (Btrfs, XFS), into an unnamed file of the
// destination's folder; on Windows CopyFileEx into a hidden name beside it. Until
// the copy is put in place the destination stays exactly as it was, and a copy
// that is dropped leaves nothing behind.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>

namespace platform {

// Told the bytes copied so far after every chunk of at most kCopyChunk bytes.
using CopiedSoFar = std::function<void(std::int64_t copied)>;
inline constexpr std::int64_t kCopyChunk = std::int64_t{1} << 20;

// Whether the copy's bytes reach the disk before the copy takes the destination's
// name: a copy whose source is removed next must survive a crash, one whose source
// stays need not, as with `cp`.
enum class Durability : std::uint8_t { Cached, Flushed };

// The file a copy to `destination` replaces: the destination itself, or for a
// symbolic link the file it leads to, also one that does not exist yet.
std::filesystem::path replacedFile(const std::filesystem::path& destination);

class PendingCopy {
public:
    // Where the copy goes once it is put in place. A destination that is a symbolic
    // link keeps the link: the file it leads to is replaced.
    explicit PendingCopy(const std::filesystem::path& destination);
    ~PendingCopy(); // drops a copy not put in place
    PendingCopy(const PendingCopy&) = delete;
    PendingCopy& operator=(const PendingCopy&) = delete;

    // Copies the bytes of the plain file `source` aside, to its end. A new file gets
    // the permissions a new file gets; a file it will replace lends it its own. The
    // copy's times are those of its writing, not the source's.
    std::error_code write(const std::filesystem::path& source, const CopiedSoFar& progress);
    // The bytes written so far.
    std::int64_t copied() const;
    // Puts the written copy in place, replacing the destination.
    std::error_code commit(Durability durability);
    // Drops the copy; the destination stays as it was.
    void cancel();

private:
    // The host's file the copy is written into, and how it is closed and removed
    // when the copy is dropped.
    struct Aside;
    struct DropAside {
        void operator()(Aside* aside) const;
    };
    std::filesystem::path final_; // replacedFile() of the destination
    std::int64_t copied_ = 0;
    std::unique_ptr<Aside, DropAside> aside_;
};

} // namespace platform
