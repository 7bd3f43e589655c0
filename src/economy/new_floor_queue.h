// Where floor and product announcements wait, the one queue of them: first in,
// first out. The new-floor window shows the oldest; OK confirms it.
#pragma once

#include <deque>
#include <optional>

#include "core/singleton.h"
#include "economy/new_floor_info.h"

namespace bw {

class NewFloorQueue : public Singleton<NewFloorQueue> {
 public:
  // Queues an announcement and tells the new-floor window, when the game has one.
  static void Announce(const NewFloorInfo& info);

  void OpenWin(const NewFloorInfo& info) { infoList.push_back(info); }
  // Takes the oldest announcement: closes the window, for a floor sends
  // UnlockFloorSuccess with its index, the floor state and its own factory, and
  // shows the next one waiting. Nothing (and no message) when none waits.
  std::optional<NewFloorInfo> OnOkClick();
  const std::deque<NewFloorInfo>& Pending() const { return infoList; }
  void Clear() { infoList.clear(); }

 private:
  friend class Singleton<NewFloorQueue>;
  NewFloorQueue() = default;

  std::deque<NewFloorInfo> infoList;
};

}  // namespace bw
