/*
 * Arranges a node's active children in a grid, column or row by giving each a size and an anchored
 * position. SetLayout gathers them through LayoutChildren, works out the size of the whole block,
 * shifts it inside the padded area by the alignment fractions and hands each child to Place.
 * Positions run right and down from the node's top-left corner until Place turns them into
 * RectTransform's upward y.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/log/debug.h"
#include "engine/scene/game_object.h"
#include "engine/template/template_fields.h"
#include "engine/ui/enum_field.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_anchor_field.h"

namespace bw::engine {

namespace {

// The preferred size of a child along an axis: its graphic's, else its own.
float PreferredSize(const RectTransform& child, int axis) {
  for (const auto& c : child.gameObject().components())
    if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->enabled() && !c->destroyed()) {
      // A negative size is no opinion, so the search moves on to the next graphic and in the end
      // to the child's current size.
      float s = g->PreferredSize(axis);
      if (s >= 0.0f) return s;
    }
  Vector2 size = child.size();
  return axis == 0 ? size.x : size.y;
}

}  // namespace

// Refills one shared buffer and returns a reference to it, so a result holds only until the next
// call. Children without a RectTransform are skipped.
const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
  children_.clear();
  for (Transform* child : transform().children())
    if (child->gameObject().activeSelf())
      if (auto* rect = child->gameObject().GetComponent<RectTransform>()) children_.push_back(rect);
  return children_;
}

// Both anchors sit on the same point, so sizeDelta is the full size. The anchored position is the
// pivot's: x 10, y 20, size 100 by 50 and a centred pivot give (60, -45).
void LayoutGroup::Place(RectTransform& child, float x, float y, Vector2 size) const {
  child.SetAnchorMin({0.0f, 1.0f});
  child.SetAnchorMax({0.0f, 1.0f});
  child.SetSizeDelta(size);
  Vector2 pivot = child.pivot();
  child.SetAnchoredPosition({x + pivot.x * size.x, -(y + (1.0f - pivot.y) * size.y)});
}

// Relies on TextAnchor running row by row from the upper left: value 5 gives 5 % 3 = 2, so 1
// (right), and 5 / 3 = 1, so 0.5 (middle).
float LayoutGroup::AlignX() const { return static_cast<float>(static_cast<int>(childAlignment_) % 3) * 0.5f; }
float LayoutGroup::AlignY() const { return static_cast<float>(static_cast<int>(childAlignment_) / 3) * 0.5f; }

void LayoutGroup::LoadGroup(const TemplateFields& fields) {
  std::vector<float> p = fields.GetFloatList("padding");
  if (p.size() == 4)
    padding_ = {p[0], p[1], p[2], p[3]};
  else if (fields.Has("padding"))
    Debug::LogWarning(fields.source() + ": " + fields.type() + ".padding needs [left, right, top, bottom]");
  childAlignment_ = ReadTextAnchorField(fields, "childAlignment", childAlignment_);
}

int GridLayoutGroup::ColumnCount(int n) const {
  const int count = std::max(1, constraintCount_);
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      return count;
    case Constraint::FixedRowCount:
      return std::max(1, (n + count - 1) / count);
    case Constraint::Flexible:
      break;
  }
  const RectOffset pad = padding();
  float width = transform().gameObject().GetComponent<RectTransform>()->size().x - pad.left - pad.right;
  float step = cellSize_.x + spacing_.x;
  // A row has one gap fewer than cells, so one spacing is added before dividing: 320 wide with
  // cells of 100 and spacing 10 gives 330 / 110 = 3. The small addend keeps rounding from dropping
  // a cell that just fits; a step of zero or less puts all children in one row.
  int fit = step > 0.0f ? static_cast<int>(std::floor((width + spacing_.x + 0.001f) / step)) : n;
  return std::max(1, fit);
}

void GridLayoutGroup::SetLayout() {
  const RectTransform* self = gameObject().GetComponent<RectTransform>();
  if (!self) return;
  const std::vector<RectTransform*>& children = LayoutChildren();
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  // No more columns than children, so a short single row is aligned by the width it really takes.
  const int cols = std::min(ColumnCount(n), n);
  const int rows = (n + cols - 1) / cols;
  const RectOffset pad = padding();
  const Vector2 size = self->size();
  const float blockW = static_cast<float>(cols) * cellSize_.x + static_cast<float>(cols - 1) * spacing_.x;
  const float blockH = static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y;
  // A width of 500, padding of 10 on each side and a block of 320 leave 160, so a centred block
  // starts at 10 + 80 = 90.
  const float x0 = pad.left + (size.x - pad.left - pad.right - blockW) * AlignX();
  const float y0 = pad.top + (size.y - pad.top - pad.bottom - blockH) * AlignY();
  for (int i = 0; i < n; ++i) {
    const int col = i % cols, row = i / cols;
    Place(*children[static_cast<size_t>(i)], x0 + static_cast<float>(col) * (cellSize_.x + spacing_.x),
          y0 + static_cast<float>(row) * (cellSize_.y + spacing_.y), cellSize_);
  }
}

void GridLayoutGroup::Load(const TemplateFields& fields) {
  LoadGroup(fields);
  cellSize_ = fields.GetVector2("cellSize", cellSize_);
  spacing_ = fields.GetVector2("spacing", spacing_);
  static constexpr std::array<std::string_view, 3> kConstraints{"Flexible", "FixedColumnCount",
                                                                "FixedRowCount"};
  constraint_ = ReadEnumField(fields, "constraint", kConstraints, constraint_);
  constraintCount_ = fields.GetInt("constraintCount", constraintCount_);
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  const RectTransform* self = gameObject().GetComponent<RectTransform>();
  if (!self) return;
  const std::vector<RectTransform*>& children = LayoutChildren();
  if (children.empty()) return;
  const RectOffset pad = padding();
  const Vector2 size = self->size();
  const int along = vertical_ ? 1 : 0, across = 1 - along;
  const bool controlAlong = vertical_ ? controlHeight_ : controlWidth_;
  const bool controlAcross = vertical_ ? controlWidth_ : controlHeight_;
  const bool expandAcross = vertical_ ? expandWidth_ : expandHeight_;
  const float freeAcross = vertical_ ? size.x - pad.left - pad.right : size.y - pad.top - pad.bottom;
  const float freeAlong = vertical_ ? size.y - pad.top - pad.bottom : size.x - pad.left - pad.right;

  // All sizes are measured before the first child is placed, since the start position needs their
  // total.
  std::vector<Vector2>& sizes = sizes_;
  sizes.clear();
  float total = 0.0f;
  for (RectTransform* child : children) {
    Vector2 own = child->size();
    float a = controlAlong ? PreferredSize(*child, along) : (vertical_ ? own.y : own.x);
    // Force-expand counts only when the group also controls the across axis.
    float c = controlAcross ? (expandAcross ? freeAcross : PreferredSize(*child, across))
                            : (vertical_ ? own.x : own.y);
    sizes.push_back(vertical_ ? Vector2{c, a} : Vector2{a, c});
    total += a;
  }
  total += spacing_ * static_cast<float>(children.size() - 1);
  // Counted from the padding edge: 400 free and three children of 100 with spacing 10 (320 in
  // total) start at 40 when centred, then 150 and 260.
  float pos = (freeAlong - total) * (vertical_ ? AlignY() : AlignX());
  for (size_t i = 0; i < children.size(); ++i) {
    Vector2 s = sizes[i];
    float a = vertical_ ? s.y : s.x, c = vertical_ ? s.x : s.y;
    float offAcross = (freeAcross - c) * (vertical_ ? AlignX() : AlignY());
    if (vertical_)
      Place(*children[i], pad.left + offAcross, pad.top + pos, s);
    else
      Place(*children[i], pad.left + pos, pad.top + offAcross, s);
    pos += a + spacing_;
  }
}

// Absent fields keep their current values.
void HorizontalOrVerticalLayoutGroup::Load(const TemplateFields& fields) {
  LoadGroup(fields);
  spacing_ = fields.GetFloat("spacing", spacing_);
  controlWidth_ = fields.GetBool("childControlWidth", controlWidth_);
  controlHeight_ = fields.GetBool("childControlHeight", controlHeight_);
  expandWidth_ = fields.GetBool("childForceExpandWidth", expandWidth_);
  expandHeight_ = fields.GetBool("childForceExpandHeight", expandHeight_);
}

}  // namespace bw::engine
