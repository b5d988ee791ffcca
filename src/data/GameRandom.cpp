#include "data/GameRandom.hpp"

#include "engine/Random.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

int GameRandom::randomNumber(int n) { return n <= 1 ? 0 : randomInt(0, n - 1); }

int GameRandom::randomInt(int a, int b)
{
    if (b <= a)
        return a;
    // b - a + 1 can reach 2^32 (the whole int range), so count in 64 bits.
    const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
    const int bits = std::bit_width(range - 1);
    const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
    std::uint64_t v = 0;
    do {
        v = engine::Random::next() & mask;
    } while (v >= range);
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(v));
}

float GameRandom::randomReal(float lo, float hi)
{
    const std::uint32_t u = engine::Random::next();
    if (!(hi > lo))
        return lo;
    // u / 2^32 is exact as a product with the power of two; the conversion of
    // u itself rounds to 24 bits and can reach 1.0 for the top 128 outputs.
    const float unit = static_cast<float>(u) * 0x1p-32f;
    const float value = lo + (hi - lo) * unit;
    return value < hi ? value : std::nextafter(hi, lo);
}
