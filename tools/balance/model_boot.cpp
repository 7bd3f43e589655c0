#include "model_boot.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "app/install_hooks.h"
#include "app/start_up_steps.h"
#include "core/core_hooks.h"
#include "core/send.h"
#include "core/start_up.h"
#include "economy/economy_hooks.h"
#include "engine/ads/ad_service.h"
#include "engine/log/debug.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "engine/random/random.h"
#include "engine/resources/resources.h"
#include "engine/time/clock.h"
#include "features/features_hooks.h"
#include "refdata/ref_data_mgr.h"
#include "watched_ad_service.h"

namespace bw::balance {

namespace {

// Start-up steps that only serve the scene, which the stand-in replaces.
constexpr std::string_view kSceneSteps[] = {"ObjectPool", "ColorMgr"};

}  // namespace

engine::ManualClock* BootModel(const std::filesystem::path& assetsDir, uint64_t seed) {
  engine::PrefStore::Install(std::make_unique<engine::MemoryPrefStore>());
  auto clock = std::make_unique<engine::ManualClock>(kStartUnixSeconds * 1000000);
  engine::ManualClock* manual = clock.get();
  engine::Clock::Install(std::move(clock));
  engine::Random::Seed(seed);
  engine::AdService::Install(std::make_unique<WatchedAdService>());

  engine::Resources::SetRoot(assetsDir);
  RefDataMgr::Instance().Init();
  if (RefFloor::cacheMap.empty()) {
    engine::Debug::LogError("balance: no floor rows under " + (assetsDir / "refdata").string());
    return nullptr;
  }

  // The game's own hooks and start-up order (later managers read earlier ones), less the scene's part.
  app::InstallHooks();
  // No windows either: announcements wait in their queue for the player to confirm.
  EconomyHooks::openNewFloorWindow = nullptr;
  EconomyHooks::closeNewFloorWindow = nullptr;
  EconomyHooks::openOfflineWindow = nullptr;
  CoreHooks::openWindow = nullptr;
  // Nor toasts: a shop boost bought with diamonds would look for the tip window.
  FeaturesHooks::showTip = nullptr;
  app::InstallStartUpSteps();
  for (const StartUpStep& step : StartUp::Order().logic)
    if (std::find(std::begin(kSceneSteps), std::end(kSceneSteps), step.name) == std::end(kSceneSteps))
      step.run();
  // The simulated player starts where the tutorial ends.
  Send::SendMsg(SendType::SkipGudie);
  return manual;
}

}  // namespace bw::balance
