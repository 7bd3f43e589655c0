/*
 * Claims one sign-in day and reports the cash it brought, measured as the change in balance around
 * TrySign.
 */
#include "actions/sign_actions.h"

#include "economy/currency_mgr.h"
#include "engine/text/number_text.h"
#include "features/sign_mgr.h"
#include "scene/game_sounds.h"

namespace bw::actions {

ActionResult Sign(int32_t day) {
  SignMgr& mgr = SignMgr::Instance();
  const SignInfo* info = mgr.GetSignInfo(day);
  if (!info) return Unavailable("no sign-in day " + engine::ToText(day));
  // Every state but CanSign stops here with an empty text, before TrySign or the sound.
  if (info->signState != SignState::CanSign) return Refused("");
  const double before = CurrencyMgr::Instance().Gold();
  mgr.TrySign(day);
  GameSounds::Play(GameSounds::Reward);
  return Done(0.0, "day=" + engine::ToText(day) +
                       " cash+=" + engine::ToText(CurrencyMgr::Instance().Gold() - before));
}

}  // namespace bw::actions
