/*
 * Queues announcements and confirms them one at a time; confirming a floor, unlike a product, also
 * sends a message.
 */
#include "economy/new_floor_queue.h"

#include "core/send.h"
#include "economy/economy_hooks.h"
#include "economy/floor_state.h"

namespace bw {

void NewFloorQueue::Announce(const NewFloorInfo& info) {
  Instance().OpenWin(info);
  if (EconomyHooks::openNewFloorWindow) EconomyHooks::openNewFloorWindow(info);
}

std::optional<NewFloorInfo> NewFloorQueue::OnOkClick() {
  if (infoList.empty()) return std::nullopt;
  // A copy, because pop_front destroys the front element while the message and the return value
  // still need its fields.
  NewFloorInfo info = infoList.front();
  infoList.pop_front();
  if (EconomyHooks::closeNewFloorWindow) EconomyHooks::closeNewFloorWindow();
  if (!info.isItem)
    Send::SendMsg(SendType::UnlockFloorSuccess, {info.Index, FloorState::Unlock, info.FactoryID});
  if (!infoList.empty() && EconomyHooks::openNewFloorWindow)
    EconomyHooks::openNewFloorWindow(infoList.front());
  return info;
}

}  // namespace bw
