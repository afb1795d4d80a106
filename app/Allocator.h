#pragma once
// How this process's allocator is set up, called first thing, before any thread
// starts. Elsewhere than on glibc it does nothing.
//
// Large blocks: the desktop decodes screen-sized pictures now and then (wallpapers,
// the Album's pictures); glibc, each time such a block is freed, raises the size
// from which it maps blocks on their own, and the next ones come from the heap,
// where they stay resident once freed. The threshold is kept where it starts, so
// that every large block goes back to the system as soon as it is freed.
//
// Heaps: glibc gives threads heaps of their own, one more for each thread that
// finds the others busy, and never gives one back. The desktop's threads (Qt's
// pool for picture work, which grows as pictures are converted and scaled; the
// wallpaper; downloads and page reading) do little allocating of their own: they
// share the one heap, so that the desktop's memory does not creep up over a long
// session as the pool meets more work at once.
void setUpAllocator();
