/*
 * Opens a window when a ShowRate message carries 2 as its first argument; Init clears earlier
 * subscriptions first, so calling it again does not stack handlers.
 */
#include "features/rate_mgr.h"

#include "core/core_hooks.h"
#include "engine/native/native_rating.h"

namespace bw {

void RateMgr::Init() {
  subs_.Clear();
  subs_.Add<&RateMgr::OnShowRate>(SendType::ShowRate, this);
}

void RateMgr::OnShowRate(Payload payload) {
  auto floorID = PayloadArg<int32_t>(payload, 0, "RateMgr.OnShowRate");
  if (floorID && *floorID == 2) ShowRateWindow();
}

void RateMgr::ShowRateWindow() {
  if (CoreHooks::openWindow) CoreHooks::openWindow("RateWindow");
}

void RateMgr::ShowRate() { engine::NativeRating::ShowRate(); }

}  // namespace bw
