#pragma once
// A file's copy written aside with the host's own copy path and put in place in
// one step: on Linux copy_file_range over the file's data only, which copies
// inside the kernel and shares the blocks on file systems that can (Btrfs, XFS),
// into an unnamed file of the destination's folder, the holes of a sparse file
// left holes; on Windows CopyFileEx into a hidden name beside it. Until the copy
// is put in place the destination stays exactly as it was, and a copy that is
// dropped leaves nothing behind. An entry is moved by renaming it where source and
// destination share a file system.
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

// How a finished entry takes its name: as a new entry, which fails with
// file_exists when something took the name meanwhile, or over the entry there,
// which the user agreed to replace.
enum class Placing : std::uint8_t { New, Replacing };

// What the copy is for. A copy gets the source's permissions less the umask and
// times of its own writing, and a destination that is a symbolic link keeps the
// link while the file it leads to is replaced, as with `cp`. A move's copy takes
// over the source's mode, its owner where the system allows and its times, and
// replaces the destination entry itself, as with `mv`.
enum class CopyFor : std::uint8_t { Copy, Move };

// Renames the entry `from` (a file, a link, any entry) to `to` in one step.
// Fails with cross_device_link when the two are on different file systems, and
// with file_exists for Placing::New when `to` is taken.
std::error_code moveEntry(const std::filesystem::path& from, const std::filesystem::path& to, Placing placing);

// The file a copy to `destination` replaces: the destination itself, or for a
// symbolic link the file it leads to, also one that does not exist yet.
std::filesystem::path replacedFile(const std::filesystem::path& destination);

// What the caller knows of the destination: nothing, or that no entry held its
// name a moment ago (no link to follow, nothing to replace).
enum class Destination : std::uint8_t { Unknown, Absent };

class PendingCopy {
public:
    // Where the copy goes once it is put in place (see CopyFor).
    explicit PendingCopy(const std::filesystem::path& destination, CopyFor purpose = CopyFor::Copy,
                         Destination seen = Destination::Unknown);
    ~PendingCopy(); // drops a copy not put in place
    PendingCopy(const PendingCopy&) = delete;
    PendingCopy& operator=(const PendingCopy&) = delete;

    // Copies the bytes of the plain file `source` aside, up to the size it had when
    // the copy began, with the attributes its purpose keeps.
    std::error_code write(const std::filesystem::path& source, const CopiedSoFar& progress);
    // The bytes written so far.
    std::int64_t copied() const;
    // The source's size when the copy began, once write() has opened it; else -1.
    std::int64_t sourceSize() const { return source_.size; }
    // Whether `source` is still the file the copy was written from, of the size and
    // the time of last writing it had when the copy began: a file written to while
    // it was copied may have given a copy that is neither its old nor its new bytes.
    bool sourceUnchanged(const std::filesystem::path& source) const;
    // Puts the written copy in place. A copy that must reach the disk and cannot
    // says so, and stays aside.
    std::error_code commit(Durability durability, Placing placing);
    // Drops the copy; the destination stays as it was.
    void cancel();

private:
    // The host's file the copy is written into, and how it is closed and removed
    // when the copy is dropped.
    struct Aside;
    struct DropAside {
        void operator()(Aside* aside) const;
    };
    std::filesystem::path final_; // replacedFile() of the destination for a copy, else the destination
    CopyFor purpose_;
    std::int64_t copied_ = 0;
    // The source as the copy began: its file's identity, size and last writing.
    struct SourceState {
        std::uint64_t device = 0;
        std::uint64_t file = 0;
        std::int64_t size = -1;
        std::int64_t writtenNs = 0;
        bool operator==(const SourceState&) const = default;
    };
    SourceState source_;
    std::unique_ptr<Aside, DropAside> aside_;
};

// Copies written with Durability::Cached, put on the disk together: everything
// written on the file system of `folder` from the moment this is made is flushed
// by flush(), which fails when any of that writing failed. A tree of copies whose
// sources go next is flushed so once, not file by file.
class WrittenSince {
public:
    explicit WrittenSince(const std::filesystem::path& folder);
    ~WrittenSince();
    WrittenSince(const WrittenSince&) = delete;
    WrittenSince& operator=(const WrittenSince&) = delete;

    // Flushes what was written since, `tree` (below `folder`) included.
    std::error_code flush(const std::filesystem::path& tree);

private:
    std::filesystem::path folder_;
    int fd_ = -1; // the folder, open from the start: what failed since is told (Linux)
};

} // namespace platform
