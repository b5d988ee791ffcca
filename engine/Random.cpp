/*
 * Serves random numbers from one shared State, taking queued scripted values before the
 * generator's own. A scripted value does not advance the generator.
 */
#include "engine/Random.hpp"

#include <deque>

namespace engine {

namespace {

struct State {
    std::mt19937 mt{std::random_device{}()};
    std::deque<std::uint32_t> scripted;
    std::uint64_t taken = 0;
};

State& state()
{
    // Built on the first call, so static initialisers elsewhere can already draw numbers.
    static State s;
    return s;
}

} // namespace

std::mt19937& Random::engine() { return state().mt; }

std::uint32_t Random::next()
{
    State& s = state();
    // Scripted values count too.
    ++s.taken;
    if (!s.scripted.empty()) {
        const std::uint32_t v = s.scripted.front();
        s.scripted.pop_front();
        return v;
    }
    return static_cast<std::uint32_t>(s.mt());
}

std::uint64_t Random::outputsTaken() { return state().taken; }

void Random::reseed(std::uint32_t seed)
{
    State& s = state();
    s.mt.seed(seed);
    s.scripted.clear();
    s.taken = 0;
}

void Random::script(std::initializer_list<std::uint32_t> outputs)
{
    // Appended behind values still queued, so successive scripts play in call order.
    state().scripted.insert(state().scripted.end(), outputs.begin(), outputs.end());
}

void Random::script(const std::vector<std::uint32_t>& outputs)
{
    state().scripted.insert(state().scripted.end(), outputs.begin(), outputs.end());
}

std::size_t Random::scriptedLeft() { return state().scripted.size(); }

} // namespace engine
