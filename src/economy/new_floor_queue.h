// Where floor and product announcements wait while the game has no new-floor
// window: first in, first out, and an OK that confirms the oldest one as the
// window's OK button does.
#pragma once

#include <deque>
#include <optional>

#include "core/singleton.h"
#include "economy/new_floor_info.h"

namespace bw {

class NewFloorQueue : public Singleton<NewFloorQueue> {
 public:
  // Hands an announcement to the new-floor window, or to this queue while the game has none.
  static void Announce(const NewFloorInfo& info);

  void OpenWin(const NewFloorInfo& info) { infoList.push_back(info); }
  // Takes the oldest announcement; for a floor sends UnlockFloorSuccess with its
  // index, the floor state and its factory. Nothing (and no message) when none waits.
  std::optional<NewFloorInfo> OnOkClick();
  const std::deque<NewFloorInfo>& Pending() const { return infoList; }
  void Clear() { infoList.clear(); }

 private:
  friend class Singleton<NewFloorQueue>;
  NewFloorQueue() = default;

  std::deque<NewFloorInfo> infoList;
};

}  // namespace bw
