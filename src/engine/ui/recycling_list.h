// A long scrolling list that keeps only the cells on screen: it sits beside a
// ScrollRect, sizes the scroll view's content for `count` entries of one cell
// size, and asks its callback to fill each cell that comes into view with the
// entry it now shows (entries numbered from 1). Cells that scroll out are
// parked and reused; none is ever destroyed. Cells are made from an object
// template, anchored at the content's top-left (vertical lists) or left
// (horizontal ones).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

namespace bw::engine {

class GameObject;
class ObjectTemplate;
class ScrollRect;
class TemplateFields;

class RecyclingList : public Component {
 public:
  enum class Direction : uint8_t { Vertical, Horizontal };
  using CellCallback = std::function<void(GameObject* cell, int id)>;

  // The cell template and the callback; the cell size is the template root's
  // size unless set.
  void Init(std::shared_ptr<const ObjectTemplate> cellTemplate, CellCallback callback);
  void SetCallback(CellCallback callback) { callback_ = std::move(callback); }
  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size) { cellSize_ = size; }
  float spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }
  Direction direction() const { return direction_; }
  void SetDirection(Direction d) { direction_ = d; }

  // Sets the number of entries and fills every visible cell.
  void ShowList(int count);
  // Fills every visible cell again (the entries changed, not their number).
  void UpdateList();
  // Back to the first entry, at once.
  void ScrollToTop();

  int count() const { return count_; }
  // Entries on screen, in order.
  std::vector<int> VisibleIds() const;
  // The cell showing the entry, or null when it is not on screen.
  GameObject* GetCell(int id) const;

  void Awake() override;
  void LateUpdate() override { Refresh(false); }
  void OnDestroy() override;

  // Template fields: "cellTemplate" (resource path), "cellSize", "spacing",
  // "direction" ("Vertical", "Horizontal").
  void Load(const TemplateFields& fields);

 private:
  ScrollRect* scroll() const;
  // Entries whose cells overlap the viewport: [first, last], empty when first > last.
  void VisibleRange(int& first, int& last) const;
  void ResizeContent();
  // Brings cells in line with the visible range; all: refill every cell.
  void Refresh(bool all);
  // The cells a screenful can show at once, with one cut at each edge.
  std::size_t CellsPerScreen() const;
  GameObject* TakeCell();
  void PlaceCell(GameObject& cell, int index);

  std::shared_ptr<const ObjectTemplate> template_;
  CellCallback callback_;
  Vector2 cellSize_{-1.0f, -1.0f};
  float spacing_ = 0.0f;
  Direction direction_ = Direction::Vertical;
  int count_ = 0;
  struct Shown {
    int id;
    GameObject* cell;
  };
  // Cells on screen by entry id, ascending. Both tables are sized for a
  // screenful when the list is shown, so scrolling allocates nothing.
  std::vector<Shown> shown_;
  std::vector<GameObject*> parked_;
  uint32_t scrollListener_ = 0;
};

}  // namespace bw::engine
