#pragma once
// Integer steps shared by the end-of-battle rules. Values read from the save
// can be edited to anything, so sums saturate at the int limits and float
// results convert toward zero without undefined behaviour.

#include <cmath>
#include <cstdint>
#include <limits>

namespace battlearith {

/// a + b, held at the int limits.
[[nodiscard]] inline std::int32_t addSat(std::int64_t a, std::int64_t b)
{
    const std::int64_t s = a + b;
    if (s > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (s < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(s);
}

/// a x b, held at the int limits (both factors as the save can hold them).
[[nodiscard]] inline std::int32_t mulSat(std::int64_t a, std::int64_t b)
{
    const std::int64_t p = a * b; // |a|, |b| < 2^31: no overflow in 64 bits
    return addSat(p, 0);
}

/// v converted toward zero, held at the int limits; NaN gives 0.
[[nodiscard]] inline std::int32_t truncSat(float v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 2147483648.0f)
        return std::numeric_limits<std::int32_t>::max();
    if (v <= -2147483648.0f)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

} // namespace battlearith
