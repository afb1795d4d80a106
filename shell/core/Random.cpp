#include "Random.h"

#include <cstdint>
#include <random>

namespace {
// mt19937's output is fixed by the C++ standard for its default seed, unlike the
// standard distributions, so the range reduction below is our own.
std::mt19937& engine()
{
    static std::mt19937 e;
    return e;
}
} // namespace

int random(int n)
{
    if (n <= 0)
        return 0;
    const auto range = static_cast<std::uint32_t>(n);
    // Reject the top values that would make the low results more likely.
    const std::uint32_t limit = UINT32_MAX - (UINT32_MAX % range + 1) % range;
    std::uint32_t draw;
    do {
        draw = static_cast<std::uint32_t>(engine()());
    } while (draw > limit);
    return static_cast<int>(draw % range);
}

void resetRandom()
{
    engine().seed(std::mt19937::default_seed);
}
