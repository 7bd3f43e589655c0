// A coin of the UI that bursts out of a point, hangs there a moment and flies
// to a counter (a reward reaching the top bar); the pointer passing over it
// sends it on early.
#pragma once

#include <string>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_handlers.h"

namespace bw::engine {
class Image;
class TemplateFields;
}  // namespace bw::engine

namespace bw {

class FxCoinProxy : public engine::Component, public engine::IPointerEnterHandler {
 public:
  // The icon's sprite from the atlas "Icons" ("coin_02", "diamond_11", "coin_22" for the top bar).
  void SetData(const std::string& iconStr);
  // World positions; the coin first flies radius away from spawnPos in a random direction.
  void Spawn(engine::Vector3 spawnPos, engine::Vector3 targetPos, float radius, float size);
  // Sends the coin to its target once it may go; returns it to the pool on arrival.
  void Collect();
  void ClearData();
  void OnPointerEnter(engine::PointerEventData&) override { Collect(); }

  // Template fields: "speed".
  void Load(const engine::TemplateFields& fields);
  void OnDestroy() override { tweener.Kill(); }

  engine::Image* imgCoin = nullptr;
  engine::Vector3 spawnPos;
  engine::Vector3 flyPos;
  engine::Vector3 targetPos;
  engine::Tween tweener;
  bool canCollect = false;
  float speed = 5.0f;
};

}  // namespace bw
