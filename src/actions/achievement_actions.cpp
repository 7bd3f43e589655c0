/*
 * Finds the achievement by its table index, then checks in turn that its world is on screen, that
 * its state is Doing and that its condition is met. The first check to fail gives the answer,
 * before anything is completed or the reward sound plays.
 */
#include "actions/achievement_actions.h"

#include <optional>
#include <string>

#include "actions/on_screen.h"
#include "engine/text/number_text.h"
#include "features/achievement_mgr.h"
#include "refdata/ref_achievement.h"
#include "scene/game_sounds.h"

namespace bw::actions {

ActionResult CollectAchievement(int32_t index) {
  using engine::ToText;
  for (AchievementData* data : AchievementMgr::Instance().AllData()) {
    if (data->refAchievement->Index != index) continue;
    const std::string what = "achievement " + ToText(index);
    if (std::optional<std::string> hidden = NotOnScreen(data->achInfo->worldID, what))
      return Unavailable(*hidden);
    if (data->State() != AchievementState::Doing) return Unavailable(what + " is closed");
    if (!data->CanComplete())
      return Refused("not reached: " + ToText(data->CurValue()) + "/" + ToText(data->GetCondition()));
    data->Complete();
    GameSounds::Play(GameSounds::Reward);
    // Collecting costs the player nothing, so paid stays 0 and the profit goes in the text.
    return Done(0.0, "profit=" + ToText(static_cast<double>(data->achInfo->TotalProfit)));
  }
  return Unavailable("no achievement " + ToText(index));
}

}  // namespace bw::actions
