// The console's frame driver over the headless runner, for benchmarks that
// set the game up through console commands.
#pragma once

#include <cstdint>

#include "app/console.h"
#include "platform/headless/headless_runner.h"

namespace bench {

class HeadlessDriver : public bw::app::FrameDriver {
 public:
  explicit HeadlessDriver(bw::platform::HeadlessRunner& runner) : runner_(runner) {}
  void RunFrames(int64_t count) override { runner_.RunFrames(count); }
  void JumpClock(double seconds) override { runner_.JumpClock(seconds); }
  int64_t frames() const override { return runner_.frames(); }

 private:
  bw::platform::HeadlessRunner& runner_;
};

}  // namespace bench
