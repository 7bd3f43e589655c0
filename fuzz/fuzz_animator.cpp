// Animator controllers: states, curves, parameters and transitions from JSON.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/anim/animator_controller.h"
#include "fuzz_log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bw::fuzz::QuietLog();
  return 0;
}

// libFuzzer's input has no terminating zero, so the view carries the length with it. The parse
// result is dropped: only a crash or a sanitizer report counts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  bw::engine::AnimatorController::Parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                        "Anim/Fuzz");
  return 0;
}
