/*
 * Measures what a frame costs by running game frames and bare frames alternately and answering the
 * median of each series. TimeFrames checks its argument and the driver, fills four parallel sample
 * lists, and reduces each through Median for one answer line.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "app/commands.h"
#include "engine/text/number_format.h"
#include "engine/text/number_text.h"

namespace bw::app {

namespace {

// Sorts the caller's vector in place and takes the element at size / 2, so it needs at least one
// sample. With an even count that is the upper middle one: four samples give index 2, the third
// smallest.
double Median(std::vector<double>& ms) {
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

// Each frame beside a bare one, taken in turn: the machine is shared, so the
// yardstick must see the same moments the frames do.
void TimeFrames(Console& c, Console::Args args) {
  int64_t count = 0;
  // The lower bound of 1 also guarantees Median a non-empty list.
  if (args.size() != 1 || !engine::TryParseInt64(args[0], count) || count < 1 || count > 100000) {
    c.Error("usage: timeframes N");
    return;
  }
  FrameDriver& driver = c.driver();
  if (!driver.Draws()) {
    c.Error(
        "timeframes needs the renderer: run without --headless (SDL_VIDEODRIVER=offscreen needs no display)");
    return;
  }
  std::vector<double> ms, cpu, bareMs, bareCpu;
  for (int64_t i = 0; i < count; ++i) {
    // Declarators run left to right, so the game frame is timed before its bare partner.
    FrameDriver::FrameTime frame = driver.TimeFrame(), bare = driver.TimeBareFrame();
    ms.push_back(frame.ms);
    cpu.push_back(frame.cpuMs);
    bareMs.push_back(bare.ms);
    bareCpu.push_back(bare.cpuMs);
  }
  auto figure = [](const char* name, std::vector<double>& v) {
    return std::string(" ") + name + "=" + engine::FormatFixed(Median(v), 3);
  };
  c.Ok("frames=" + engine::ToText(count) + figure("medianMs", ms) + figure("bareMs", bareMs) +
       figure("cpuMs", cpu) + figure("bareCpuMs", bareCpu) + " " + driver.RenderSummary());
}

}  // namespace

void RegisterFrameTimeCommand(Console& console) {
  console.Register(
      "timeframes",
      "timeframes N  run N frames, each beside a bare clear and swap, and answer their medians (wall and "
      "processor ms)",
      TimeFrames);
}

}  // namespace bw::app
