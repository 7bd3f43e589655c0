// The tips of the tip column: when the gift family offers a cash gift or a
// chest, what a gift pays, which hints may be offered, and how tapping a hint
// twice retires it for good (saved).
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/bus/bus_spy.h"
#include "economy/economy_fixture.h"
#include "engine/random/random.h"
#include "features/tip_gift_info.h"
#include "features/tip_guide_info.h"
#include "features/tip_mgr.h"
#include "refdata/ref_tip_gift.h"
#include "refdata/ref_tip_guide.h"

namespace bw::test {
namespace {

// One frame at 60 frames a second; the play helpers call Update 60 times for each second they
// simulate.
constexpr float kFrame = 1.0f / 60.0f;

// A None row, so that every cash roll shows which way it went.
constexpr const char* kGiftTable =
    "gifts\nIndex\tTipGiftType\tDesc\n1\tCash\tgift\n2\tNone\tnothing\n3\tGoldProduct\tchest\n";

constexpr const char* kGuideHeader = "hints\nIndex\tTipGuideType\tIconStr\tDesc\tTipGuildShowType\tTime\n";

struct Offer {
  int seconds;  // seconds of play when it came, to the nearest
  TipGiftType kind;
};

// Plays the tip column in simulated frames and watches the ShowTip messages it sends. Gifts and
// hints share that message, so the helpers check tipType before casting to the concrete tip.
class TipTest : public EconomyTest {
 protected:
  void BootTips(const std::string& guides,
                std::set<std::string> windows = {"ResearchWindow", "MissionWindow", "AchievementWindow",
                                                 "ShopWindow"}) {
    Boot();
    LoadRows<RefTipGift>("tipgift", kGiftTable);
    LoadRows<RefTipGuide>("tipguide", std::string(kGuideHeader) + guides);
    windows_ = std::move(windows);
    // Looks the name up in windows_ at the time of the call, so a test can add a window after
    // BootTips and have the next check see it.
    FeaturesHooks::hasWindow = [this](std::string_view name) {
      return windows_.count(std::string(name)) > 0;
    };
    Tips().Init();
  }
  static TipMgr& Tips() { return TipMgr::Instance(); }

  // Plays `seconds` frame by frame; with `collect` every gift shown is taken at
  // once (its window closes), as a player who taps every gift.
  std::vector<Offer> PlayGifts(int seconds, bool collect = true) {
    std::vector<Offer> offers;
    BusSpy spy;
    // Lives outside the frame loop, so a message is handled once although the spy keeps the old
    // ones. The inner loop rereads the size, so messages sent while a gift is being recycled are
    // walked as well.
    size_t seen = 0;
    for (int frame = 1; frame <= seconds * 60; ++frame) {
      Tips().Update(kFrame);
      for (; seen < spy.Messages().size(); ++seen) {
        if (spy.Messages()[seen].type != SendType::ShowTip) continue;
        TipInfo* shown = *spy.Messages()[seen].payload[0].As<TipInfo*>();
        if (shown->tipType != TipType::Gift) continue;
        auto* tip = static_cast<TipGiftInfo*>(shown);
        // Adding half a second of frames before dividing rounds to the nearest second. A timer
        // that fires a frame early or late through float error still reads the same: frames 7799
        // and 7801 both give 130.
        offers.push_back({(frame + 30) / 60, tip->refTipGift->TipGiftType});
        if (collect) tip->Recycle();
      }
    }
    return offers;
  }

  // Takes a position in infoList, counted from 0, not the row's Index.
  static TipGuideInfo& Hint(size_t i) { return static_cast<TipGuideInfo&>(*Tips().tipGuide.infoList[i]); }
  // The hints offered over `seconds`, by row index; each is tapped and its window closed.
  static std::vector<int32_t> PlayHints(int seconds) {
    std::vector<int32_t> offered;
    BusSpy spy;
    for (int frame = 0; frame < seconds * 60; ++frame) {
      const size_t before = spy.Messages().size();
      Tips().Update(kFrame);
      for (size_t i = before; i < spy.Messages().size(); ++i) {
        if (spy.Messages()[i].type != SendType::ShowTip) continue;
        TipInfo* shown = *spy.Messages()[i].payload[0].As<TipInfo*>();
        if (shown->tipType != TipType::Guide) continue;
        auto* tip = static_cast<TipGuideInfo*>(shown);
        offered.push_back(tip->refTipGuide->Index);
        // The tap is what counts towards retiring the hint; Recycle then closes it so that it does
        // not stay on screen and hold up later draws.
        tip->Click();
        tip->Recycle();
      }
    }
    return offered;
  }

