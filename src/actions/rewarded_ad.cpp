#include "actions/rewarded_ad.h"

#include <utility>

#include "scene/game_sounds.h"
#include "services/my_ad_manager.h"

namespace bw::actions {

ActionResult ShowRewardedAd(AdType placement, std::function<void()> reward) {
  const bool ready = MyAdManager::IsRewardADReady();
  // Not ready, this shows the toast "No Ad Ready!" itself.
  MyAdManager::ShowRewardAD(
      placement,
      [reward = std::move(reward)] {
        if (reward) reward();
        GameSounds::Play(GameSounds::Reward);
      },
      nullptr);
  if (!ready) return Refused("No Ad Ready!");
  return Done(0.0, "ad=" + AdTypeName(placement) + " shown");
}

}  // namespace bw::actions
