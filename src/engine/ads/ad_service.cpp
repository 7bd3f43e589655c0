/*
 * Holds the current ad service in one slot that is never empty.
 */
#include "engine/ads/ad_service.h"

namespace bw::engine {

namespace {

std::unique_ptr<AdService>& Slot() {
  // Never freed, so it stays valid during static destruction.
  static auto* slot = new std::unique_ptr<AdService>(std::make_unique<NullAdService>());
  return *slot;
}

}  // namespace

AdService& AdService::Current() { return *Slot(); }

void AdService::Install(std::unique_ptr<AdService> service) {
  // Destroys the previous service, so references from Current must not outlive this call.
  Slot() = service ? std::move(service) : std::make_unique<NullAdService>();
}

}  // namespace bw::engine