  std::set<std::string> windows_;
};

TEST_F(TipTest, TheFirstGiftComesAt130SecondsThenARollEvery120AndAChestEvery180) {
  BootTips("");
  // Makes the run repeatable. The times do not hang on the rolls, since the None row turns a
  // losing roll into a visible offer too.
  engine::Random::Seed(7);
  const std::vector<Offer> offers = PlayGifts(500);
  ASSERT_EQ(offers.size(), 6u);
  EXPECT_EQ(offers[0].seconds, 130);
  EXPECT_EQ(offers[0].kind, TipGiftType::Cash);
  // Rolls come at 130 and then 120 s apart (250, 370, 490), chests at 180 and 360. Of these times
  // only the chests' divide by 180, which is what the kind check below uses.
  const int times[] = {130, 180, 250, 360, 370, 490};
  for (size_t i = 0; i < offers.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(offers[i].seconds, times[i]);
    EXPECT_EQ(offers[i].kind == TipGiftType::GoldProduct, times[i] % 180 == 0);
  }
}

TEST_F(TipTest, LaterRollsOfferCashHalfOfTheTimeAndNothingWithoutANoneRow) {
  BootTips("");
  engine::Random::Seed(11);
  TipGift& gifts = Tips().tipGift;
  // Uses up the first gift, which is cash whatever the roll, so that the counted rolls are the
  // ordinary ones.
  gifts.RandomTip();
  ASSERT_FALSE(gifts.firstGift);
  int cash = 0;
  constexpr int kRolls = 400;
  BusSpy spy;
  for (int i = 0; i < kRolls; ++i) {
    gifts.RandomTip();
    auto shown = Only(spy, SendType::ShowTip);
    auto* tip = static_cast<TipGiftInfo*>(*shown.back().payload[0].As<TipInfo*>());
    cash += tip->refTipGift->TipGiftType == TipGiftType::Cash ? 1 : 0;
    tip->Recycle();
  }
  // Out of 400 rolls about 200 should be cash, with a standard deviation of 10. The bounds of 168
  // and 232 lie just over three deviations away on either side.
  EXPECT_GT(cash, kRolls * 0.42);
  EXPECT_LT(cash, kRolls * 0.58);

  // The shipped table has no None row: the other half of the rolls shows nothing.
  Tips().Clear();
  // Removes the None and chest rows of the first table, so that the one-row table is all the
  // family has to draw from.
  RefTipGift::cacheMap.Clear();
  LoadRows<RefTipGift>("tipgift", "gifts\nIndex\tTipGiftType\tDesc\n1\tCash\tgift\n");
  Tips().Init();
  // Skips the sure cash gift, which would not be a fair roll.
  gifts.firstGift = false;
  BusSpy plain;
  for (int i = 0; i < kRolls; ++i) {
    gifts.RandomTip();
    // A losing roll shows nothing, so there may be no gift to close. When there is one it must be
    // the cash row, the only entry in the list.
    if (gifts.curShowCount > 0) gifts.infoList[0]->Recycle();
  }
  const size_t shown = Only(plain, SendType::ShowTip).size();
  EXPECT_GT(shown, kRolls * 0.42);
  EXPECT_LT(shown, kRolls * 0.58);
}

TEST_F(TipTest, GoldProductResearchShortensTheChestInterval) {
  // Added before BootTips so that the booted research includes it, and at the end of the table
  // because the test reaches it through AllInfos().back().
  tables_["upgrade"] += "19\t0\tEpic\tChests\ti\td\t5\t0.2\tGoldProduct\t5\t1\n";
  BootTips("");
  struct Case {
    int32_t level;  // profit 0.2 a level
    float interval;
    // With research at level 2 the first chest still comes at 180 s; the shorter interval counts
    // from there, giving 180 + 160 = 340 and then 500.
    std::vector<int> chests;
  } cases[] = {{0, 180.0f, {180, 360, 540}}, {2, 160.0f, {180, 340, 500}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // The level is set before Clear and Init, so both cases start their timers from zero with the
    // research already in place.
    UpgradeMgr::Instance().AllInfos().back()->SetLv(c.level);
    Tips().Clear();
    Tips().Init();
    std::vector<int> chests;
    for (const Offer& offer : PlayGifts(560))
      if (offer.kind == TipGiftType::GoldProduct) chests.push_back(offer.seconds);
    EXPECT_EQ(chests, c.chests);
    EXPECT_FLOAT_EQ(Tips().tipGift.goldTime, c.interval);
  }
}

TEST_F(TipTest, TwoGiftsOnScreenStopBothTimersWhichRestartFromZero) {
  BootTips("");
  // Nothing is collected, so both gifts stay on screen and keep their places in the column.
  const std::vector<Offer> offers = PlayGifts(400, false);
  // The cash gift at 130 and the chest at 180 fill the column: nothing more comes.
  ASSERT_EQ(offers.size(), 2u);
  EXPECT_EQ(Tips().tipGift.curShowCount, 2);
  // The timers are held at zero, not merely paused, so time spent with a full column does not
  // count towards the next gift.
  EXPECT_EQ(Tips().tipGift.curTime, 0.0f);
  EXPECT_EQ(Tips().tipGift.curGoldTime, 0.0f);
  Tips().tipGift.infoList[0]->Recycle();
  EXPECT_TRUE(Tips().tipGift.infoList[0]->canUse);
  const std::vector<Offer> next = PlayGifts(180, false);
  ASSERT_FALSE(next.empty());
  // A full 120 s after the place came free. Had the waiting time been kept, a gift would have come
  // sooner.
  EXPECT_EQ(next[0].seconds, 120);
}

TEST_F(TipTest, AGiftPaysTenTo29SecondsOfIncomeScaledByItsKindAndNothingWithoutIncome) {
  BootTips("");
  struct Case {
    size_t row;
    // The cash factor is the float 0.3 widened to double, which differs slightly from the double
    // 0.3.
    double factor;
  } cases[] = {{0, static_cast<double>(0.3f)}, {2, 3.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    auto& gift = static_cast<TipGiftInfo&>(*Tips().tipGift.infoList[c.row]);
    FactoryMgr::Instance().TotalPerSecondIncome = 0.0;
    EXPECT_EQ(gift.GetRewardCount(), 0.0);
    FactoryMgr::Instance().TotalPerSecondIncome = 50.0;
    std::set<int> seconds;
    for (int i = 0; i < 2000; ++i) {
      // Divides out income and factor to get back the seconds drawn. At 50 a second, a 10 s cash
      // gift pays 150 and a 29 s chest pays 4350.
      const double k = gift.GetRewardCount() / (50.0 * c.factor);
      ASSERT_NEAR(k, std::round(k), 1e-9);
      seconds.insert(static_cast<int>(std::round(k)));
    }
    EXPECT_EQ(*seconds.begin(), 10);
    EXPECT_EQ(*seconds.rbegin(), 29);
    // Ten to 29 inclusive is 20 whole values, and 2000 draws make missing one of them practically
    // impossible.
    EXPECT_EQ(seconds.size(), 20u);
  }
}

TEST_F(TipTest, IconsOfTheButtonsAndWindows) {
  BootTips("1\tMission\ttip_mission\tm\tSigle\t5\n");
  const TipInfo& cash = *Tips().tipGift.infoList[0];
  const TipInfo& chest = *Tips().tipGift.infoList[2];
  EXPECT_EQ(cash.GetIconStr(true, 0), "chest_16");
  EXPECT_EQ(chest.GetIconStr(false, 1), "Upgrade_Treasure");
  // An index past the chest's icons falls back to an icon name instead of failing.
  EXPECT_EQ(chest.GetIconStr(false, 99), "chest_16");
  EXPECT_EQ(Hint(0).GetIconStr(true, 0), "tip!03");
  EXPECT_EQ(Hint(0).GetIconStr(false, 0), "tip_mission");
}

TEST_F(TipTest, WhichHintsMayBeOffered) {
  BootTips(
      "1\tUpgrade\ta\td\tSigle\t0\n2\tResearch\tb\td\tSigle\t0\n3\tMission\tc\td\tSigle\t0\n"
      "4\tSpin\te\td\tRandom\t0\n5\tGoldItem\tf\td\tRandom\t0\n6\tFarm\tg\td\tRandom\t0\n");
  // Farm rows never become hints.
  ASSERT_EQ(Tips().tipGuide.infoList.size(), 5u);
  // Between the first two cases only the stars change, which opens Research; between the last two
  // only the spin window, which opens Spin.
  struct Case {
    double stars;
    bool spinShipped;
    std::vector<bool> usable;  // Upgrade, Research, Mission, Spin, GoldItem
  } cases[] = {{0, false, {false, false, true, false, true}},
               {1e6, false, {false, true, true, false, true}},
               {1e6, true, {false, true, true, true, true}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    SCOPED_TRACE(c.spinShipped);
    Currency().SetStar(c.stars);
    // The window is never taken out again, so the case that needs it has to stay last.
    if (c.spinShipped) windows_.insert("SpinWindow");
    for (size_t i = 0; i < c.usable.size(); ++i) EXPECT_EQ(Hint(i).CheckCanUse(), c.usable[i]) << i;
  }
}

TEST_F(TipTest, AResearchHintWaitsUntilSomeResearchIsAffordable) {
  BootTips("1\tResearch\tb\td\tSigle\t30\n");
  // Covers the draws at 120 and 240 s, both of which find no research the player can pay for.
  EXPECT_TRUE(PlayHints(250).empty());
  Currency().SetStar(1e6);
  // The family's two-minute draw comes round at 360 s of play.
  EXPECT_EQ(PlayHints(115), (std::vector<int32_t>{1}));
}

TEST_F(TipTest, AHintTappedTwiceIsNeverOfferedAgainAndTheTapsAreSaved) {
  BootTips("1\tMission\ta\td\tSigle\t0\n2\tShop\tb\td\tSigle\t0\n");
  // Each draw offers the hint not shown last; once both were tapped they come
  // back, and after their second taps the family offers nothing more.
  EXPECT_EQ(PlayHints(120 * 6 + 1).size(), 4u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(Hint(i).m_showCount, 2);
    EXPECT_FALSE(Hint(i).m_isShow);
  }
  EXPECT_FALSE(Tips().tipGuide.IsCanShow());
  EXPECT_EQ(Saved("TIP_GUIDE_KEY_1"), "2");

  // Rebuilds the hints, so the counts checked next must have come from the save.
  Tips().Clear();
  Tips().Init();
  EXPECT_EQ(Hint(0).m_showCount, 2);
  EXPECT_FALSE(Hint(1).m_isShow);
  EXPECT_TRUE(PlayHints(600).empty());
}

TEST_F(TipTest, AHintTappedOnceComesBackOnlyAfterEveryHintWasTapped) {
  BootTips("1\tMission\ta\td\tSigle\t0\n2\tShop\tb\td\tSigle\t0\n3\tAchievement\tc\td\tSigle\t0\n");
  Hint(0).Click();
  Hint(1).Click();
  EXPECT_FALSE(Hint(0).m_isShow);
  EXPECT_FALSE(Hint(1).m_isShow);
  // The last untapped hint. Tapping it ends the round and puts all three back on offer, the two
  // hidden ones included.
  Hint(2).Click();
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(Hint(i).m_isShow) << i;
    EXPECT_TRUE(Hint(i).canUse) << i;
  }
  EXPECT_EQ(Saved("SHOW_TIP_GUIDE_KEY_3"), "1");
}

}  // namespace
}  // namespace bw::test
