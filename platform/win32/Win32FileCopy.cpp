/*
 * Copies a file in two stages, so that the final name is touched only by one rename at the end.
 * write() copies the source to a spare name in the destination's folder and keeps that copy open;
 * commit() flushes it if asked, closes it and renames it into place. sourceUnchanged() compares
 * the source with the state write() noted before copying. moveEntry() renames without copying, and
 * WrittenSince flushes a tree file by file.
 */
#include "platform/FileCopy.h"

#include <windows.h>

#include <algorithm>
#include <string>

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr int kNameTries = 100;

// The system's error, with the two a caller tells apart as their portable kinds.
std::error_code lastError()
{
    // Windows keeps one error per thread and later calls may overwrite it, so this must run
    // straight after the call that failed.
    const DWORD error = GetLastError();
    if (error == ERROR_NOT_SAME_DEVICE)
        return std::make_error_code(std::errc::cross_device_link);
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return std::make_error_code(std::errc::file_exists);
    return {static_cast<int>(error), std::system_category()};
}

DWORD placingFlags(Placing placing)
{
    return placing == Placing::Replacing ? MOVEFILE_REPLACE_EXISTING : 0;
}

std::int64_t ticksOf(const FILETIME& time)
{
    // The two halves make one count of 100-nanosecond steps: high 1 and low 5 give 4294967296 + 5
    // = 4294967301.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

// A name beside `file` that is hidden from nothing but unlikely to be taken:
// ".copy-<six characters>" in its folder, short whatever the file's name.
std::wstring besideName(const fs::path& file, unsigned salt)
{
    static constexpr wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
    // The salt changes the seed for the next try even when the clock has not ticked since the last
    // one.
    unsigned long long seed = GetTickCount64() ^ (static_cast<unsigned long long>(GetCurrentProcessId()) << 32) ^
                              (static_cast<unsigned long long>(GetCurrentThreadId()) << 16) ^
                              salt * 0x9E3779B97F4A7C15ULL;
    std::wstring name = (file.parent_path() / L".copy-").wstring();
    // The array has 37 elements with its closing zero, so 36 letters are used. The seed is read as
    // base-36 digits, lowest first: 37 gives "bbaaaa".
    for (int i = 0; i < 6; ++i, seed /= sizeof kLetters / sizeof kLetters[0] - 1)
        name += kLetters[seed % (sizeof kLetters / sizeof kLetters[0] - 1)];
    return name;
}

struct ProgressContext {
    const CopiedSoFar* progress;
    std::int64_t* copied;
    std::int64_t reported = 0;
};

DWORD CALLBACK copyProgress(LARGE_INTEGER, LARGE_INTEGER transferred, LARGE_INTEGER, LARGE_INTEGER, DWORD, DWORD,
                            HANDLE, HANDLE, LPVOID data)
{
    auto* context = static_cast<ProgressContext*>(data);
    *context->copied = transferred.QuadPart;
    // Told in steps of a chunk at most, as the other hosts tell it.
    while (*context->progress && context->reported < *context->copied) {
        // If a chunk were 100 bytes and 250 had arrived at once, the caller would hear 100, 200
        // and 250. An empty callback skips the loop, but the count above is still kept.
        context->reported = std::min(*context->copied, context->reported + kCopyChunk);
        (*context->progress)(context->reported);
    }
    return PROGRESS_CONTINUE;
}

} // namespace

// The copy under a name beside the destination, held open so that it can be
// flushed before it is put in place.
struct PendingCopy::Aside {
    std::wstring name;
    HANDLE file = INVALID_HANDLE_VALUE;

    ~Aside()
    {
        // Closed first, because the handle shares nothing and would block the deletion. An empty
        // name means there is no copy of ours to delete.
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
        if (!name.empty())
            DeleteFileW(name.c_str());
    }
};

void PendingCopy::DropAside::operator()(Aside* aside) const
{
    delete aside;
}

