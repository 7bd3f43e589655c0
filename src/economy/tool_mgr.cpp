/*
 * Turns amounts and seconds into display text, draws random integers and does plane geometry, all
 * without stored state. Both amount formatters print small numbers directly; larger ones go
 * through DivideToUnits, whose count picks the suffix in GetUnit. The quad helpers build on
 * simpler ones: the inside test asks IsSameSide about each edge, and the outline search projects
 * the point onto each edge in turn.
 */
#include "economy/tool_mgr.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/rounding.h"
#include "engine/random/random.h"
#include "engine/text/format.h"
#include "engine/text/number_format.h"
#include "refdata/ref_units.h"

namespace bw {

namespace {

// The search resumes at the erased spot, so text that joins into a new match is removed too. The
// part must not be empty, or the loop would never end.
void RemoveAll(std::string& text, std::string_view part) {
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
    text.erase(at, part.size());
}

// Divides by 1000 until the quotient is below the threshold; returns the count.
int32_t DivideToUnits(double& num, double threshold) {
  int32_t k = 0;
  // Divides at least once, so the count starts at 1; callers have already ruled out amounts below
  // the threshold and infinity.
  do {
    num /= 1000.0;
    ++k;
  } while (num >= threshold);
  return k;
}

}  // namespace

// 1234567 is divided twice to 1.234567 and prints as 1.23 with the suffix for count 2. Negative
// amounts fall below the threshold and are never shortened.
std::string ToolMgr::ACNum(double num, bool getFloat, int32_t unitCount) {
  double threshold = unitCount == 3 ? 1000.0 : std::pow(10.0, unitCount);
  // An infinite amount would divide forever; it prints as the bare number.
  if (num < threshold || std::isinf(num)) return engine::FormatPattern(num, getFloat ? "#0.0" : "#0");
  int32_t k = DivideToUnits(num, threshold);
  // Cutting instead of rounding keeps 999999 at 999.99, so it does not show as 1000 of the same
  // unit.
  double cut = std::floor(num * 100.0) / 100.0;
  std::string text = engine::FormatPattern(cut, "#0.00");
  RemoveAll(text, ".00");
  return text + GetUnit(k);
}

std::string ToolMgr::ACNum_Old(double num, bool getFloat, int32_t unitCount) {
  double threshold = std::pow(10.0, unitCount);
  if (num < threshold || std::isinf(num)) return engine::FormatPattern(num, getFloat ? "#0.0" : "#0");
  int32_t k = DivideToUnits(num, threshold);
  std::string_view pattern = "#0.00";
  // From 100 up one decimal at most is kept, and only if the first decimal digit is not zero:
  // 123.04 prints as 123.
  if (num >= 100.0) pattern = engine::ToInt64Trunc(num * 10.0) % 10 > 0 ? "#0.0" : "#0";
  std::string text = engine::FormatPattern(num, pattern);
  // Whole-number text is left alone because its zeros count. Otherwise 1.50 becomes 1.5, and 2.00
  // loses its zeros and then the decimal mark.
  if (pattern != "#0") {
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (text.size() > 1 && (text.back() < '0' || text.back() > '9')) text.pop_back();
  }
  return text + GetUnit(k);
}

std::string ToolMgr::GetUnit(int32_t Units) {
  // The count is one above the row id, so 1 looks up row 0. A count outside the table gives an
  // empty suffix.
  if (Units < 1 || static_cast<std::size_t>(Units) >= RefUnits::cacheMap.size()) return {};
  const RefUnits* row = RefUnits::GetRef(Units - 1);
  return row ? row->Part : std::string();
}

std::string ToolMgr::GetTimeDesc(float _second, bool containZero) {
  if (_second == 0.0f && !containZero) return "--:--";
  // The fraction is dropped: 125.9 gives 02:05, and 0.4 gives 00:00 even without containZero.
  int32_t total = engine::ToInt32Trunc(_second);
  int32_t minutes = total / 60;
  int32_t seconds = total - minutes * 60;
  std::string m = (total <= 599 ? "0" : "") + engine::ToText(minutes);
  std::string s = (seconds <= 9 ? "0" : "") + engine::ToText(seconds);
  return engine::Format("{0}:{1}", m, s);
}

int32_t ToolMgr::Range(int32_t min, int32_t max) { return engine::Random::Range(min, max); }

int32_t ToolMgr::RangeWithMax(int32_t min, int32_t max) { return engine::Random::RangeInclusive(min, max); }

int32_t ToolMgr::Lerp(int32_t a, int32_t b, float t) {
  if (t <= 0.0f) return a;
  if (t >= 1.0f) return b;
  // The gap and the sum are taken in 64 bits: far-apart amounts overflow 32 bits. The
  // single-precision step may round past b, so the result is kept between the ends.
  float step = static_cast<float>(static_cast<int64_t>(b) - a) * t;
  // The cast drops the fraction toward a in both directions: at 0.25, 10 to 20 gives 12 and 20 to
  // 10 gives 18.
  int64_t value = a + static_cast<int64_t>(step);
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::min(a, b), std::max(a, b)));
}

