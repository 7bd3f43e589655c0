/*
 * Answers bus messages by taking an object from the pool and placing it at the point given in the
 * payload. Each handler stops early when its payload doesn't unpack or the pool returns nothing.
 * They differ in how the object ends: a particle effect is recycled by a timer, the hit mark by
 * its own clip, and a floating amount is handed to its coinCountProxy. The handlers are live
 * between InitMsg and ClearMsg.
 */
#include "scene/fx_mgr.h"

#include <algorithm>
#include <string>

#include "core/object_pool.h"
#include "core/util.h"
#include "economy/currency_type.h"
#include "economy/tool_mgr.h"
#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/fx/particle_system.h"
#include "engine/log/debug.h"
#include "engine/scene/game_object.h"
#include "engine/text/number_text.h"
#include "engine/ui/text_label.h"
#include "scene/coin_count_proxy.h"

namespace bw {

namespace {

constexpr const char* kGroup = "Particle";
constexpr engine::Vector3 kAttackLift{0.0f, 1.2f, 0.0f};
constexpr float kAttackSpread = 0.1f;

const char* EffectName(int32_t kind) {
  switch (kind) {
    case 0:
      return "smokeFX";
    case 1:
      return "Lightning";
    default:
      return nullptr;
  }
}

// Pixels a floating amount keeps from the screen's left and right edges.
constexpr float kScreenMargin = 8.0f;

// Slides a floating amount along the camera's right so the whole text shows:
// one rising near an edge (the box line's, at 450 wide) would be cut off.
void KeepOnScreen(engine::GameObject& go) {
  const engine::Camera* camera = engine::Camera::Main();
  const auto* label = go.GetComponentInChildren<engine::TextLabel>(true);
  // One pixels-per-unit factor for the whole view exists only with an orthographic camera;
  // otherwise the amount stays where it was put.
  if (!camera || !camera->orthographic() || !label || camera->orthographicSize() <= 0.0f) return;
  const float perUnit = static_cast<float>(engine::Screen::height()) / (2.0f * camera->orthographicSize());
  const float width = static_cast<float>(engine::Screen::width());
  // With 40 pixels per unit, a label 4 units wide gives half = 88, so at x = 50 it moves 38
  // pixels, or 0.95 units, to the right. The cap at half the screen width centres a text wider
  // than the screen.
  const float half = std::min(label->layout().extent().x * 0.5f * perUnit + kScreenMargin, width * 0.5f);
  const float x = camera->WorldToScreenPoint(go.transform().position()).x;
  const float shift = x < half ? half - x : (x > width - half ? width - half - x : 0.0f);
  if (shift != 0.0f)
    go.transform().SetPosition(go.transform().position() + camera->transform().right() * (shift / perUnit));
}

}  // namespace

void FxMgr::InitMsg() {
  subs_.Add<&FxMgr::OnFxPlay>(SendType::FxPlay, this);
  subs_.Add<&FxMgr::OnFlyText>(SendType::FlyText, this);
  subs_.Add<&FxMgr::OnAddAttack>(SendType::AddAttack, this);
}

void FxMgr::ClearMsg() { subs_.Clear(); }

void FxMgr::OnFxPlay(Payload objs) {
  auto args = PayloadArgs<int32_t, engine::Vector3>(objs, "FxMgr.FxPlay");
  if (!args) return;
  auto [kind, point] = *args;
  const char* name = EffectName(kind);
  if (!name) {
    engine::Debug::LogError("FxMgr.FxPlay: no effect of kind " + engine::ToText(kind));
    return;
  }
  engine::GameObject* go = ObjectPool::Instance().Get(kGroup, name, false);
  if (!go) return;
  go->transform().SetPosition(point);
  if (auto* fx = go->GetComponent<engine::ParticleSystem>()) fx->Play();
  // Runs even when the root has no particle system, so the object goes back to the pool either
  // way.
  ToolMgr::Timer(kEffectTime, [go] { ObjectPool::Instance().Recycle(go, false, true); });
}

void FxMgr::OnFlyText(Payload objs) {
  auto args = PayloadArgs<double, engine::Vector3, CurrencyType>(objs, "FxMgr.FlyText");
  if (!args) return;
  auto [amount, point, currency] = *args;
  engine::GameObject* go =
      ObjectPool::Instance().Get(kGroup, currency == CurrencyType::Star ? "coinCount_1" : "coinCount", false);
  if (!go) return;
  // Position and text both come before KeepOnScreen, which projects the one and measures the
  // other.
  go->transform().SetPosition(point);
  Util::AddMissingComponent<coinCountProxy>(go)->SetData(amount);
  KeepOnScreen(*go);
}

void FxMgr::OnAddAttack(Payload objs) {
  auto point = PayloadArg<engine::Vector3>(objs, 0, "FxMgr.AddAttack");
  if (!point) return;
  engine::GameObject* go = ObjectPool::Instance().Get("Props", "Attack", false);
  if (!go) return;
  // Scaled by kAttackSpread, a draw of 3 shifts the mark 0.3 units and no draw more than 0.5, so
  // repeated taps on one point spread out.
  float a = static_cast<float>(ToolMgr::Range(-5, 5)), b = static_cast<float>(ToolMgr::Range(-5, 5));
  // Removes itself: its clip ends in the RecycleAttack event.
  go->transform().SetPosition(*point + kAttackLift + engine::Vector3{a, 0.0f, b} * kAttackSpread);
}

}  // namespace bw
