#include "FileCopy.h"

namespace platform {

std::filesystem::path replacedFile(const std::filesystem::path& destination)
{
    // Links that lead to links are followed as far as a file system lets a path go.
    constexpr int kMostLinks = 128;
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path file = destination;
    for (int links = 0; links < kMostLinks; ++links) {
        if (!fs::is_symlink(fs::symlink_status(file, error)))
            return file;
        const fs::path target = fs::read_symlink(file, error);
        if (error)
            return destination;
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return destination; // a loop of links: the destination is written as it is named
}

PendingCopy::PendingCopy(const std::filesystem::path& destination, CopyFor purpose, Destination seen)
    : final_(purpose == CopyFor::Copy && seen == Destination::Unknown ? replacedFile(destination) : destination),
      purpose_(purpose)
{
}

PendingCopy::~PendingCopy() = default;

std::int64_t PendingCopy::copied() const
{
    return copied_;
}

void PendingCopy::cancel()
{
    aside_.reset();
}

} // namespace platform