engine::Vector3 ToolMgr::TruncatedLines(engine::Vector3 origin, engine::Vector3 direction, float GoalY) {
  // The direction needs no unit length, but its y must not be 0. A negative t means the height
  // lies behind the origin.
  float t = (GoalY - origin.y) / direction.y;
  return origin + direction * t;
}

// The angle is in degrees. A positive one turns +x toward +z when yAxis is set, otherwise toward
// +y.
engine::Vector3 ToolMgr::GetRotPos(engine::Vector3 pos1, engine::Vector3 centerPos, float angle, bool yAxis) {
  float rad = angle * engine::Mathf::Deg2Rad;
  float cos = std::cos(rad);
  float sin = std::sin(rad);
  float dx = pos1.x - centerPos.x;
  if (yAxis) {
    float dz = pos1.z - centerPos.z;
    return {centerPos.x + dx * cos - dz * sin, centerPos.y, centerPos.z + dz * cos + dx * sin};
  }
  float dy = pos1.y - centerPos.y;
  return {centerPos.x + dx * cos - dy * sin, centerPos.y + dy * cos + dx * sin, centerPos.z};
}

// Each edge is tested against the corner that follows it, so the corners must form a convex
// outline in order; either winding works. Points on the outline count as inside.
bool ToolMgr::IsPointInsideQuad(engine::Vector2 point, engine::Vector2 p1, engine::Vector2 p2,
                                engine::Vector2 p3, engine::Vector2 p4) {
  return IsSameSide(point, p2, p3, p4) && IsSameSide(point, p3, p4, p1) && IsSameSide(point, p4, p1, p2) &&
         IsSameSide(point, p1, p2, p3);
}

bool ToolMgr::IsSameSide(engine::Vector2 point, engine::Vector2 a, engine::Vector2 b, engine::Vector2 ref) {
  auto cross = [](engine::Vector2 u, engine::Vector2 v) { return u.x * v.y - u.y * v.x; };
  engine::Vector2 edge = b - a;
  // The two cross products share a sign when both points lie on one side; zero means a point on
  // the line and passes.
  return cross(edge, point - a) * cross(edge, ref - a) >= 0.0f;
}

engine::Vector2 ToolMgr::GetClosestPointOnLineSegment(engine::Vector2 point, engine::Vector2 start,
                                                      engine::Vector2 end) {
  engine::Vector2 segment = end - start;
  float length = std::sqrt(segment.x * segment.x + segment.y * segment.y);
  // Coinciding ends have no direction, so this return also prevents a division by zero.
  if (length <= 0.0f) return start;
  engine::Vector2 dir = segment / length;
  engine::Vector2 rel = point - start;
  // Clamping keeps the result on the segment: from (0,0) to (10,0), the point (12,3) projects to
  // 12 and yields the end.
  float along = engine::Mathf::Clamp(rel.x * dir.x + rel.y * dir.y, 0.0f, length);
  return start + dir * along;
}

engine::Vector2 ToolMgr::FindClosestPoint(engine::Vector2 point, engine::Vector2 p1, engine::Vector2 p2,
                                          engine::Vector2 p3, engine::Vector2 p4) {
  const engine::Vector2 corners[] = {p1, p2, p3, p4};
  engine::Vector2 best{};
  float bestDistance = 0.0f;
  for (int i = 0; i < 4; ++i) {
    engine::Vector2 candidate = GetClosestPointOnLineSegment(point, corners[i], corners[(i + 1) % 4]);
    engine::Vector2 d = candidate - point;
    float distance = d.x * d.x + d.y * d.y;
    // The first edge seeds the result and ties keep the earlier edge. Squared distances order the
    // same way, so no root is needed.
    if (i == 0 || distance < bestDistance) {
      best = candidate;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace bw