std::error_code PendingCopy::write(const fs::path& source, const CopiedSoFar& progress)
{
    WIN32_FILE_ATTRIBUTE_DATA from{};
    if (!GetFileAttributesExW(source.c_str(), GetFileExInfoStandard, &from))
        return lastError();
    // Noted before the copying starts, so that a write to the source during the copy shows up in
    // sourceUnchanged(). The two zeros are the same there, which leaves size and time of last
    // writing to decide.
    source_ = {0, 0,
               static_cast<std::int64_t>((static_cast<std::uint64_t>(from.nFileSizeHigh) << 32) | from.nFileSizeLow),
               ticksOf(from.ftLastWriteTime)};
    copied_ = 0;
    aside_.reset(new Aside);
    ProgressContext context{&progress, &copied_};
    for (unsigned salt = 0;; ++salt) {
        const std::wstring name = besideName(final_, salt);
        if (CopyFileExW(source.c_str(), name.c_str(), copyProgress, &context, nullptr, COPY_FILE_FAIL_IF_EXISTS)) {
            // Named only once the copy has succeeded: until then the name may belong to somebody
            // else's file, which ~Aside() must not delete.
            aside_->name = name;
            break;
        }
        // Kept in a variable, since dropping the aside could change the thread's last error. Only
        // a taken name is tried again, up to 100 names (salt 0 to 99).
        const DWORD error = GetLastError();
        if ((error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) || salt + 1 == kNameTries) {
            aside_.reset();
            return {static_cast<int>(error), std::system_category()};
        }
    }
    // CopyFileEx takes over the source's attributes and its time of last writing,
    // which a move keeps; a copy is a plain new file, written now.
    if (purpose_ == CopyFor::Copy && !SetFileAttributesW(aside_->name.c_str(), FILE_ATTRIBUTE_NORMAL))
        return lastError();
    const DWORD attributes = GetFileAttributesW(aside_->name.c_str());
    const bool readOnly = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
    // Windows refuses to open a read-only file for writing, so the attribute is lifted for the
    // opening alone. The open handle keeps its write access after the attribute is put back.
    if (readOnly && !SetFileAttributesW(aside_->name.c_str(), attributes & ~DWORD{FILE_ATTRIBUTE_READONLY}))
        return lastError();
    aside_->file =
        CreateFileW(aside_->name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (readOnly)
        SetFileAttributesW(aside_->name.c_str(), attributes);
    if (aside_->file == INVALID_HANDLE_VALUE)
        return lastError();
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    if (purpose_ == CopyFor::Copy && !SetFileTime(aside_->file, &now, &now, &now))
        return lastError();
    LARGE_INTEGER size;
    if (!GetFileSizeEx(aside_->file, &size))
        return lastError();
    // The size of the finished file settles the count, and the call below reports whatever the
    // copying had not yet told. For an empty file nothing is reported.
    copied_ = size.QuadPart;
    copyProgress({}, size, {}, {}, 0, 0, nullptr, nullptr, &context);
    return {};
}

bool PendingCopy::sourceUnchanged(const fs::path& source) const
{
    WIN32_FILE_ATTRIBUTE_DATA now{};
    if (!GetFileAttributesExW(source.c_str(), GetFileExInfoStandard, &now))
        return false;
    const SourceState state{
        0, 0, static_cast<std::int64_t>((static_cast<std::uint64_t>(now.nFileSizeHigh) << 32) | now.nFileSizeLow),
        ticksOf(now.ftLastWriteTime)};
    return state == source_;
}

std::error_code PendingCopy::commit(Durability durability, Placing placing)
{
    if (!aside_)
        return std::make_error_code(std::errc::bad_file_descriptor);
    if (durability == Durability::Flushed && !FlushFileBuffers(aside_->file))
        return lastError();
    // The handle shares nothing, so the rename would fail while it is open. The flush above needs
    // it and therefore comes first.
    CloseHandle(aside_->file);
    aside_->file = INVALID_HANDLE_VALUE;
    const DWORD flags = placingFlags(placing) | (durability == Durability::Flushed ? MOVEFILE_WRITE_THROUGH : 0);
    if (!MoveFileExW(aside_->name.c_str(), final_.c_str(), flags))
        return lastError();
    // The spare name is no longer ours after the rename; if the rename fails, the name stays, and
    // ~Aside() still tries to delete the copy.
    aside_->name.clear();
    aside_.reset();
    return {};
}

std::error_code moveEntry(const fs::path& from, const fs::path& to, Placing placing)
{
    // Without MOVEFILE_COPY_ALLOWED a file is not moved to another volume; the caller gets
    // cross_device_link instead.
    return MoveFileExW(from.c_str(), to.c_str(), placingFlags(placing)) ? std::error_code{} : lastError();
}

WrittenSince::WrittenSince(const fs::path& folder) : folder_(folder) {}

WrittenSince::~WrittenSince() = default;

std::error_code WrittenSince::flush(const fs::path& tree)
{
    // A volume is flushed whole only with an administrator's rights: each file is.
    std::error_code error;
    for (fs::recursive_directory_iterator entries(tree, error); !error && entries != fs::recursive_directory_iterator();
         entries.increment(error)) {
        if (!entries->is_regular_file(error) || entries->is_symlink(error))
            continue;
        // FlushFileBuffers needs a handle with write access, though nothing is written here.
        const HANDLE file = CreateFileW(entries->path().c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return lastError();
        const bool flushed = FlushFileBuffers(file);
        const std::error_code failed = flushed ? std::error_code{} : lastError();
        CloseHandle(file);
        if (failed)
            return failed;
    }
    // Holds the error that ended the walk, such as a tree that could not be opened, or none at the
    // end.
    return error;
}

} // namespace platform
