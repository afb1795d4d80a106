#include "LargeBlocks.h"

#include <cstddef> // any C++ library header says which C library this is (__GLIBC__)

#ifdef __GLIBC__
#include <malloc.h>

namespace {
// The allocator's own starting threshold.
constexpr int kLargeBlockBytes = 128 * 1024;
} // namespace

void giveLargeBlocksBackWhenFreed()
{
    // Setting it by hand turns the raising off.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}
#else
void giveLargeBlocksBackWhenFreed() {}
#endif
