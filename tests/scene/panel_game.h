// The headless game with its in-scene panels: handles on the factory panel and
// on the floor and arm panels of the shown factory, and the guide set to a step.
#pragma once

#include "core/send.h"
#include "features/guide_mgr.h"
#include "scene_game.h"
#include "ui/factory_ui.h"
#include "ui/floor_ui.h"
#include "ui/robotic_ui.h"
#include "ui/toast_window.h"

namespace bw::test {

class PanelGame : public SceneGame {
 protected:
  static FactoryUI& Factory_UI() { return *dynamic_cast<FactoryUI*>(View().FactoryUI.get()); }
  static FloorUI& Floor_UI(int32_t index) { return *dynamic_cast<FloorUI*>(Floor(index).floorUI.get()); }
  static RoboticUI& Arm_UI() { return *dynamic_cast<RoboticUI*>(Arm().RoboticUI.get()); }

  // The guide at a step, as the guide announces a new one.
  static void SetGuide(int32_t step) {
    GuideMgr& guide = GuideMgr::Instance();
    guide.SetGuideID(step);
    guide.IsFinishGuide = step > 4;
    Send::SendMsg(SendType::Guide);
  }
  static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
  static bool Shown(const engine::Transform* node) { return node && Shown(&node->gameObject()); }
  static bool Shown(const engine::Component* control) { return control && Shown(&control->gameObject()); }
  static std::string TextOf(const engine::Text* text) { return text ? text->text() : "(no text)"; }
  static std::vector<std::string> Toasts() { return {ToastLog::Texts().begin(), ToastLog::Texts().end()}; }
};

}  // namespace bw::test
