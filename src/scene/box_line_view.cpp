/*
 * Collects packed products into boxes and pays their stars. PackUp counts products and fills the
 * idle box; a full box goes through AddBox to a free place on the line, or to the vanishing list
 * when none is free, and a new idle box is opened. The worker empties the line through GetBoxList.
 * SetData must run before the methods that ask factoryView for the capacity or the layout.
 */
#include "scene/box_line_view.h"

#include "core/object_pool.h"
#include "core/send.h"
#include "core/util.h"
#include "economy/boost_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/currency_type.h"
#include "economy/factory_info.h"
#include "engine/scene/game_object.h"
#include "scene/box_view.h"
#include "scene/factory_view.h"
#include "scene/game_sounds.h"
#include "scene/item_bubble_view.h"
#include "scene/product_view.h"

namespace bw {

namespace {

struct LinePlace {
  engine::Vector3 line;      // local position of the line
  engine::Vector3 pickUp;    // the worker's pick-up point, world
  engine::Vector3 birthPos;  // where a worker starts, world
};

// By the number of belt sections shown, 1 to 3.
constexpr LinePlace kPlaces[] = {
    {{-15.0f, 0.06f, -1.5f}, {-7.0f, 0.0f, 2.4f}, {7.0f, 0.0f, 2.4f}},
    {{-22.3f, 0.06f, 16.0f}, {-22.0f, 0.0f, 26.0f}, {-21.0f, 0.0f, 44.0f}},
    {{-7.4f, 0.06f, 43.24f}, {-12.0f, 0.0f, 48.0f}, {-14.0f, 0.0f, 30.0f}},
};

constexpr engine::Vector3 kStarTextOffset{-0.3f, 3.0f, 0.3f};

// Sections 1 to 3 map to entries 0 to 2; any other count gives null and the callers choose what to
// do.
const LinePlace* PlaceFor(int32_t sections) {
  return sections >= 1 && sections <= 3 ? &kPlaces[sections - 1] : nullptr;
}

}  // namespace

BoxLineView::BoxLineView(engine::GameObject* go_) : go(go_), Tran(&go_->transform()) {
  idleBoxTran = Util::GetChildControl<engine::Transform>(go, "idleBoxPos");
  boxPosTran = Util::GetChildControl<engine::Transform>(go, "BoxList");
  bubbleTran = Util::GetChildControl<engine::Transform>(go, "State");
}

BoxLineView::~BoxLineView() { ClearData(); }

// factoryView has to be stored first, since the bubble and RefreshInfo read the factory through
// it.
void BoxLineView::SetData(FactoryView* factoryView_) {
  factoryView = factoryView_;
  if (bubbleTran) {
    itemBubble = std::make_unique<ItemBubbleView>(&bubbleTran->gameObject());
    itemBubble->SetData(factoryView->FactoryInfo->FactoryID);
  }
  RefreshInfo();
  AddIdleBox();
  InitPosList();
}

void BoxLineView::RefreshInfo() { capacity = factoryView->FactoryInfo->BoxCapacity(); }

// When the pool gives no object right after AddBox, idleBox stays null; PackUp then still pays
// stars but stores no models.
void BoxLineView::AddIdleBox() {
  engine::GameObject* boxGo = ObjectPool::Instance().Get("Props", "Box", false);
  if (!boxGo) return;
  idleBox = std::make_unique<BoxView>(boxGo);
  idleBox->SetData(this);
}

// Places are filled in the order of the children of "BoxList".
void BoxLineView::InitPosList() {
  boxPoslist.clear();
  if (boxPosTran) boxPoslist = boxPosTran->children();
}

// Without a place for the current count the line stays where it is, while the two worker points
// below fall back to the first place.
void BoxLineView::SetPos() {
  const LinePlace* place = PlaceFor(factoryView->ShowConveyorCount());
  if (!place) return;
  Tran->SetLocalPosition(place->line);
  Tran->SetLocalEulerAngles(engine::Vector3::zero());
}

engine::Vector3 BoxLineView::TakeBoxPos() const {
  const LinePlace* place = PlaceFor(factoryView->ShowConveyorCount());
  return (place ? place : &kPlaces[0])->pickUp;
}

engine::Vector3 BoxLineView::WorkerBirthPos() const {
  const LinePlace* place = PlaceFor(factoryView->ShowConveyorCount());
  return (place ? place : &kPlaces[0])->birthPos;
}

void BoxLineView::PackUp(ProductView* product) {
  curCount += 1;
  // With a capacity of 3, every third product puts its model into the box and the count starts
  // again at 0.
  if (curCount >= capacity && idleBox) {
    curCount = 0;
    idleBox->AddProduct(product);
    if (idleBox->IsMax()) AddBox();
  }
  // Checked again because AddBox may just have replaced the box, or found no new one.
  if (idleBox) idleBox->Spring();
  BoostMgr& boost = BoostMgr::Instance();
  // A total multiplier of 0 or less counts as 1. A product of 5 stars with multiplier 2 raises a
  // balance of 100 to 110.
  double mul = boost.TotalMul > 0.0f ? static_cast<double>(boost.TotalMul) : 1.0;
  CurrencyMgr& currency = CurrencyMgr::Instance();
  currency.SetStar(product->star * mul + currency.Star());
  Send::SendMsg(SendType::FlyText, {product->star, Tran->position() + kStarTextOffset, CurrencyType::Star});
}

// Needs an idle box, which PackUp has checked before calling.
void BoxLineView::AddBox() {
  // Frees boxes from earlier calls that have finished vanishing, so the list does not keep
  // growing.
  std::erase_if(vanishing_, [](const auto& box) { return box->IsCleared(); });
  // Fullness and the target place both depend on the number of waiting boxes, so they are read
  // before this box joins them.
  bool isClear = IsMax();
  idleBox->PackUp(GetBoxPos(), isClear);
  GameSounds::Play(GameSounds::Box);
  if (isClear) {
    // Its stars were paid at packing; it vanishes after its move.
    vanishing_.push_back(std::move(idleBox));
  } else {
    boxes.push_back(std::move(idleBox));
    if (!boxes.empty() && BoostMgr::Instance().AutoCollect) Send::SendMsg(SendType::FactoryCoinCollect);
  }
  AddIdleBox();
}

// A line without places counts as full, so its boxes go to the vanishing list.
bool BoxLineView::IsMax() const { return boxes.size() >= boxPoslist.size(); }

engine::Transform* BoxLineView::GetBoxPos() const {
  // With 4 places and 2 boxes waiting the next one goes to index 2; on a full line it goes to the
  // last place.
  if (boxPoslist.empty()) return nullptr;
  return boxes.size() < boxPoslist.size() ? boxPoslist[boxes.size()] : boxPoslist.back();
}

// Ownership passes to the caller, so ClearData no longer reaches these boxes, and every place is
// free again.
std::vector<std::unique_ptr<BoxView>> BoxLineView::GetBoxList() {
  std::vector<std::unique_ptr<BoxView>> taken = std::move(boxes);
  boxes.clear();
  return taken;
}

// Each view is cleared before it is destroyed. Everything is left empty, so the destructor can
// call this again after an earlier call.
void BoxLineView::ClearData() {
  if (idleBox) idleBox->ClearData();
  idleBox.reset();
  if (itemBubble) itemBubble->ClearData();
  itemBubble.reset();
  for (auto& box : boxes) box->ClearData();
  boxes.clear();
  for (auto& box : vanishing_) box->ClearData();
  vanishing_.clear();
}

}  // namespace bw
