// Layout groups place the active children of their node (in sibling order)
// each time the canvases are laid out: GridLayoutGroup in rows of equal cells,
// Vertical/HorizontalLayoutGroup in one column or row. They anchor every child
// at the node's top-left corner and set its size and anchored position.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/font/text_layout.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"

namespace bw::engine {

class RectTransform;
class TemplateFields;

struct RectOffset {
  float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

class LayoutGroup : public Component {
 public:
  RectOffset padding() const { return padding_; }
  void SetPadding(RectOffset p) { padding_ = p; }
  // Where the block of children sits when it is smaller than the node.
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor a) { childAlignment_ = a; }

  // Places the children now (the canvases' layout calls it).
  virtual void SetLayout() = 0;

 protected:
  // The active children that take part, in sibling order; kept between
  // layouts so laying out every frame allocates nothing.
  const std::vector<RectTransform*>& LayoutChildren() const;
  // Puts a child's top-left corner at (x, y) below and right of the node's
  // top-left corner, with the given size.
  void Place(RectTransform& child, float x, float y, Vector2 size) const;
  float AlignX() const;  // 0 left, 0.5 centre, 1 right
  float AlignY() const;  // 0 top, 0.5 middle, 1 bottom
  // "padding" ([left, right, top, bottom]) and "childAlignment".
  void LoadGroup(const TemplateFields& fields);

 private:
  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  mutable std::vector<RectTransform*> children_;
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 s) { cellSize_ = s; }
  Vector2 spacing() const { return spacing_; }
  void SetSpacing(Vector2 s) { spacing_ = s; }
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint c, int count) {
    constraint_ = c;
    constraintCount_ = count;
  }
  // Columns for n children in the node's current width.
  int ColumnCount(int n) const;

  void SetLayout() override;

  // Template fields: the group's, "cellSize", "spacing" ([x, y]), "constraint"
  // ("Flexible", "FixedColumnCount", "FixedRowCount"), "constraintCount".
  void Load(const TemplateFields& fields);

 private:
  Vector2 cellSize_{100.0f, 100.0f};
  Vector2 spacing_;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

// One column (vertical) or row (horizontal), children in sibling order from
// the top (left). A child keeps its own size along an axis unless the group
// controls that axis, which gives it its preferred size (a text's or image's)
// or, across the line with force-expand, the whole free width (height).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }
  void SetChildControl(bool width, bool height) {
    controlWidth_ = width;
    controlHeight_ = height;
  }
  void SetChildForceExpand(bool width, bool height) {
    expandWidth_ = width;
    expandHeight_ = height;
  }

  void SetLayout() override;

  // Template fields: the group's, "spacing", "childControlWidth",
  // "childControlHeight", "childForceExpandWidth", "childForceExpandHeight".
  void Load(const TemplateFields& fields);

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
  float spacing_ = 0.0f;
  bool controlWidth_ = false, controlHeight_ = false;
  bool expandWidth_ = false, expandHeight_ = false;
  std::vector<Vector2> sizes_;  // of the children, kept like them
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace bw::engine
