#pragma once
// How this process's allocator treats large blocks. The desktop decodes screen-sized
// pictures now and then (wallpapers, the Album's pictures); glibc, each time such a
// block is freed, raises the size from which it maps blocks on their own, and the
// next ones come from the heap, where they stay resident once freed. Called first
// thing, this keeps the threshold where it starts, so that every large block goes
// back to the system as soon as it is freed. Elsewhere it does nothing.
void giveLargeBlocksBackWhenFreed();
