#include "Random.h"

#include <cstdint>

int RandomGenerator::below(int n)
{
    if (n <= 0)
        return 0;
    // mt19937's output is fixed by the C++ standard for its default seed, unlike the
    // standard distributions, so the range reduction here is our own: the top
    // values that would make the low results more likely are drawn again.
    const auto range = static_cast<std::uint32_t>(n);
    const std::uint32_t limit = UINT32_MAX - (UINT32_MAX % range + 1) % range;
    std::uint32_t draw;
    do {
        draw = static_cast<std::uint32_t>(engine_());
    } while (draw > limit);
    return static_cast<int>(draw % range);
}
