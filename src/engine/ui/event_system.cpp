/*
 * Keeps one record per pointer id and turns presses, moves and releases into handler calls. Step
 * feeds it from Input; direct calls and Tap work on the same map. PointerDown settles the press
 * and drag targets, PointerMove refreshes the hit, the hover chain and the drag, and PointerUp
 * sends the release and click before it clears them. Presses and moves lay out the canvases first,
 * so hit tests see current rectangles. Records hold plain object pointers, which OnObjectDestroyed
 * nulls when an object goes.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_layers.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_space.h"

namespace bw::engine {

namespace {

GameObject* ParentObject(GameObject* go) {
  Transform* p = go ? go->transform().parent() : nullptr;
  return p ? &p->gameObject() : nullptr;
}

// The layer's own canvas is asked before its root, so a nested layer without an enabled raycaster
// uses the root's. With neither, RaycastAll skips the layer.
const GraphicRaycaster* RaycasterOf(const CanvasLayer& layer) {
  for (const Canvas* c : {layer.canvas, layer.root})
    if (auto* r = c->gameObject().GetComponent<GraphicRaycaster>(); r && r->enabled()) return r;
  return nullptr;
}

}  // namespace

EventSystem& EventSystem::Current() {
  // The initialiser runs once, so repeated calls do not add the system again.
  static auto* system = [] {
    auto* s = new EventSystem();
    Scene::Current().AddSystem(FramePhase::EarlyUpdate, s);
    return s;
  }();
  return *system;
}

void EventSystem::RaycastAll(Vector2 screen, std::vector<RaycastResult>& out) const {
  out.clear();
  std::vector<CanvasLayer> layers;
  CollectCanvasLayers(layers);
  std::vector<RaycastResult> world;
  // Layers come bottom first, so the reverse walk yields the topmost first. Screen hits go
  // straight to the result; world hits are held back, sorted by distance and appended behind them.
  for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
    const GraphicRaycaster* raycaster = RaycasterOf(*it);
    if (!raycaster) continue;
    raycaster->RaycastLayer(*it, screen, it->space == UiSpace::World ? world : out);
  }
  // Panels floating in the scene: the nearest is in front.
  std::stable_sort(world.begin(), world.end(),
                   [](const RaycastResult& a, const RaycastResult& b) { return a.distance < b.distance; });
  out.insert(out.end(), world.begin(), world.end());
}

RaycastResult EventSystem::Raycast(Vector2 screen) const {
  std::vector<RaycastResult> hits;
  RaycastAll(screen, hits);
  return hits.empty() ? RaycastResult{} : hits.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* d = GetPointer(pointerId);
  // Reads the hit stored by the pointer's last press or move; no new hit test is made.
  return d && d->pointerCurrentRaycast.isValid();
}

const PointerEventData* EventSystem::GetPointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

int EventSystem::pressedCount() const {
  int n = 0;
  for (const auto& [id, d] : pointers_) n += d.pressed ? 1 : 0;
  return n;
}

void EventSystem::EnterExit(PointerEventData& data, GameObject* target) {
  // A null target goes on while objects are still hovered: destroying the entered object nulls
  // pointerEnter but leaves its ancestors in the list, and they still need their exit.
  if (target == data.pointerEnter && (target || data.hovered.empty())) return;
  // Objects above both the old and the new target stay entered.
  std::vector<GameObject*> chain;
  for (GameObject* g = target; g; g = ParentObject(g)) chain.push_back(g);
  std::vector<GameObject*> leaving;
  // Going from button A to button B in one panel, A leaves, the panel stays entered and B enters.
  for (GameObject* g : data.hovered)
    if (std::find(chain.begin(), chain.end(), g) == chain.end()) leaving.push_back(g);
  // The hovered list runs from the outermost object inward, so reversing it sends exits from the
  // innermost out. Enters below go the other way, parents first.
  for (auto it = leaving.rbegin(); it != leaving.rend(); ++it) {
    std::erase(data.hovered, *it);
    ExecuteEvents::Execute<IPointerExitHandler>(*it, data);
  }
  data.pointerEnter = target;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (std::find(data.hovered.begin(), data.hovered.end(), *it) != data.hovered.end()) continue;
    data.hovered.push_back(*it);
    ExecuteEvents::Execute<IPointerEnterHandler>(*it, data);
  }
}

void EventSystem::PointerDown(int pointerId, Vector2 screen) {
  Canvas::ForceUpdateCanvases();
  PointerEventData& d = pointers_[pointerId];
  // A press of a pointer that is already down counts as a move, which keeps its press and drag
  // targets.
  if (d.pressed) return PointerMove(pointerId, screen);
  // Counted before this pointer is marked as pressed, so zero means no other pointer is down.
  const bool alone = pressedCount() == 0;
  // With finger 0 down, a press of finger 1 takes the click from finger 0 and, not being alone,
  // gets none itself.
  for (auto& [id, other] : pointers_) other.eligibleForClick = false;
  d.pointerId = pointerId;
  d.position = d.pressPosition = screen;
  d.delta = {};
  d.pressed = true;
  d.dragging = false;
  // Set before the handlers run, so one that receives the data below can turn the threshold off
  // for this press.
  d.useDragThreshold = true;
  d.eligibleForClick = alone;
  d.pointerCurrentRaycast = d.pointerPressRaycast = Raycast(screen);
  GameObject* hit = d.pointerCurrentRaycast.gameObject;
  EnterExit(d, hit);
  GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, d);
  // An object that handles clicks but not presses still becomes the press target, which the click
  // test in PointerUp needs.
  if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  d.pointerPress = press;
  d.rawPointerPress = hit;
  d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
  if (d.pointerDrag) ExecuteEvents::Execute<IInitializePotentialDragHandler>(d.pointerDrag, d);
}

void EventSystem::BeginDragIfMoved(PointerEventData& d) {
  if (!d.pointerDrag || d.dragging) return;
  Vector2 moved = d.position - d.pressPosition;
  // Squared lengths are compared to avoid a root. With a threshold of 10, a move of (6, 8) gives
  // 100, which is not below 100, so the drag begins.
  if (d.useDragThreshold && moved.sqrMagnitude() < dragThreshold_ * dragThreshold_) return;
  d.dragging = true;
  d.eligibleForClick = false;
  // The pressed object gets its release now, and clearing the target keeps the real release from
  // addressing it again. An object that takes both press and drag stays pressed until then.
  if (d.pointerPress && d.pointerPress != d.pointerDrag) {
    ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress, d);
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
  }
  ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag, d);
}

void EventSystem::PointerMove(int pointerId, Vector2 screen) {
  Canvas::ForceUpdateCanvases();
  PointerEventData& d = pointers_[pointerId];
  d.pointerId = pointerId;
  // Taken before the position is overwritten, so it is the step since the last event, not since
  // the press.
  d.delta = screen - d.position;
  d.position = screen;
  d.pointerCurrentRaycast = Raycast(screen);
  // A finger is over things only while it touches; the mouse hovers.
  if (d.pressed || pointerId == kMousePointerId) EnterExit(d, d.pointerCurrentRaycast.gameObject);
  if (!d.pressed) return;
  BeginDragIfMoved(d);
  // The move that starts a drag also sends the first Drag. The target is tested again because a
  // BeginDrag handler may have destroyed it.
  if (d.dragging && d.pointerDrag) ExecuteEvents::Execute<IDragHandler>(d.pointerDrag, d);
}

void EventSystem::PointerUp(int pointerId, Vector2 screen) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end() || !it->second.pressed) return;
  // A release at a new point is handled as a move first, so the hit, hover and drag are up to
  // date. At an unchanged point the last hit is reused.
  if (screen != it->second.position) PointerMove(pointerId, screen);
  PointerEventData& d = it->second;
  GameObject* current = d.pointerCurrentRaycast.gameObject;
  ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress, d);
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
  // Pressing one button and releasing over another clicks neither, as the two handlers differ.
  if (clickHandler && clickHandler == d.pointerPress && d.eligibleForClick)
    ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, d);
  if (d.dragging && d.pointerDrag) ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag, d);
  d.pressed = false;
  d.dragging = false;
  d.eligibleForClick = false;
  d.pointerPress = d.rawPointerPress = d.pointerDrag = nullptr;
  // The mouse keeps its record so that it can go on hovering; a finger leaves everything it was
  // over and is forgotten.
  if (pointerId != kMousePointerId) {
    EnterExit(d, nullptr);
    pointers_.erase(pointerId);
  }
}

bool EventSystem::Tap(GameObject& target) {
  if (!target.activeInHierarchy()) return false;
  Canvas::ForceUpdateCanvases();
  PointerEventData d;
  d.pointerId = kTapPointerId;
  if (auto* rect = target.GetComponent<RectTransform>())
    if (const Canvas* canvas = target.GetComponentInParent<Canvas>())
      d.position = CanvasWorldToScreen(
          *canvas->rootCanvas(), nullptr,
          target.transform().TransformPoint({rect->rect().center().x, rect->rect().center().y, 0.0f}));
  d.pressPosition = d.position;
  d.pressed = true;
  d.eligibleForClick = true;
  d.pointerCurrentRaycast =
      d.pointerPressRaycast = {&target, nullptr, target.transform().position(), d.position};
  // Stored in the map before any handler runs, so OnObjectDestroyed can reach its pointers. Map
  // references stay valid while other pointers come and go.
  pointers_[kTapPointerId] = d;
  PointerEventData& p = pointers_[kTapPointerId];
  EnterExit(p, &target);
  GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(&target, p);
  if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(&target);
  p.pointerPress = press;
  ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress, p);
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(&target);
  // Eligibility is not consulted, so other fingers being down does not stop a tap from clicking.
  if (clickHandler && clickHandler == p.pointerPress)
    ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, p);
  EnterExit(p, nullptr);
  pointers_.erase(kTapPointerId);
  return true;
}

void EventSystem::Step() {
  const std::vector<Touch>& touches = Input::touches();
  bool uiTouches = false;
  for (const Touch& t : touches) {
    // These ids send no UI events and do not count as UI touches, so the mouse is still read
    // below.
    if (t.fingerId >= Input::GestureFingers) continue;
    uiTouches = true;
    auto it = pointers_.find(t.fingerId);
    const bool known = it != pointers_.end() && it->second.pressed;
    // An unknown finger is pressed whatever its phase, so one first seen as Ended gets its press
    // and release in the same frame.
    if (!known) {
      PointerDown(t.fingerId, t.position);
      inputFingers_.push_back(t.fingerId);
    }
    if (t.phase == TouchPhase::Ended)
      PointerUp(t.fingerId, t.position);
    else if (known && t.phase == TouchPhase::Moved)
      PointerMove(t.fingerId, t.position);
  }
  // Fingers that vanished without an end (input reset) are released where they were.
  std::vector<int> fingers;
  // The list is rebuilt from the fingers still pressed and still reported. Looping over the
  // swapped-out copy lets handlers change the member meanwhile.
  std::swap(fingers, inputFingers_);
  for (int id : fingers) {
    const PointerEventData* d = GetPointer(id);
    if (!d || !d->pressed) continue;
    if (std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == id; }))
      inputFingers_.push_back(id);
    else
      PointerUp(id, d->position);
  }

  if (uiTouches) return;
  const Vector2 mouse = Input::mousePosition();
  const PointerEventData* m = GetPointer(kMousePointerId);
  const bool held = m && m->pressed;
  // Press and release are tested separately, so a click within one frame sends both.
  if (Input::GetMouseButtonDown(0) && !held) PointerDown(kMousePointerId, mouse);
  // A mouse that never moved (no mouse at all, headless) hovers over nothing.
  const bool moved = Input::pointerDelta() != Vector2{};
  if (Input::GetMouseButtonUp(0))
    PointerUp(kMousePointerId, mouse);
  else if (moved && (!m || m->position != mouse))
    PointerMove(kMousePointerId, mouse);
}

// References are dropped without sending exit or release events to the object. Each record is
// checked, since several pointers can hold the same one.
void EventSystem::OnObjectDestroyed(GameObject& go) {
  for (auto& [id, d] : pointers_) {
    for (GameObject** ref : {&d.pointerEnter, &d.pointerPress, &d.rawPointerPress, &d.pointerDrag,
                             &d.pointerCurrentRaycast.gameObject, &d.pointerPressRaycast.gameObject})
      if (*ref == &go) *ref = nullptr;
    if (d.pointerCurrentRaycast.gameObject == nullptr) d.pointerCurrentRaycast.graphic = nullptr;
    if (d.pointerPressRaycast.gameObject == nullptr) d.pointerPressRaycast.graphic = nullptr;
    std::erase(d.hovered, &go);
  }
}

}  // namespace bw::engine
