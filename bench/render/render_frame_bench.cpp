// Frames of the busy factory view at 750x1334 on the offscreen driver, asking
// for 4x multisampling (as the game does; software GL is given none) and for
// none, timed two ways: a frame on its own (scene update, UI layout, draw,
// swap, then waiting until the driver has finished it), and frame after frame
// as the game runs them, where the driver finishes one frame while the next
// is prepared (at most one in flight), so a frame takes the longer of the two.
// Reports min / median / max, the main thread's processor time in the
// renderer's draw calls, the draw calls, and the peak resident memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "busy_factory_scene.h"
#include "engine/camera/screen.h"
#include "engine/log/debug.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_draw_list.h"
#include "platform/sdl/gl_window.h"
#include "platform/sdl/png_file.h"
#include "platform/sdl/render_targets.h"
#include "platform/sdl/scene_renderer.h"

namespace {

using namespace bw;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 750, kHeight = 1334;
constexpr float kStep = 1.0f / 60.0f;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A hidden window of the benchmark's size on the offscreen driver.
bool OpenOffscreen(platform::GlWindow& window, int samples) {
  engine::Debug::SetEchoToStderr(false);
  platform::WindowConfig config;
  config.offscreen = true;
  config.width = kWidth;
  config.height = kHeight;
  config.samples = samples;
  return window.Open(config);
}

// The yardstick for the figures below on this machine at this moment: an empty
// scene, which is a clear, a swap and the wait for the driver.
void BM_ClearAndSwap(benchmark::State& state) {
  platform::GlWindow window;
  platform::SceneRenderer renderer;
  if (!OpenOffscreen(window, platform::WindowConfig{}.samples) || !renderer.Init()) {
    state.SkipWithError("no offscreen GL context");
    return;
  }
  platform::FrameTarget target;
  target.SetViewport(platform::Letterbox::Fit(kWidth, kHeight, kWidth, kHeight), kWidth, kHeight);
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    renderer.Render(engine::Scene::Current(), target);
    window.Swap();
    window.WaitIdle();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}
BENCHMARK(BM_ClearAndSwap)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_BusyFactoryFrame(benchmark::State& state) {
  platform::GlWindow window;
  const bool pipelined = state.range(1) != 0;
  if (!OpenOffscreen(window, static_cast<int>(state.range(0)))) {
    state.SkipWithError("no offscreen GL context");
    return;
  }
  platform::SceneRenderer renderer;
  if (!renderer.Init()) {
    state.SkipWithError("shaders do not build");
    return;
  }
  engine::Screen::SetSize(kWidth, kHeight);
  platform::FrameTarget target;
  target.SetViewport(platform::Letterbox::Fit(kWidth, kHeight, kWidth, kHeight), kWidth, kHeight);
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("bw_bench_render_" + std::to_string(getpid()));
  bench::BusyFactoryScene scene(root);
  engine::UiDrawList ui;

  std::vector<double> frames, draws;
  frames.reserve(1 << 16);
  draws.reserve(1 << 16);
  auto frame = [&] {
    Clock::time_point start = Clock::now();
    scene.Animate(kStep);
    engine::Scene::Current().RunFrame(kStep);
    ui.Build();
    timespec drawStart{}, drawEnd{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &drawStart);
    renderer.Render(engine::Scene::Current(), target, &ui);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &drawEnd);
    window.Swap();
    if (!pipelined) window.WaitIdle();
    auto draw = std::chrono::seconds(drawEnd.tv_sec - drawStart.tv_sec) +
                std::chrono::nanoseconds(drawEnd.tv_nsec - drawStart.tv_nsec);
    return std::pair<Clock::duration, Clock::duration>{Clock::now() - start,
                                                       std::chrono::duration_cast<Clock::duration>(draw)};
  };
  // Long enough for the still meshes to settle into their batches.
  for (int i = 0; i < 60; ++i) frame();
  rusage before{};
  getrusage(RUSAGE_SELF, &before);
  for (auto _ : state) {
    auto [whole, draw] = frame();
    state.SetIterationTime(std::chrono::duration<double>(whole).count());
    frames.push_back(Ms(whole));
    draws.push_back(Ms(draw));
  }
  std::sort(frames.begin(), frames.end());
  std::sort(draws.begin(), draws.end());
  if (!frames.empty()) {
    state.counters["min_ms"] = frames.front();
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["max_ms"] = frames.back();
    // Software GL shades vertices and sorts triangles into tiles on this thread.
    state.counters["draw_thread_ms"] = draws[draws.size() / 2];
  }
  const platform::RenderStats& stats = renderer.stats();
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["merged"] = stats.mergedBatches;
  state.counters["instanced"] = stats.instancedDraws;
  state.counters["shadow"] = stats.shadowDraws;
  state.counters["ui"] = stats.uiDraws;
  state.counters["samples"] = window.samples();
  // BW_BENCH_PICTURE=file.png keeps the last frame, to see what was measured.
  if (const char* picture = std::getenv("BW_BENCH_PICTURE")) {
    platform::RgbaImage image;
    std::string error;
    renderer.Render(engine::Scene::Current(), target, &ui);
    if (target.Read(image)) platform::WritePng(picture, image, error);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // All threads' processor time a frame (the driver rasterises on several):
  // what the frame costs whatever else the machine is doing.
  auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  if (!frames.empty())
    state.counters["cpu_ms"] = (seconds(usage.ru_utime) + seconds(usage.ru_stime) - seconds(before.ru_utime) -
                                seconds(before.ru_stime)) *
                               1000.0 / static_cast<double>(frames.size());
  state.counters["peak_rss_mib"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_BusyFactoryFrame)
    ->ArgNames({"samples", "pipelined"})
    ->Args({4, 1})
    ->Args({0, 1})
    ->Args({0, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
