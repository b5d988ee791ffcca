#pragma once
// The one process-wide random engine. Every random decision of the game takes
// its 32-bit outputs from here, so a test can reseed or script it.

#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

namespace engine {

class Random {
public:
    /// The shared MT19937, created on first use and seeded with one
    /// std::random_device output. Drawing from it directly bypasses the count
    /// and the script; game code uses next().
    [[nodiscard]] static std::mt19937& engine();

    /// One 32-bit output; a scripted value first, if any are queued.
    static std::uint32_t next();

    /// Outputs handed out by next() since start or the last reseed().
    [[nodiscard]] static std::uint64_t outputsTaken();

    /// Test seam: reseeds the engine, clears any script and resets the count.
    static void reseed(std::uint32_t seed);

    /// Test seam: the next outputs of next() are these values, in order; then
    /// the engine takes over again where it stood.
    static void script(std::initializer_list<std::uint32_t> outputs);
    static void script(const std::vector<std::uint32_t>& outputs);

    /// Scripted outputs not yet taken.
    [[nodiscard]] static std::size_t scriptedLeft();
};

} // namespace engine
