/*
 * Pays out a finished mission slot; an unfinished one is refused with its progress, for example
 * "not reached: 3/10".
 */
#include "actions/mission_actions.h"

#include "core/send.h"
#include "economy/currency_type.h"
#include "engine/text/number_text.h"
#include "features/mission_mgr.h"

namespace bw::actions {

ActionResult CollectMission(int32_t slot, engine::Vector3 flyFrom) {
  using engine::ToText;
  MissionInfo* info = MissionMgr::Instance().GetMissionInfo(slot);
  if (!info || info->IsEmpty()) return Unavailable("no mission in slot " + ToText(slot));
  if (!info->CanComplete())
    return Refused("not reached: " + ToText(info->m_curValue) + "/" + ToText(info->m_targetValue));
  // Copied before CompleteMission, which refills the slot: read afterwards, `info` could already
  // describe the next mission.
  const int32_t reward = info->m_reward;
  // One flying diamond per diamond paid.
  Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Diamond, flyFrom, reward});
  info->CompleteMission();
  return Done(0.0, "diamond+=" + ToText(reward));
}

}  // namespace bw::actions
