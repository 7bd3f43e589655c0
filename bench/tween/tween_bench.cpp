// One frame of 1,000 concurrent move tweens, the load of a busy factory view.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/scene/time.h"
#include "engine/tween/tween_system.h"

using namespace bw::engine;

namespace {

void BM_StepThousandMoveTweens(benchmark::State& state) {
  Scene scene;
  TweenSystem tweens(scene);
  const int count = static_cast<int>(state.range(0));
  std::vector<GameObject*> movers;
  for (int i = 0; i < count; ++i) {
    GameObject* go = scene.CreateGameObject("mover");
    // Long enough that none completes while measured.
    tweens.Move(go->transform(), {static_cast<float>(i), 1, 2}, 1e6f).SetEase(Ease::InOutQuad);
    movers.push_back(go);
  }
  scene.RunFrame(1.0f / 60);  // the creation frame does not advance them
  for (auto _ : state) {
    Time::BeginFrame(1.0f / 60);
    tweens.Step();
    benchmark::DoNotOptimize(movers.back()->transform().localPosition());
  }
  state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(BM_StepThousandMoveTweens)->Arg(1000);

BENCHMARK_MAIN();
