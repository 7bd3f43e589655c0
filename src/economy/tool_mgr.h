// Stateless helpers shared by the whole game: the amount text with unit
// suffixes, the mm:ss clock text, random draws, delayed calls and the small
// 2D/3D geometry of the camera and the coin effects.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace bw::engine {
class Camera;
class Transform;
}  // namespace bw::engine

namespace bw {

class ToolMgr : public Singleton<ToolMgr> {
 public:
  // Design size of the UI canvas in UI units.
  static constexpr engine::Vector2 windowScale{750.0f, 1334.0f};
  // UI height for the device's aspect at the fixed UI width of 750.
  static float curWindowScaleY();

  // Whole numbers below 1000; above, thousands-multiples truncated to two
  // decimals with the unit suffix.
  static std::string ACNum(double num, bool getFloat = false, int32_t unitCount = 3);
  // The older variant with trailing zeros trimmed (the diamond counter).
  static std::string ACNum_Old(double num, bool getFloat = false, int32_t unitCount = 3);
  static std::string GetUnit(int32_t Units);
  // "mm:ss", minutes not wrapped into hours; "--:--" for exactly 0 unless containZero.
  static std::string GetTimeDesc(float _second, bool containZero);

  // Uniform in [min, max).
  static int32_t Range(int32_t min, int32_t max);
  // Uniform in [min, max], both ends included.
  static int32_t RangeWithMax(int32_t min, int32_t max);

  // Calls action once `time` seconds of scaled frame time have passed.
  static void Timer(float time, std::function<void()> action);
  // Scales the node to Scale in 0.1 s and back to 1 in 0.1 s.
  static void Spring(engine::Transform* node, float Scale);
  // a + trunc((b - a) * t) in single precision, t clamped to [0, 1].
  static int32_t Lerp(int32_t a, int32_t b, float t);

  static std::vector<engine::Transform*> FindAllFirstChild(const engine::Transform* node);
  static engine::Vector3 ScreenToUI(engine::Vector3 screenPos);
  static engine::Vector3 WorldPosToUI(engine::Vector3 pos, const engine::Camera& camera);
  static engine::Vector3 GetCameraDir(const engine::Camera& camera, engine::Vector3 screenPos);
  static bool IsInCameraView(engine::Vector3 pos, const engine::Camera& camera);

  // The point of origin + t * direction at height GoalY.
  static engine::Vector3 TruncatedLines(engine::Vector3 origin, engine::Vector3 direction, float GoalY);
  // Rotates pos1 about centerPos; the untouched coordinate comes from the centre.
  static engine::Vector3 GetRotPos(engine::Vector3 pos1, engine::Vector3 centerPos, float angle, bool yAxis);
  static bool IsPointInsideQuad(engine::Vector2 point, engine::Vector2 p1, engine::Vector2 p2,
                                engine::Vector2 p3, engine::Vector2 p4);
  static bool IsSameSide(engine::Vector2 point, engine::Vector2 a, engine::Vector2 b, engine::Vector2 ref);
  static engine::Vector2 GetClosestPointOnLineSegment(engine::Vector2 point, engine::Vector2 start,
                                                      engine::Vector2 end);
  // Closest point of the closed outline p1 -> p2 -> p3 -> p4 -> p1.
  static engine::Vector2 FindClosestPoint(engine::Vector2 point, engine::Vector2 p1, engine::Vector2 p2,
                                          engine::Vector2 p3, engine::Vector2 p4);

 private:
  friend class Singleton<ToolMgr>;
  ToolMgr() = default;
};

}  // namespace bw
