// The allocator as the desktop sets it up, in a process of its own. Large blocks go
// back to the system when freed, the second time as the first: glibc, left alone,
// raises its mapping threshold past a block once it is freed, and the next block of
// that size stays resident in the heap after its own free. Threads make no heaps of
// their own.
#include "app/Allocator.h"

#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <latch>
#include <string_view>
#include <thread>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>

namespace {
// Past the allocator's starting threshold and every size it raises it to here.
constexpr std::size_t kScreenfulBytes = std::size_t(1280) * 1024 * 4;

// Whether a block of `bytes` just allocated (and touched) is mapped on its own.
bool mappedOnItsOwn(std::size_t bytes)
{
    const std::size_t before = mallinfo2().hblks;
    // Through a volatile pointer, so that the compiler keeps the block.
    void* volatile block = std::malloc(bytes);
    std::memset(block, 1, bytes);
    const bool mapped = mallinfo2().hblks == before + 1;
    std::free(block);
    return mapped;
}

// How many heaps the allocator keeps, as it reports them.
int heaps()
{
    char* text = nullptr;
    std::size_t length = 0;
    std::FILE* report = open_memstream(&text, &length);
    malloc_info(0, report);
    std::fclose(report);
    int count = 0;
    for (std::string_view rest(text, length); rest.find("<heap nr=") != std::string_view::npos; ++count)
        rest.remove_prefix(rest.find("<heap nr=") + 1);
    std::free(text);
    return count;
}
} // namespace
#endif

class AllocatorTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
#ifndef __GLIBC__
        QSKIP("only glibc's allocator is set up");
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP("the sanitizer's allocator stands in for glibc's");
#endif
        setUpAllocator();
    }

#ifdef __GLIBC__
    void screenfulsAreMappedEveryTime()
    {
        for (int round = 0; round < 3; ++round)
            QVERIFY2(mappedOnItsOwn(kScreenfulBytes), qPrintable(QString::number(round)));
        bool onAThread = false;
        std::thread([&] {
            mappedOnItsOwn(kScreenfulBytes);
            onAThread = mappedOnItsOwn(kScreenfulBytes);
        }).join();
        QVERIFY(onAThread);
    }

    void threadsAllocatingAtOnceMakeNoHeapsOfTheirOwn()
    {
        constexpr int kThreads = 4;
        const int before = heaps(); // the test's own watchdog may have one already
        std::latch allocated(kThreads + 1), done(1);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&] {
                void* volatile block = std::malloc(64);
                allocated.count_down();
                done.wait();
                std::free(block);
            });
        allocated.arrive_and_wait();
        const int during = heaps();
        done.count_down();
        for (std::thread& t : threads)
            t.join();
        QCOMPARE(during, before);
    }
#endif
};

QTEST_APPLESS_MAIN(AllocatorTest)
#include "test_allocator.moc"
