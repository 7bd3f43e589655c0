/*
 * Moves a pooled coin in two legs that share one tween handle: Spawn sends it from its start to a
 * random point around it, and the end of that leg opens the gate for Collect, which flies it to
 * the target and recycles it on arrival. SetData must run before Spawn, because it closes the gate
 * and activates the object.
 */
#include "scene/fx_coin_proxy.h"

#include "core/local_asset_mgr.h"
#include "core/object_pool.h"
#include "core/util.h"
#include "economy/tool_mgr.h"
#include "engine/scene/game_object.h"
#include "engine/template/template_fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace bw {

void FxCoinProxy::Load(const engine::TemplateFields& fields) { speed = fields.GetFloat("speed", speed); }

void FxCoinProxy::SetData(const std::string& iconStr) {
  imgCoin = Util::GetChildControl<engine::Image>(&gameObject(), "imgIcon");
  if (imgCoin)
    if (auto sprite = LocalAssetMgr::Load_UISprite("Icons", iconStr)) imgCoin->SetSprite(sprite);
  canCollect = false;
  gameObject().SetActive(true);
}

void FxCoinProxy::Spawn(engine::Vector3 spawnPos_, engine::Vector3 targetPos_, float radius, float size) {
  engine::Transform& t = transform();
  t.SetPosition(spawnPos_);
  spawnPos = spawnPos_;
  targetPos = targetPos_;
  t.SetLocalScale({size, size, size});
  float angle = static_cast<float>(ToolMgr::RangeWithMax(0, 360));
  flyPos = ToolMgr::GetRotPos(spawnPos + engine::Vector3{0.0f, radius, 0.0f}, spawnPos, angle, false);
  tweener.Kill();
  // The burst lasts half a second per unit, so a distance of 2 takes 1 s whatever the template
  // speed.
  tweener =
      engine::Tweens::Move(t, flyPos, engine::Vector3::Distance(spawnPos, flyPos) * 0.5f).OnComplete([this] {
        canCollect = true;
        Collect();
      });
}

void FxCoinProxy::Collect() {
  // A pointer entering during either leg returns here, so it can't restart the flight.
  if (!canCollect) return;
  canCollect = false;
  tweener.Kill();
  engine::Transform& t = transform();
  float time = speed > 0.0f ? engine::Vector3::Distance(t.position(), targetPos) / speed : 0.0f;
  tweener = engine::Tweens::Move(t, targetPos, time).OnComplete([this] { ClearData(); });
}

void FxCoinProxy::ClearData() {
  tweener.Kill();
  ObjectPool::Instance().Recycle(&gameObject(), false, true);
}

}  // namespace bw
