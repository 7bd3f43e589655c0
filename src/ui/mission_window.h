// The mission window: one row per mission slot, refreshed as progress comes
// in. While a collected row slides out, the list keeps still and the window
// stays open.
#pragma once

#include <memory>
#include <vector>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "ui/base_window_wrapper.h"
#include "ui/button_bindings.h"
#include "ui/mission_view.h"

namespace bw::engine {
class Button;
class GameObject;
}  // namespace bw::engine

namespace bw {

class MissionWindow : public BaseWindowWrapper<MissionWindow> {
 public:
  // The template of one row, the one the hidden row template was made from.
  static constexpr const char* kViewTemplate = "ui/Prefab/MissionView";

  engine::Button* btnClose = nullptr;
  engine::GameObject* missionTemplate = nullptr;
  std::vector<std::unique_ptr<MissionView>> viewList;
  bool inAnim = false;

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

  void RefreshList();
  void OnCloseClick();

 private:
  void OnMissionValueChange(Payload) { RefreshList(); }
  void OnMissionComplete(Payload objs);

  ButtonBindings buttons_;
  MsgSubscriptions subs_;
};

}  // namespace bw
