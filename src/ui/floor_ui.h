// A floor's level-up panel over its machine: the hint button that opens it,
// the level, stars, income and step progress, the level-up button with its
// cost, and at the top level the reset button. Its one state is whether it is open.
#pragma once

#include <memory>
#include <vector>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "scene/scene_panels.h"
#include "ui/button_bindings.h"

namespace bw::engine {
class Animator;
class Button;
class GameObject;
class Image;
class ParticleSystem;
class Text;
class Transform;
}  // namespace bw::engine

namespace bw {

class FloorInfo;
class FloorView;

class FloorUI : public UpgradePanel {
 public:
  // Looks the nodes up below root (a "Factory/Level UP UI" instance) and binds the buttons.
  explicit FloorUI(engine::GameObject* root);
  ~FloorUI() override;
  FloorUI(const FloorUI&) = delete;
  FloorUI& operator=(const FloorUI&) = delete;
  // The panel of a floor view, from the pool ("Factory", "Level UP UI"); null without the template.
  static std::unique_ptr<UpgradePanel> Create(bw::FloorView& view);

  // Sits the panel on the floor's UI anchor; "FloorInfo is null!" without a model.
  void SetData(bw::FloorView* view);
  void Refresh() override;
  void OnGuide(Payload objs);
  void SetStar();
  void OnUIClick() override;
  void CloseUI() override;
  bool IsOpen() const override { return isOpen; }
  // Back to the pool, unbound.
  void ClearData() override;
  void OnUpgradeClick();
  void OnResetClick();

  engine::GameObject* ItemGO;
  engine::GameObject* RootGo = nullptr;
  engine::GameObject* guide = nullptr;
  engine::GameObject* guide2 = nullptr;
  engine::Transform* Trans;
  bw::FloorView* FloorView = nullptr;
  bw::FloorInfo* FloorInfo = nullptr;
  engine::Image* imgFill = nullptr;
  engine::Image* imgMedal = nullptr;
  engine::Text* txtCost = nullptr;
  engine::Text* txtLevel = nullptr;
  engine::Text* txtIncome = nullptr;
  engine::Transform* grayTran = nullptr;
  engine::Transform* maxTran = nullptr;
  engine::Transform* startsTR = nullptr;
  engine::Transform* resetTipTran = nullptr;
  engine::ParticleSystem* psCoin = nullptr;
  engine::Button* btnReset = nullptr;
  engine::Button* btnUpgrade = nullptr;
  engine::Button* btnUI = nullptr;
  engine::Animator* uiAni = nullptr;
  engine::Animator* uiBtnAni = nullptr;
  bool isOpen = false;
  std::vector<engine::Transform*> starList;

 private:
  // The hint button shows while there is something to do and the guide has reached the floors.
  void RefreshHintButton();

  MsgSubscriptions subs_;
  ButtonBindings buttons_;
  bool cleared_ = false;
};

}  // namespace bw
