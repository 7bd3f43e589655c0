// Minutes of real play on the shipped content: what the belt, the floors and
// the box line pay is checked against the messages they sent and against the
// income per second the game shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/send.h"
#include "economy/boost_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/currency_type.h"
#include "economy/factory_info.h"
#include "economy/floor_info.h"
#include "engine/math/rounding.h"
#include "refdata/achievement_type.h"
#include "refdata/ref_product.h"
#include "scene/ani_event_proxy.h"
#include "scene/box_line_view.h"
#include "scene/box_view.h"
#include "scene/floor_proxy.h"
#include "scene/product_view.h"
#include "scene/scene_game.h"

namespace bw::test {
namespace {

using ProductionTest = SceneGame;

int32_t TableCount(int32_t level) {
  for (const auto& entry : RefProduct::cacheMap)
    if (entry.row->Level == level) return entry.row->Count;
  return 0;
}

double TableStar(int32_t level) {
  for (const auto& entry : RefProduct::cacheMap)
    if (entry.row->Level == level) return entry.row->Star;
  return 0;
}

// The level a product reaches with a total progress, by the product table.
int32_t LevelFor(int32_t progress) {
  int32_t level = 1;
  while (level < 10 && progress >= TableCount(level)) progress -= TableCount(level++);
  return level;
}

TEST_F(ProductionTest, TwoMinutesOfTheFirstFloorPayWhatTheMessagesSay) {
  ASSERT_EQ(Run("unlock 1"), "ok paid=0 state=Unlock level=1\n");
  ASSERT_EQ(Run("newfloor-ok"), "ok floor=1 waiting=0\n");
  ASSERT_EQ(Factory().Count(), 1);

  std::vector<int64_t> emissions;
  int64_t frame = 0;
  auto produce = Arm().aniEvent->Produce;
  Arm().aniEvent->Produce = [&] {
    emissions.push_back(frame);
    produce();
  };
  BusSpy spy;
  size_t seen = 0;
  // Progress each live product got (floor and tap hits are worth 1 here), and
  // what the packed ones had when they left the belt.
  std::map<const ProductView*, int32_t> progress;
  std::map<const ProductView*, int32_t> lastLevel;
  struct Packed {
    int32_t progress, level;
  };
  std::vector<Packed> packed;
  int32_t attack = Floor(1).FloorInfo->Attack;
  int32_t tapValue = Factory().RoboticInfo->Level();
  ASSERT_EQ(attack, 1);
  ASSERT_EQ(tapValue, 1);

  for (frame = 1; frame <= 120 * 60; ++frame) {
    // A tap near the head of the belt every two seconds.
    if (frame % 120 == 0) Run("tapworld 0 0.9 -1.4");
    Frames(1);
    for (; seen < spy.Messages().size(); ++seen) {
      const BusSpy::Message& m = spy.Messages()[seen];
      if (m.type != SendType::FlyText || m.payload[2].As<CurrencyType>() != CurrencyType::Cash) continue;
      engine::Vector3 at = *m.payload[1].As<engine::Vector3>() - engine::Vector3{-1.2f, 4.5f, 0.8f};
      const ProductView* hit = nullptr;
      float best = 0.5f;
      for (const auto& p : Arm().products)
        if (float d = engine::Vector3::Distance(p->Tran->position(), at); d < best) best = d, hit = p.get();
      if (!hit) {
        // Packed this very frame: it left the list, its last place was its box line.
        for (const auto& [p, level] : lastLevel)
          if (std::none_of(Arm().products.begin(), Arm().products.end(),
                           [&](const auto& q) { return q.get() == p; }))
            hit = p;
      }
      ASSERT_NE(hit, nullptr) << "a processing of no live product";
      progress[hit] += 1;
    }
    std::map<const ProductView*, int32_t> levels;
    for (const auto& p : Arm().products) levels[p.get()] = p->Level;
    for (const auto& [p, level] : lastLevel)
      if (!levels.count(p)) {
        packed.push_back({progress[p], level});
        progress.erase(p);
      }
    lastLevel = levels;
  }

  // Emitted at once, then once per interval of the arm (to the frame).
  float interval = Arm().intervalTime;
  ASSERT_GE(emissions.size(), 30u);
  EXPECT_LE(emissions.front(), 20);
  for (size_t i = 1; i < emissions.size(); ++i)
    EXPECT_NEAR((emissions[i] - emissions[i - 1]) / 60.0, interval, 1.5 / 60.0) << "emission " << i;

  // The coin pile is the sum of what the floors and taps sent, times the boost.
  double mul = BoostMgr::Instance().GetTotalMul();
  double pile = 0;
  int floorHits = 0;
  for (const auto& m : Only(spy, SendType::AddCoin)) {
    ASSERT_EQ(m.payload[0].As<int32_t>(), 1);
    double amount = *m.payload[1].As<double>();
    if (amount == Floor(1).FloorInfo->GetGain()) ++floorHits;
    pile = engine::RoundHalfEven(pile + amount * mul);
  }
  EXPECT_EQ(Factory().Coin(), pile);
  EXPECT_EQ(floorHits, Floor(1).processCount);
  EXPECT_GT(floorHits, 25);

  // Every product that levelled up had the progress the product table asks for.
  ASSERT_GE(packed.size(), 25u);
  int levelledUp = 0;
  for (const Packed& p : packed) {
    EXPECT_EQ(p.level, LevelFor(p.progress)) << "progress " << p.progress;
    if (p.level > 1) ++levelledUp;
  }
  EXPECT_GT(levelledUp, 0);

  // The box line paid each packed product's stars and kept one model per product.
  auto packs = Only(spy, SendType::AddAchievement);
  ASSERT_EQ(packs.size(), packed.size());
  double stars = 0;
  for (const auto& m : packs) {
    EXPECT_EQ(m.payload[0].As<AchievementType>(), AchievementType::Product);
    stars += TableStar(*m.payload[1].As<int32_t>()) * mul;
  }
  EXPECT_EQ(CurrencyMgr::Instance().Star(), stars);
  const BoxLineView& line = *View().BoxLineView;
  size_t slots = line.idleBox->posList.size();
  EXPECT_EQ(line.idleBox->models.size(), packed.size() % slots);
  EXPECT_EQ(line.boxes.size(), std::min(packed.size() / slots, line.boxPoslist.size()));
}

// Ten minutes with an event floor and a timer floor open at mixed levels.
TEST_F(ProductionTest, TenMinutesPayTheIncomeTheGameShows) {
  OpenFirstFloor();
  for (const char* line : {"addcash 100000000", "unlock 2", "skip 2 ad", "unlock 2", "newfloor-ok"})
    ASSERT_EQ(Run(line).rfind("ok", 0), 0u) << line;
  for (int i = 0; i < 9; ++i) Run("upgrade 1");
  for (int i = 0; i < 4; ++i) Run("upgrade 2");
  ASSERT_EQ(Floor(1).FloorInfo->Level(), 10);
  ASSERT_EQ(Floor(2).FloorInfo->Level(), 5);
  ASSERT_EQ(Floor(1).floorProxy->type, ProcessType::AnimatorEvent);
  ASSERT_EQ(Floor(2).floorProxy->type, ProcessType::Update);
  // Let the belt fill up before measuring.
  Seconds(20);
  double start = Factory().Coin();
  Seconds(600);
  double earned = Factory().Coin() - start;
  double shown = Factory().FloorsPerSecondIncome * 600 * BoostMgr::Instance().GetTotalMul();
  EXPECT_NEAR(earned / shown, 1.0, 0.15) << "earned " << earned << " of " << shown;
  RecordProperty("incomeRatio", std::to_string(earned / shown));
}

// A trigger floor works each product once, whatever its speed: at level 1
// that is 1 / 1.05 of the shown income, at level 25 1 / 2.25.
TEST_F(ProductionTest, ATriggerFloorProcessesEachProductOnce) {
  OpenFirstFloor();
  for (const char* line : {"addcash 1000000000", "unlock 2", "skip 2 ad", "unlock 2", "newfloor-ok",
                           "unlock 3", "skip 3 ad", "unlock 3", "newfloor-ok"})
    ASSERT_EQ(Run(line).rfind("ok", 0), 0u) << line;
  for (int i = 0; i < 24; ++i) Run("upgrade 3");
  ASSERT_EQ(Floor(3).FloorInfo->Level(), 25);
  ASSERT_EQ(Floor(3).floorProxy->type, ProcessType::Collider);
  int emitted = 0;
  auto produce = Arm().aniEvent->Produce;
  Arm().aniEvent->Produce = [&] {
    ++emitted;
    produce();
  };
  Seconds(300);
  // Products take 11.5 / 2 s from the arm to the gate.
  int passed = 0;
  for (const auto& p : Arm().products)
    if (p->Tran->position().x > Floor(3).floorProxy->processPoint->position().x) ++passed;
  EXPECT_EQ(Floor(3).processCount, emitted - passed);
  double modelPerProduct = 1.0 / Floor(3).FloorInfo->productTime;
  RecordProperty("colliderShareOfModel", std::to_string(1.0 / modelPerProduct));
}

}  // namespace
}  // namespace bw::test
