// One tab of the research window: its tab button and the recycling list of
// the research of its kind, in the order the research manager files them.
#pragma once

#include <vector>

#include "engine/ui/ui_event.h"
#include "refdata/upgrade_type.h"

namespace bw::engine {
class Button;
class GameObject;
class RecyclingList;
class ScrollRect;
class Transform;
}  // namespace bw::engine

namespace bw {

class UpgradeInfo;

class UpgradePanelProxy {
 public:
  UpgradePanelProxy(engine::GameObject* itemGO, UpgradeType type, engine::Button* title);
  UpgradePanelProxy(const UpgradePanelProxy&) = delete;
  UpgradePanelProxy& operator=(const UpgradePanelProxy&) = delete;

  engine::GameObject* ItemGO = nullptr;
  engine::Transform* Trans = nullptr;
  engine::GameObject* upgradeTemplate = nullptr;  // "panel/upgrades/upgrade", kept hidden
  UpgradeType upgradeType;
  engine::Button* btnTitle = nullptr;
  engine::RecyclingList* circularScroll = nullptr;
  engine::ScrollRect* SR = nullptr;
  std::vector<UpgradeInfo*> infoList;

  // Loads the tab's research, redraws the list and binds the tab button; the
  // list goes back to its top on the next frame, once its cells are laid out.
  void SetData();
  void ClearData();
  void Show(UpgradeType shown);
  void RefreshList();
  void OnTitleClick();
  // Fills list cell `id` (from 1) with its research entry.
  void ScrollCallBack(engine::GameObject* cell, int id);

 private:
  engine::UiEvent<>::Id titleListener_ = 0;
  int cellCount_ = 0;
};

}  // namespace bw
