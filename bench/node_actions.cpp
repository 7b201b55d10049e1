// One frame of the action manager with 1,000 nodes, each running a sequence like the game's:
// a hop (a jump with a sideways wobble and a tilt), a squash and a callback, for ever. Reported
// per node. The second case adds starting the sequences, as a scene full of new nodes does.

#include "engine/action/ActionManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using namespace floe;

constexpr int kNodes = 1000;
constexpr float kFrame = 1.0f / 60.0f;

FiniteTimeAction* hopSequence(int* counter) {
    const Vec2 p(100, 100);
    return Sequence::create(
        Spawn::create(
            JumpTo::create(0.3f, p, 60, 1),
            Sequence::create(MoveBy::create(0.15f, Vec2(-15, 0)), MoveBy::create(0.15f, Vec2(15, 0))),
            Sequence::create(RotateTo::create(0.15f, -15), RotateTo::create(0.15f, 0))),
        ScaleTo::create(0.1f, 1.1f, 0.9f), ScaleTo::create(0.1f, 1.0f), FadeTo::create(0.2f, 200),
        CallFunc::create([counter] { ++*counter; }));
}

std::vector<RefPtr<Node>> makeNodes() {
    std::vector<RefPtr<Node>> nodes;
    nodes.reserve(kNodes);
    for (int i = 0; i < kNodes; ++i) {
        nodes.emplace_back(Node::create());
        nodes.back()->setPosition(100, 100);
    }
    return nodes;
}

void setPerNode(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kNodes);
    state.counters["per_node"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kNodes,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FrameUpdateOfRunningSequences(benchmark::State& state) {
    ActionManager manager;
    auto nodes = makeNodes();
    int calls = 0;
    for (int i = 0; i < kNodes; ++i) {
        manager.addAction(RepeatForever::create(hopSequence(&calls)), nodes[static_cast<size_t>(i)].get(),
                          false);
        // One frame per node added spreads them over the 0.7 s cycle, so every kind of part is
        // stepped in every frame.
        manager.update(kFrame);
    }
    AutoreleasePool::getInstance().clear();
    for (auto _ : state)
        manager.update(kFrame);
    benchmark::DoNotOptimize(calls);
    setPerNode(state);
    manager.removeAllActions();
}
BENCHMARK(BM_FrameUpdateOfRunningSequences);

void BM_StartAndFirstFrame(benchmark::State& state) {
    auto nodes = makeNodes();
    int calls = 0;
    for (auto _ : state) {
        ActionManager manager;
        for (auto& node : nodes)
            manager.addAction(hopSequence(&calls), node.get(), false);
        manager.update(kFrame);
        state.PauseTiming();
        manager.removeAllActions();
        AutoreleasePool::getInstance().clear();
        state.ResumeTiming();
    }
    setPerNode(state);
}
BENCHMARK(BM_StartAndFirstFrame);

} // namespace

BENCHMARK_MAIN();
