// Engine frame costs on the headless backend (ms per frame step).
//
// Engine/FrameStep6144: one Director::step() of a scene with 6,144 live
// sprites, each running sequence(move, call-back); the call-back starts the
// next leg, so the scene stays busy (about 1 in 90 sprites re-arms a frame).
// Engine/FrameStep6144Steady: the same picture with repeatForever bodies (no
// allocation per frame). Engine/FrameStep6144NoDraw: phases 1-6 only (no
// draw list). Engine/ChildByTag6144 and Engine/ChildByTag1024:
// childWithTag on a layer of that many children (constant time: the two agree).

#include "bench/BenchSupport.hpp"

#include "engine/Actions.hpp"
#include "engine/Director.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "engine/backend/headless/HeadlessHost.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>

namespace {

std::unique_ptr<engine::HeadlessHost> makeHost()
{
    const auto dir = std::filesystem::temp_directory_path() / "engine-bench";
    auto host = std::make_unique<engine::HeadlessHost>(dir.string(), (dir / "save").string(), [] { new bench::BenchApp; });
    host->launch();
    return host;
}

constexpr int kSprites = 6144;

/// One leg: a move of 1..2 s by a small step, then a call-back that starts the next leg.
void arm(engine::Node* s, std::uint32_t seed)
{
    const float d = 1.0f + static_cast<float>(seed % 61) / 60.0f;
    const float dx = (seed & 1) ? 3.0f : -3.0f;
    s->run(engine::sequence(engine::moveBy(d, {dx, 1}), engine::callN([seed](engine::Node* n) { arm(n, seed * 1103515245u + 12345u); })));
}

void frameStep(benchmark::State& state, bool draw)
{
    auto host = makeHost();
    host->backend().setBuildsDrawList(draw);
    engine::Layer* layer = engine::Director::runningScene()->addChild(engine::Layer::make());
    for (int i = 0; i < kSprites; ++i) {
        engine::Sprite* s = layer->addChild(engine::Sprite::fromFile("res/sprite/bullet.png"), 0, i);
        s->setPosition(static_cast<float>(i % 540), static_cast<float>(i % 960));
        arm(s, static_cast<std::uint32_t>(i));
    }
    host->step(120); // past the first legs' ends
    for (auto _ : state)
        host->step();
    state.counters["sprites"] = kSprites;
    state.counters["drawn"] = static_cast<double>(host->backend().lastCommandCount());
}
void FrameStep6144(benchmark::State& state) { frameStep(state, true); }
void FrameStep6144NoDraw(benchmark::State& state) { frameStep(state, false); }
BENCHMARK(FrameStep6144)->Name("Engine/FrameStep6144")->Unit(benchmark::kMillisecond);
BENCHMARK(FrameStep6144NoDraw)->Name("Engine/FrameStep6144NoDraw")->Unit(benchmark::kMillisecond);

void FrameStep6144Steady(benchmark::State& state)
{
    auto host = makeHost();
    engine::Layer* layer = engine::Director::runningScene()->addChild(engine::Layer::make());
    std::uint64_t calls = 0;
    for (int i = 0; i < kSprites; ++i) {
        engine::Sprite* s = layer->addChild(engine::Sprite::fromFile("res/sprite/bullet.png"), 0, i);
        const float d = 1.0f + static_cast<float>(i % 61) / 60.0f;
        s->run(engine::repeatForever(
            engine::sequence(engine::moveBy(d, {(i & 1) ? 3.0f : -3.0f, 1}), engine::call([&calls] { ++calls; }))));
    }
    host->step(120);
    for (auto _ : state)
        host->step();
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(FrameStep6144Steady)->Name("Engine/FrameStep6144Steady")->Unit(benchmark::kMillisecond);

void childByTag(benchmark::State& state, int n)
{
    auto host = makeHost();
    engine::Layer* layer = engine::Director::runningScene()->addChild(engine::Layer::make());
    for (int i = 0; i < n; ++i)
        layer->addChild(engine::Sprite::make(), i % 4, i);
    std::uint32_t x = 1;
    for (auto _ : state) {
        x = x * 1664525u + 1013904223u;
        benchmark::DoNotOptimize(layer->childWithTag(static_cast<int>(x % static_cast<std::uint32_t>(n))));
    }
}
void ChildByTag6144(benchmark::State& state) { childByTag(state, 6144); }
void ChildByTag1024(benchmark::State& state) { childByTag(state, 1024); }
BENCHMARK(ChildByTag6144)->Name("Engine/ChildByTag6144")->Unit(benchmark::kNanosecond);
BENCHMARK(ChildByTag1024)->Name("Engine/ChildByTag1024")->Unit(benchmark::kNanosecond);

} // namespace
