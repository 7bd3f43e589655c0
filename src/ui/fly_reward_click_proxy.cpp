/*
 * Turns a press into a FlyRewardClick message, ignoring the pointer data.
 */
#include "ui/fly_reward_click_proxy.h"

#include "core/send.h"

namespace bw {

void FlyRewardClickProxy::OnPointerDown(engine::PointerEventData&) {
  Send::SendMsg(SendType::FlyRewardClick);
}

}  // namespace bw
