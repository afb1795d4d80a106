#include "Allocator.h"

#include <cstddef> // any C++ library header says which C library this is (__GLIBC__)

#ifdef __GLIBC__
#include <malloc.h>

namespace {
// The allocator's own starting threshold.
constexpr int kLargeBlockBytes = 128 * 1024;
constexpr int kHeaps = 1;
} // namespace

void setUpAllocator()
{
    // Setting it by hand turns the raising off.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_ARENA_MAX, kHeaps);
}
#else
void setUpAllocator() {}
#endif
