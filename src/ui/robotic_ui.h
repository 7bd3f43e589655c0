// The arm's level-up panel over the robotic arm: its level, production rate
// and the level-up button with its cost. Its one state is whether it is open;
// while the tutorial points into it, it stays open until the arm is levelled.
#pragma once

#include <memory>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "scene/scene_panels.h"
#include "ui/button_bindings.h"

namespace bw::engine {
class Animator;
class Button;
class GameObject;
class ParticleSystem;
class Text;
class Transform;
}  // namespace bw::engine

namespace bw {

class RoboticInfo;
class RoboticView;

class RoboticUI : public UpgradePanel {
 public:
  // Looks the nodes up below root (the factory's "Factory/RoboticArmLevelUp"); the second object is not used.
  RoboticUI(engine::GameObject* root, engine::GameObject* infoRoot);
  ~RoboticUI() override;
  RoboticUI(const RoboticUI&) = delete;
  RoboticUI& operator=(const RoboticUI&) = delete;
  // The panel of an arm view, on the view's own UI node; null when the factory has none.
  static std::unique_ptr<UpgradePanel> Create(bw::RoboticView& view);

  // "FloorInfo is null!" without a model.
  void SetData(bw::RoboticView* view);
  void Refresh() override;
  void OnGuide(Payload objs);
  void OnUpgradeClick();
  void OnUIClick() override;
  void CloseUI() override;
  bool IsOpen() const override { return isOpen; }
  void ClearData() override;

  engine::GameObject* ItemGO;
  engine::GameObject* RootGo = nullptr;
  engine::Transform* Trans;
  bw::RoboticView* RoboticView = nullptr;
  bw::RoboticInfo* RoboticInfo = nullptr;
  engine::Text* txtCost = nullptr;
  engine::Text* txtLevel = nullptr;
  engine::Text* txtInfo = nullptr;
  engine::Transform* grayTran = nullptr;
  engine::Transform* maxTran = nullptr;
  engine::GameObject* guide = nullptr;
  engine::GameObject* guide2 = nullptr;
  engine::ParticleSystem* psCoin = nullptr;
  engine::Button* btnUpgrade = nullptr;
  engine::Button* btnUI = nullptr;
  engine::Animator* uiAni = nullptr;
  bool isOpen = false;

 private:
  // The level bought at the arm's tutorial step ends the step (the action reports it) and closes the panel.
  void FinishGuide();

  MsgSubscriptions subs_;
  ButtonBindings buttons_;
  bool cleared_ = false;
};

}  // namespace bw
