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

struct IncomeCase {
  int32_t level;
  int32_t research;  // levels bought of each of the factory's four profit and speed researches
};

class TenMinutesOfEveryFloor : public SceneGame, public testing::WithParamInterface<IncomeCase> {};

// All ten floors open at one level, with research raising the arm's speed,
// the price of products and the speed and revenue of floors 1-3: over ten
// minutes each floor pays the income per second the game shows for it.
TEST_P(TenMinutesOfEveryFloor, PayTheIncomeTheGameShows) {
  const IncomeCase& c = GetParam();
  OpenFirstFloor();
  ASSERT_EQ(Run("addcash 1e16").rfind("ok", 0), 0u);
  ASSERT_EQ(Run("addstar 1e9").rfind("ok", 0), 0u);
  for (int32_t id = 2; id <= 10; ++id) {
    std::string floor = std::to_string(id);
    for (std::string line : {"unlock " + floor, "skip " + floor + " ad", std::string("frames 1"),
                             "unlock " + floor, std::string("newfloor-ok")})
      ASSERT_EQ(Run(line).rfind("ok", 0), 0u) << line;
  }
  for (int32_t index = 1; index <= 10; ++index) {
    for (int32_t i = 1; i < c.level; ++i) Run("upgrade " + std::to_string(index));
    ASSERT_EQ(Floor(index).FloorInfo->Level(), c.level);
  }
  for (int32_t research : {11, 12, 13, 14})
    for (int32_t i = 0; i < c.research; ++i)
      ASSERT_EQ(Run("research " + std::to_string(research)).rfind("ok", 0), 0u) << research;
  // Let the belt fill up to the last floor before measuring.
  Seconds(40);
  double startCoin = Factory().Coin();
  int32_t startCount[11] = {};
  for (int32_t index = 1; index <= 10; ++index) startCount[index] = Floor(index).processCount;
  constexpr double kSeconds = 600;
  Seconds(kSeconds);
  double mul = BoostMgr::Instance().GetTotalMul();
  double shownTotal = 0;
  for (int32_t index = 1; index <= 10; ++index) {
    const FloorInfo& info = *Floor(index).FloorInfo;
    double earned = (Floor(index).processCount - startCount[index]) * info.GetGain() * mul;
    double shown = info.GetPerSecondIncome() * kSeconds * mul;
    shownTotal += shown;
    EXPECT_NEAR(earned / shown, 1.0, 0.02) << "floor " << index << " earned " << earned << " of " << shown;
    RecordProperty("incomeRatioFloor" + std::to_string(index), std::to_string(earned / shown));
  }
  // The factory's sum (FloorsPerSecondIncome) waits for the next level-up to
  // take in research, as it does for CEOs; the floors' own incomes are current.
  double earned = Factory().Coin() - startCoin;
  EXPECT_NEAR(earned / shownTotal, 1.0, 0.02) << "earned " << earned << " of " << shownTotal;
}

INSTANTIATE_TEST_SUITE_P(Levels, TenMinutesOfEveryFloor,
                         testing::Values(IncomeCase{1, 2}, IncomeCase{10, 5}, IncomeCase{25, 10}),
                         [](const testing::TestParamInfo<IncomeCase>& info) {
                           return "Level" + std::to_string(info.param.level) + "Research" +
                                  std::to_string(info.param.research);
                         });

}  // namespace
}  // namespace bw::test
