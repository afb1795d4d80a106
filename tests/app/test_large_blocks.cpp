// Large blocks go back to the system when freed, the second time as the first:
// glibc, left alone, raises its mapping threshold past a block once it is freed,
// and the next block of that size stays resident in the heap after its own free.
#include "app/LargeBlocks.h"

#include <QTest>

#include <cstdlib>
#include <cstring>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
// Past the allocator's starting threshold and every size it raises it to here.
constexpr std::size_t kScreenfulBytes = std::size_t(1280) * 1024 * 4;

// Whether a block of `bytes` just allocated (and touched) is mapped on its own.
bool mappedOnItsOwn(std::size_t bytes)
{
#ifdef __GLIBC__
    const std::size_t before = mallinfo2().hblks;
    // Through a volatile pointer, so that the compiler keeps the block.
    void* volatile block = std::malloc(bytes);
    std::memset(block, 1, bytes);
    const bool mapped = mallinfo2().hblks == before + 1;
    std::free(block);
    return mapped;
#else
    (void)bytes;
    return true;
#endif
}
} // namespace

class LargeBlocksTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { giveLargeBlocksBackWhenFreed(); }

    void screenfulsAreMappedEveryTime()
    {
        for (int round = 0; round < 3; ++round)
            QVERIFY2(mappedOnItsOwn(kScreenfulBytes), qPrintable(QString::number(round)));
    }

    void soOnWorkerThreads()
    {
        bool first = false, second = false;
        std::thread([&] {
            first = mappedOnItsOwn(kScreenfulBytes);
            second = mappedOnItsOwn(kScreenfulBytes);
        }).join();
        QVERIFY(first);
        QVERIFY(second);
    }
};

QTEST_APPLESS_MAIN(LargeBlocksTest)
#include "test_large_blocks.moc"
