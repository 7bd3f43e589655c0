/*
 * Each call writes one log line and keeps no state.
 */
#include "engine/native/native_rating.h"

#include "engine/log/debug.h"

namespace bw::engine {

void NativeRating::ShowRate() { Debug::Log("ShowRate"); }

}  // namespace bw::engine
