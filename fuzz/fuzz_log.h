// Shared by the fuzz targets: damaged input logs on nearly every run, so the
// log stays in its memory ring and libFuzzer's own report stays readable.
#pragma once

#include "engine/log/debug.h"

namespace bw::fuzz {

inline void QuietLog() { engine::Debug::SetEchoToStderr(false); }

}  // namespace bw::fuzz
