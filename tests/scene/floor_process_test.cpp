// How the floors of the shipped factories process the products passing them:
// the timer of Update floors, the lightning of floor 9, the cycles a product
// gets while in reach, and the level models shown by level.
#include <gtest/gtest.h>

#include <string>

#include "core/object_pool.h"
#include "core/send.h"
#include "core/util.h"
#include "economy/currency_type.h"
#include "economy/floor_info.h"
#include "economy/floor_state.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/spline/spline_mover.h"
#include "scene/aim_proxy.h"
#include "scene/floor_proxy.h"
#include "scene/product_view.h"
#include "scene/scene_game.h"
#include "scene/spline_move_proxy.h"

namespace bw::test {
namespace {

// Drives single floors by hand, without a running factory around them. A test sets a floor's state
// and level through FloorInfo, refreshes the view, parks products at or near its processPoint, and
// then either steps the scene in fixed frames or calls Process directly. Results are read from
// processCount, from the messages a BusSpy recorded, from pooled clones or from the models in
// itemList. ShowFloor has to come before the rest of a test, because the point and the speed are
// taken from the floor it prepared.
class FloorProcessTest : public SceneGame {
 protected:
  // Opens a floor of factory 1 in the model at a level and shows it, without
  // counting it for the factory (so the arm stays idle and the belt empty).
  static FloorView& ShowFloor(int32_t index, int32_t level) {
    FloorView& floor = Floor(index);
    floor.FloorInfo->State = FloorState::Unlock;
    floor.FloorInfo->SetLevel(level);
    // The info gets its state and level first, then its derived data, and the view comes last, so
    // that the model shown belongs to the new level even when one floor is shown repeatedly.
    floor.FloorInfo->RefreshData();
    floor.RefreshView();
    return floor;
  }
  // A product standing still at a point.
  static ProductView& ParkedProduct(engine::Vector3 at) {
    Arm().AddProduct();
    // The list holds smart pointers, so this reference survives a later AddProduct that grows the
    // list; the lightning test keeps two products this way.
    ProductView& product = *Arm().products.back();
    // A product still following its spline would be carried away from the point while the scene
    // steps.
    product.splineMove->follower->SetFollow(false);
    product.Tran->SetPosition(at);
    return product;
  }
  static engine::Vector3 ProcessPoint(const FloorView& floor) {
    return floor.floorProxy->processPoint->position();
  }
};

struct TimerCase {
  int32_t level;
  bool speedBoost;
  int expectedInFourSeconds;
};

class UpdateFloorTimer : public FloorProcessTest, public testing::WithParamInterface<TimerCase> {};

// Floor 5 works by its own timer, once per productTime = 1 / x, x = 1 + 0.05 level.
TEST_P(UpdateFloorTimer, ProcessesOncePerProductTime) {
  const TimerCase& c = GetParam();
  FloorView& floor = ShowFloor(5, c.level);
  ASSERT_EQ(floor.floorProxy->type, ProcessType::Update);
  // On a gun floor the count rises when the shot lands, so the last processing of the four seconds
  // would be missing from the count.
  ASSERT_EQ(floor.floorProxy->Fx, nullptr) << "floor 5 has no gun";
  if (c.speedBoost) Send::SendMsg(SendType::SpeedBoostOpen, {true});
  ParkedProduct(ProcessPoint(floor));
  // A step of 1/64 s is exact in binary, so 256 steps add up to exactly 4 s. At level 0 the fourth
  // processing falls due on the last step, where rounded steps could miss it.
  StepScene(1.0f / 64.0f, 4 * 64);
  EXPECT_EQ(floor.processCount, c.expectedInFourSeconds);
}

INSTANTIATE_TEST_SUITE_P(Speeds, UpdateFloorTimer,
                         testing::Values(TimerCase{0, false, 4},   // x = 1: every second
                                         TimerCase{0, true, 8},    // the speed boost halves it
                                         TimerCase{20, false, 8},  // x = 2: every half second
                                         TimerCase{20, true, 16}),
                         [](const testing::TestParamInfo<TimerCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores here and
                           // needs unique names, such as Level20WithSpeedBoost.
                           return "Level" + std::to_string(info.param.level) +
                                  (info.param.speedBoost ? "WithSpeedBoost" : "");
                         });

TEST_F(FloorProcessTest, AProductOutsideTheRadiusIsNotProcessed) {
  FloorView& floor = ShowFloor(5, 1);
  engine::Vector3 point = ProcessPoint(floor);
  ParkedProduct(point + engine::Vector3{floor.floorProxy->effectDis + 0.05f, 0, 0});
  // At level 1 productTime is 1 / 1.05 = 0.952 s, so the timer comes round three times in 3 s, and
  // a count of zero is due to the distance.
  StepScene(1.0f / 64.0f, 3 * 64);
  EXPECT_EQ(floor.processCount, 0);
}

TEST_F(FloorProcessTest, AGunFloorShootsAndProcessesWhenTheShotArrives) {
  FloorView& floor = ShowFloor(2, 1);
  ASSERT_NE(floor.floorProxy->Fx, nullptr);
  ParkedProduct(ProcessPoint(floor));
  // The timer fires after one productTime (1 / 1.05 s); the shot flies 0.2 s more.
  StepScene(1.0f / 64.0f, 64);
  // 64 steps make 1.0 s, which lies between the firing at 0.952 s and the arrival at 1.152 s.
  EXPECT_EQ(floor.processCount, 0);
  // 1.25 s in total is past the arrival but well before the second firing at about 1.9 s, so the
  // count is exactly one.
  StepScene(1.0f / 64.0f, 16);
  EXPECT_EQ(floor.processCount, 1);
}

TEST_F(FloorProcessTest, LightningPlaysOnEveryProcessingOfFloorNineOnly) {
  std::vector<ProductView*> parked;
  // Floor 8 is the control. Both floors process twice by direct calls with no frame in between, so
  // their timers add nothing.
  for (int32_t index : {8, 9}) {
    FloorView& floor = ShowFloor(index, 1);
    ProductView& product = ParkedProduct(ProcessPoint(floor));
    parked.push_back(&product);
    floor.Process(&product);
    floor.Process(&product);
  }
  int lightnings = 0;
  for (engine::Transform* child : ObjectPool::Instance().PoolTrans()->children())
    if (child->gameObject().name() == "Lightning(Clone)" && child->gameObject().activeSelf()) ++lightnings;
  // Four processings gave two clones: none for floor 8, and one for each call on floor 9.
  EXPECT_EQ(lightnings, 2);
  // They go back to the pool after two seconds (with nothing left to process meanwhile).
  for (ProductView* product : parked) product->ClearData();
  Seconds(2.1);
  for (engine::Transform* child : ObjectPool::Instance().PoolTrans()->children()) {
    if (child->gameObject().name() == "Lightning(Clone)") {
      EXPECT_FALSE(child->gameObject().activeSelf());
    }
  }
}

TEST_F(FloorProcessTest, ATurretFollowsAProductAndKeepsItsAimWhenItLeaves) {
  FloorView& floor = ShowFloor(2, 1);
  AimProxy* aim = Util::GetChildControl<AimProxy>(floor.go, "Aim");
  ASSERT_NE(aim, nullptr);
  engine::Transform& turret = *aim->muzzleTran;
  engine::Vector3 point = ProcessPoint(floor);
  ProductView& product = ParkedProduct(point + engine::Vector3{1.5f, 0, 0});
  // Taken before any step, so that the later check can tell a real turn from a turret that already
  // pointed the right way.
  engine::Vector3 rest = turret.forward();
  StepScene(1.0f / 60.0f, 60);
  ASSERT_EQ(aim->target, product.Tran);
  engine::Vector3 toward = product.Tran->position() - turret.position();
  // Only the heading is compared; a height difference between product and turret would lower the
  // dot product.
  toward.y = 0;
  EXPECT_GT(engine::Vector3::Dot(turret.forward(), toward.normalized()), 0.99f);
  // A dot product of 0.99 is an angle of about 8 degrees, so the turret has turned by more than
  // that.
  EXPECT_LT(engine::Vector3::Dot(turret.forward(), rest), 0.99f);
  product.Tran->SetPosition(point + engine::Vector3{0, 0, 30});
  StepScene(1.0f / 60.0f, 2);
  EXPECT_EQ(aim->target, nullptr);
  engine::Vector3 kept = turret.forward();
  StepScene(1.0f / 60.0f, 30);
  EXPECT_NEAR(engine::Vector3::Dot(turret.forward(), kept), 1.0f, 1e-5f);
}

// Every floor of every factory works a product in its reach x times a second:
// 1.1 s in reach at level 20 (x = 2) is two processings, for a gate as for a
// press or a gun (whose second shot lands after the product has moved on).
TEST_F(FloorProcessTest, EveryFloorOfEveryFactoryWorksAProductAtItsSpeed) {
  for (int32_t factory = 1; factory <= 5; ++factory) {
    if (factory > 1) {
      // The way on is open from a factory with a floor; its arm is left behind.
      Factory(factory - 1).SetCount(1);
      Send::SendMsg(SendType::NextFactory);
    }
    ASSERT_EQ(View().FactoryInfo->FactoryID, factory);
    for (int32_t index = 1; index <= 10; ++index) {
      FloorView& floor = ShowFloor(index, 20);
      ProductView& product = ParkedProduct(ProcessPoint(floor));
      StepScene(1.0f / 60.0f, 66);
      product.Tran->SetPosition(ProcessPoint(floor) + engine::Vector3{0, 0, 30});
      StepScene(1.0f / 60.0f, 30);
      EXPECT_EQ(floor.processCount, 2) << "factory " << factory << ", floor " << index;
      product.ClearData();
    }
  }
}

struct PassCase {
  int32_t floor;
  const char* kind;
};

class ProductsPassingAFloor : public FloorProcessTest, public testing::WithParamInterface<PassCase> {};

// At level 5 (x = 1.25) a product passes the floor every four seconds, five
// machine cycles apart, and stays in reach one second: a machine running all
// the time would meet every product at the same phase and work each once or
// each twice. Holding still while no product is in reach, it works nine
// products 9 x 1.25 = 11.25, so 11, times.
TEST_P(ProductsPassingAFloor, GetTheFloorsCyclesForTheirTimeInReach) {
  FloorView& floor = ShowFloor(GetParam().floor, 5);
  engine::Vector3 point = ProcessPoint(floor);
  ProductView& product = ParkedProduct(point + engine::Vector3{0, 0, 30});
  for (int pass = 0; pass < 9; ++pass) {
    product.Tran->SetPosition(point);
    StepScene(1.0f / 60.0f, 60);
    product.Tran->SetPosition(point + engine::Vector3{0, 0, 30});
    StepScene(1.0f / 60.0f, 180);
  }
  EXPECT_EQ(floor.processCount, 11);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ProductsPassingAFloor,
                         testing::Values(PassCase{1, "Clip"}, PassCase{5, "Timer"}, PassCase{2, "Gun"}),
                         [](const testing::TestParamInfo<PassCase>& info) { return info.param.kind; });

// No shipped floor works on trigger contact any more, but a template may ask
// for it: each product entering the floor's volume is worked once.
TEST_F(FloorProcessTest, ATriggerFloorWorksEachProductThatEntersItsVolumeOnce) {
  FloorView& floor = ShowFloor(3, 5);
  floor.floorProxy->type = ProcessType::Collider;
  engine::GameObject& proxy = floor.floorProxy->gameObject();
  auto* volume = proxy.AddComponent<engine::BoxCollider>();
  volume->SetIsTrigger(true);
  volume->SetCenter(proxy.transform().InverseTransformPoint(ProcessPoint(floor)));
  volume->SetSize(engine::Vector3{2, 2, 2});
  const engine::Vector3 away = ProcessPoint(floor) + engine::Vector3{0, 0, 30};
  ProductView& product = ParkedProduct(away);
  for (int pass = 0; pass < 3; ++pass) {
    product.Tran->SetPosition(ProcessPoint(floor));
    StepScene(1.0f / 60.0f, 120);
    product.Tran->SetPosition(away);
    StepScene(1.0f / 60.0f, 10);
  }
  EXPECT_EQ(floor.processCount, 3);
}

TEST_F(FloorProcessTest, AProcessingPaysTheFloorsGainAndShowsIt) {
  FloorView& floor = ShowFloor(1, 1);
  ProductView& product = ParkedProduct(ProcessPoint(floor));
  // Created after the setup, so the lists below hold just what this one Process call sends.
  BusSpy spy;
  floor.Process(&product);
  auto coins = Only(spy, SendType::AddCoin);
  ASSERT_EQ(coins.size(), 1u);
  EXPECT_EQ(coins[0].payload[0].As<int32_t>(), 1);
  EXPECT_EQ(coins[0].payload[1].As<double>(), floor.FloorInfo->GetGain());
  auto texts = Only(spy, SendType::FlyText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].payload[0].As<double>(), floor.FloorInfo->GetGain());
  engine::Vector3 at = *texts[0].payload[1].As<engine::Vector3>();
  // TwoMinutesOfTheFirstFloorPayWhatTheMessagesSay subtracts this same offset to find the product
  // a text belongs to, so the two must change together.
  engine::Vector3 expected = product.Tran->position() + engine::Vector3{-1.2f, 4.5f, 0.8f};
  EXPECT_NEAR(at.x, expected.x, 1e-4);
  EXPECT_NEAR(at.y, expected.y, 1e-4);
  EXPECT_NEAR(at.z, expected.z, 1e-4);
  EXPECT_EQ(texts[0].payload[2].As<CurrencyType>(), CurrencyType::Cash);
  // A new product starts at zero, so one processing leaves exactly one Attack in its count.
  EXPECT_EQ(product.count, floor.FloorInfo->Attack);
}

// Joins the names of all active models, so two shown at once give "LV1LV2" and none gives an empty
// string; both fail a comparison with a single name.
std::string ShownModel(const FloorView& floor) {
  std::string shown;
  for (engine::Transform* item : floor.itemList)
    if (item->gameObject().activeSelf()) shown += item->gameObject().name();
  return shown;
}

TEST_F(FloorProcessTest, LevelModelsFollowTheLookSteps) {
  // The look changes at 5, 10, 15 and 25, and the levels on both sides of each step are tried.
  struct Case {
    int32_t level;
    const char* model;
  } cases[] = {{1, "LV1"},  {4, "LV1"},  {5, "LV2"},  {9, "LV2"},  {10, "LV3"},
               {14, "LV3"}, {15, "LV4"}, {16, "LV4"}, {24, "LV4"}, {25, "LV5"}};
  for (const Case& c : cases) {
    FloorView& floor = ShowFloor(1, c.level);
    EXPECT_EQ(ShownModel(floor), c.model) << "level " << c.level;
  }
  EXPECT_EQ(Floor(1).itemList.size(), 5u) << "the glow tagged FX is no level model";
}

TEST_F(FloorProcessTest, ALevelUpChangesTheLookOnlyAtItsSteps) {
  FloorView& floor = ShowFloor(1, 14);
  floor.FloorInfo->SetLevel(15);
  floor.FloorInfo->RefreshData();
  floor.LevelUp();
  EXPECT_EQ(ShownModel(floor), "LV4");
  floor.FloorInfo->SetLevel(24);
  // No RefreshData precedes this call or the next one: the look follows the level alone.
  floor.LevelUp();
  EXPECT_EQ(ShownModel(floor), "LV4");
  floor.FloorInfo->SetLevel(25);
  floor.LevelUp();
  EXPECT_EQ(ShownModel(floor), "LV5");
}

TEST_F(FloorProcessTest, AMachineRunsAtTheFloorsSpeedWhileAProductIsInReach) {
  FloorView& floor = ShowFloor(1, 10);
  ASSERT_NE(floor.animator, nullptr);
  StepScene(1.0f / 60.0f, 1);
  EXPECT_EQ(floor.animator->speed(), 0.0f) << "nothing in reach";
  ProductView& product = ParkedProduct(ProcessPoint(floor));
  StepScene(1.0f / 60.0f, 1);
  EXPECT_FLOAT_EQ(floor.animator->speed(), 1.5f);
  Send::SendMsg(SendType::SpeedBoostOpen, {true});
  EXPECT_FLOAT_EQ(floor.animator->speed(), 3.0f);
  EXPECT_FLOAT_EQ(floor.FloorInfo->productTime, 1.0f / 1.5f);
  product.Tran->SetPosition(ProcessPoint(floor) + engine::Vector3{0, 0, 30});
  StepScene(1.0f / 60.0f, 1);
  EXPECT_EQ(floor.animator->speed(), 0.0f);
}

}  // namespace
}  // namespace bw::test
