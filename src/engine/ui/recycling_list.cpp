/*
 * Shows a long scrolling list with few cells, reusing those that scroll out for entries that
 * scroll in. ShowList sets the count and the content's length; after that scroll events,
 * UpdateList and ScrollToTop lead to Refresh, which asks VisibleRange for the entries in view,
 * parks the cells outside it, takes cells for new entries and reports them to the callback.
 * Entries are counted from 0 inside and given out as ids from 1. Init or Load must supply the
 * template before cells can be made.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/log/debug.h"
#include "engine/resources/json_parse.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/template/object_template.h"
#include "engine/template/template_fields.h"
#include "engine/template/template_node.h"
#include "engine/ui/enum_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace bw::engine {

namespace {

constexpr float kSlack = 0.001f;  // rounding room at the viewport's edges

// The size the template's root RectTransform is written with (its default without one).
Vector2 TemplateSize(const ObjectTemplate& t) {
  for (const TemplateComponentData& c : t.root().components) {
    if (c.type != "RectTransform") continue;
    auto it = c.fields.find("sizeDelta");
    float size[2];
    if (it != c.fields.end() && ReadFloats(*it, size, 2)) return {size[0], size[1]};
  }
  return RectTransform().sizeDelta();
}

}  // namespace

void RecyclingList::Awake() {
  if (ScrollRect* s = scroll())
    scrollListener_ = s->onValueChanged.AddListener([this](Vector2) { Refresh(false); });
}

void RecyclingList::OnDestroy() {
  if (ScrollRect* s = scroll()) s->onValueChanged.RemoveListener(scrollListener_);
}

ScrollRect* RecyclingList::scroll() const { return gameObject().GetComponent<ScrollRect>(); }

void RecyclingList::Init(std::shared_ptr<const ObjectTemplate> cellTemplate, CellCallback callback) {
  template_ = std::move(cellTemplate);
  callback_ = std::move(callback);
}

void RecyclingList::ShowList(int count) {
  count_ = std::max(0, count);
  if (cellSize_.x < 0.0f && template_) cellSize_ = TemplateSize(*template_);
  // The content gets its length before Refresh, because VisibleRange reads the content's
  // rectangle.
  ResizeContent();
  const std::size_t cells = CellsPerScreen();
  shown_.reserve(cells);
  parked_.reserve(cells);
  Refresh(true);
}

std::size_t RecyclingList::CellsPerScreen() const {
  ScrollRect* s = scroll();
  const bool vertical = direction_ == Direction::Vertical;
  const float step = (vertical ? cellSize_.y : cellSize_.x) + spacing_;
  if (!s || !s->viewport() || step <= 0.0f) return 0;
  const Rect view = s->ViewBounds();
  // A view of 300 and a step of 110 give 3 + 2 = 5. The number only reserves buffer space; Refresh
  // is not limited by it.
  return static_cast<std::size_t>(std::ceil((vertical ? view.height : view.width) / step)) + 2;
}

void RecyclingList::UpdateList() { Refresh(true); }

void RecyclingList::ScrollToTop() {
  ScrollRect* s = scroll();
  if (!s) return;
  if (direction_ == Direction::Vertical)
    s->SetVerticalNormalizedPosition(1.0f);
  else
    s->SetHorizontalNormalizedPosition(0.0f);
  Refresh(false);
}

std::vector<int> RecyclingList::VisibleIds() const {
  std::vector<int> ids;
  for (const Shown& shown : shown_) ids.push_back(shown.id);
  return ids;
}

GameObject* RecyclingList::GetCell(int id) const {
  for (const Shown& shown : shown_)
    if (shown.id == id) return shown.cell;
  return nullptr;
}

void RecyclingList::ResizeContent() {
  ScrollRect* s = scroll();
  if (!s || !s->content()) return;
  const bool vertical = direction_ == Direction::Vertical;
  float cell = vertical ? cellSize_.y : cellSize_.x;
  // No gap follows the last entry: 10 entries of 100 with spacing 10 make 1090.
  float length = count_ > 0 ? static_cast<float>(count_) * (cell + spacing_) - spacing_ : 0.0f;
  s->content()->SetSizeWithCurrentAnchors(
      vertical ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal, length);
}

void RecyclingList::VisibleRange(int& first, int& last) const {
  // First 0 and last -1 are the empty range, which makes Refresh park every shown cell.
  first = 0;
  last = -1;
  ScrollRect* s = scroll();
  if (!s || !s->content() || count_ == 0) return;
  const bool vertical = direction_ == Direction::Vertical;
  const float cell = vertical ? cellSize_.y : cellSize_.x;
  const float step = cell + spacing_;
  if (cell <= 0.0f || step <= 0.0f) return;
  // How far the content's leading edge has moved past the view's.
  const Rect view = s->ViewBounds();
  const Transform& viewNode = s->viewport()->transform();
  const Rect content = s->content()->rect();
  const Vector3 lead = viewNode.InverseTransformPoint(s->content()->transform().TransformPoint(
      vertical ? Vector3{content.x, content.yMax(), 0} : Vector3{content.x, content.y, 0}));
  const float scrolled = vertical ? lead.y - view.yMax() : view.x - lead.x;
  const float extent = vertical ? view.height : view.width;
  // Entry i covers [i·step, i·step + cell] along the list.
  first = std::max(0, static_cast<int>(std::floor((scrolled + kSlack - cell) / step)) + 1);
  // With cells of 100, spacing 10, a view of 300 and 100 scrolled, first is floor(0.001 / 110) + 1
  // = 1 and last is ceil(399.999 / 110) - 1 = 3. The slack leaves out an entry that merely touches
  // an edge.
  last = std::min(count_ - 1, static_cast<int>(std::ceil((scrolled + extent - kSlack) / step)) - 1);
}

GameObject* RecyclingList::TakeCell() {
  if (!parked_.empty()) {
    GameObject* cell = parked_.back();
    parked_.pop_back();
    return cell;
  }
  ScrollRect* s = scroll();
  if (!template_ || !s || !s->content()) return nullptr;
  return Instantiate(*template_, &s->content()->transform());
}

void RecyclingList::PlaceCell(GameObject& cell, int index) {
  RectTransform& rect = RectTransform::Of(cell);
  rect.SetAnchorMin({0.0f, 1.0f});
  rect.SetAnchorMax({0.0f, 1.0f});
  rect.SetSizeDelta(cellSize_);
  const float along = static_cast<float>(index) *
                      ((direction_ == Direction::Vertical ? cellSize_.y : cellSize_.x) + spacing_);
  Vector2 pivot = rect.pivot();
  Vector2 topLeft = direction_ == Direction::Vertical ? Vector2{0.0f, -along} : Vector2{along, 0.0f};
  // Cells of 200 by 100 with spacing 10 and a centred pivot put index 2 of a vertical list at
  // (100, -270): 220 down to its top edge, then half a cell.
  rect.SetAnchoredPosition({topLeft.x + pivot.x * cellSize_.x, topLeft.y - (1.0f - pivot.y) * cellSize_.y});
}

// If ids 3 to 7 are shown and 5 to 9 come into view, 3 and 4 are parked, 5 to 7 stay where they
// are, and the parked cells serve 8 and 9. The callback then runs for 8 and 9 only, or for all
// five when all is set.
void RecyclingList::Refresh(bool all) {
  int first = 0, last = -1;
  VisibleRange(first, last);
  // Cells that left the range are parked; those kept stay in id order.
  std::size_t kept = 0;
  for (const Shown& shown : shown_) {
    if (shown.id - 1 >= first && shown.id - 1 <= last) {
      // Compacts in place: kept never passes the element being read, and the resize waits until
      // the loop is over.
      shown_[kept++] = shown;
      continue;
    }
    shown.cell->SetActive(false);
    parked_.push_back(shown.cell);
  }
  shown_.resize(kept);
  // The kept cells are one run of ids: new ones come before it or after it.
  const int keptFirst = kept ? shown_.front().id : 0, keptLast = kept ? shown_.back().id : -1;
  for (int index = first; index <= last; ++index) {
    const int id = index + 1;
    // With nothing kept the bounds are 0 and -1, so every id from 1 up counts as fresh.
    const bool fresh = id < keptFirst || id > keptLast;
    if (fresh) {
      GameObject* cell = TakeCell();
      if (!cell) break;
      shown_.push_back({id, cell});
      PlaceCell(*cell, index);
      cell->SetActive(true);
    }
  }
  // New ids are appended even when they belong before the kept ones, and the next Refresh reads
  // front and back as the lowest and highest id.
  std::sort(shown_.begin(), shown_.end(), [](const Shown& a, const Shown& b) { return a.id < b.id; });
  if (!callback_) return;
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    // Copied, with the size read anew each turn, so a callback that changes shown_ by calling this
    // list leaves no dangling reference here.
    const Shown shown = shown_[i];
    if (all || shown.id < keptFirst || shown.id > keptLast) callback_(shown.cell, shown.id);
  }
}

void RecyclingList::Load(const TemplateFields& fields) {
  if (fields.Has("cellTemplate")) {
    std::string path = fields.GetString("cellTemplate");
    template_ = Resources::Load<ObjectTemplate>(path);
    // Without a template TakeCell can only hand out parked cells.
    if (!template_)
      Debug::LogWarning(fields.source() + ": RecyclingList cell template \"" + path + "\" not found");
  }
  cellSize_ = fields.GetVector2("cellSize", cellSize_);
  spacing_ = fields.GetFloat("spacing", spacing_);
  static constexpr std::array<std::string_view, 2> kDirections{"Vertical", "Horizontal"};
  direction_ = ReadEnumField(fields, "direction", kDirections, direction_);
}

}  // namespace bw::engine
