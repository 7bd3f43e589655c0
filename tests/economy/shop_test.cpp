// The shop's items: the conditions by unlock type, what taking an item pays
// and grants, the toasts, the items a task hands out, and bad rows.
#include <string>
#include <vector>

#include "core/bus/bus_spy.h"
#include "economy/economy_fixture.h"
#include "features/features_hooks.h"
#include "features/shop_mgr.h"
#include "features/task_mgr.h"
#include "refdata/language_mgr.h"
#include "refdata/ref_language.h"
#include "refdata/ref_shop.h"
#include "support/log_oracle.h"

namespace bw::test {
namespace {

// 50 diamonds: an hour's warp and the x2 boost. Task 7 gives a warp and a boost,
// task 8 a boost naming no boost row; no task 9 exists.
constexpr const char* kShopTable =
    "shop\nItemId\tUnLockType\tItemType\tParam\tValue\tDesc\n"
    "1\tDiamond\tTimeWarp\t50\t3600\t1 Hour Time Warp\n"
    "2\tGold\tTimeWarp\t1000\t100\tGold warp\n"
    "3\tDiamond\tTimeWarp\t5\t0\tNo time\n"
    "4\tTask\tTimeWarp\t7\t10\tTask warp\n"
    "5\tTask\tTimeWarp\t9\t10\tNo task warp\n"
    "11\tDiamond\tBoost\t50\t1\t5 Minutes\n"
    "12\tTask\tBoost\t7\t2\tTask boost\n"
    "13\tDiamond\tBoost\t5\t99\tNo such boost\n"
    "14\tAD\tBoost\t0\t1\tAd boost\n"
    "15\tTask\tBoost\t8\t99\tBroken task boost\n";

// Boots the game with the small shop and task tables and collects the toasts. The hook, the shared
// managers and the tables are set up anew by SetUp for each test.
class ShopTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    FeaturesHooks::showTip = [this](std::string_view key, std::span<const std::string> args) {
      tips.push_back(RefLanguage::GetValue(key) + "|" + (args.empty() ? "" : args[0]));
    };
    // Both tables must be in place before Boot loads them. Param is a price for Diamond and Gold
    // items and a task id for Task items; Value is the seconds of a warp or the row of a boost.
    tables_["shop"] = kShopTable;
    tables_["task"] = "tasks\nTaskId\tTaskType\tCondition\n7\tSignInDay\t3\n8\tBestScore\t100\n";
    Boot();
    // Set after Boot, as start-up leaves the income at 0 while no floor is open. With 25 per
    // second a warp pays 25 * Value, so an hour gives 90000.
    FactoryMgr::Instance().TotalPerSecondIncome = 25.0;
  }

  // The id must be one of the shop table: GetItemInfo returns null for others, and the result is
  // dereferenced unchecked.
  static ShopItemInfo& Item(int32_t id) { return *ShopMgr::Instance().GetItemInfo(id); }
  static float BoostMul() { return BoostMgr::Instance().GetTotalMul(); }

  std::vector<std::string> tips;  // the toasts, "translation|argument"
};

TEST_F(ShopTest, ItemsAreGroupedByKindInTableOrder) {
  auto ids = [](ItemType kind) {
    std::vector<int32_t> out;
    for (const auto& item : ShopMgr::Instance().GetTypeList(kind)) out.push_back(item->refShop->ItemId);
    return out;
  };
  EXPECT_EQ(ids(ItemType::TimeWarp), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(ids(ItemType::Boost), (std::vector<int32_t>{11, 12, 13, 14, 15}));
  EXPECT_EQ(ShopMgr::Instance().GetItemInfo(6), nullptr);
  EXPECT_EQ(Item(1).itemState, ShopItemState::Lock);
}

// Walks the price boundary: 49 diamonds fall short of 50, and exactly 50 are enough and leave 0.
// The item stays in the Lock state after the purchase, so it can be bought again once the diamonds
// are there.
TEST_F(ShopTest, ADiamondItemNeedsItsWholePriceAndTakesIt) {
  Currency().SetDiamond(49);
  EXPECT_FALSE(Item(1).CanUnLock());
  EXPECT_TRUE(Item(1).LacksDiamonds());
  Currency().SetDiamond(50);
  ASSERT_TRUE(Item(1).CanUnLock());
  const double cash = Currency().Gold();
  BusSpy spy;
  Item(1).UnLock();
  EXPECT_EQ(Currency().Diamond(), 0.0);
  EXPECT_EQ(Currency().Gold(), cash + 90000.0);
  EXPECT_EQ(tips, (std::vector<std::string>{"Get {0} Cash!|90K"}));
  auto sent = Only(spy, SendType::UnLockItemSuccess);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].payload[0].As<ShopItemState>(), ShopItemState::Lock) << "a consumable keeps its state";
  EXPECT_FALSE(Item(1).CanUnLock()) << "bought again only with another 50";
}

// The 1000 of Param is only a threshold for gold items. From 5000 the warp leads to 5000 + 25 *
// 100 = 7500; charging the price would leave 6500.
TEST_F(ShopTest, AGoldItemIsCheckedAgainstCashButNotCharged) {
  Currency().SetGold(999);
  EXPECT_FALSE(Item(2).CanUnLock());
  EXPECT_FALSE(Item(2).LacksDiamonds()) << "only a diamond price is reported short";
  Currency().SetGold(5000);
  ASSERT_TRUE(Item(2).CanUnLock());
  Item(2).UnLock();
  EXPECT_EQ(Currency().Gold(), 5000.0 + 25.0 * 100);
}

// The payout is 25 * 0 = 0, but the rest of the purchase still runs: the 5 diamonds are taken, the
// toast shows 0 and the success message goes out.
TEST_F(ShopTest, AZeroSecondWarpPaysNothingYetToastsAndReports) {
  Currency().SetDiamond(5);
  const double cash = Currency().Gold();
  BusSpy spy;
  Item(3).UnLock();
  EXPECT_EQ(Currency().Gold(), cash);
  EXPECT_EQ(Currency().Diamond(), 0.0);
  EXPECT_EQ(tips, (std::vector<std::string>{"Get {0} Cash!|0"}));
  EXPECT_EQ(Only(spy, SendType::UnLockItemSuccess).size(), 1u);
}

TEST_F(ShopTest, ABoostItemStartsItsBoostWithTheTranslatedDescription) {
  constexpr int32_t kGerman = 15;
  // German, and the other languages' cells left empty.
  const std::string others(13, '\t');
  // Replaces the language rows with two texts. A row needs a cell for all 14 languages, hence the
  // German text followed by 13 empty ones. The English text itself is the key.
  LoadRows<RefLanguage>("language",
                        "texts\nKey\tDE\tES\tFR\tPT\tCN\tZH_TW\tID\tIT\tJA\tKO\tRU\tTH\tTR\tVI\n"
                        "Get {0} Boost!\tBoost erhalten: {0}!" +
                            others + "\n5 Minutes\t5 Minuten" + others + "\n");
  LanguageMgr::Instance().SetCurLang(kGerman);
  Currency().SetDiamond(50);
  ASSERT_TRUE(Item(11).CanUnLock());
  Item(11).UnLock();
  // The language is put back before the checks because LanguageMgr is shared. The toast was
  // translated and recorded during UnLock, so it stays German.
  LanguageMgr::Instance().SetCurLang(LanguageMgr::kEnglish);
  EXPECT_EQ(BoostMul(), 2.0f);
  // Boost row 1 runs for 300 seconds, the five minutes of the item's description.
  EXPECT_EQ(BoostMgr::Instance().GetTimer(BoostType::Boost_x2)->TotalTime(), kStartSeconds + 300);
  EXPECT_EQ(BoostMgr::Instance().GetInfo(1)->BoostBackpack(), 0) << "added and spent at once";
  EXPECT_EQ(tips, (std::vector<std::string>{"Boost erhalten: {0}!|5 Minuten"}));
}

// The 100 diamonds cover the price of 5, so the refusal comes from the missing boost row alone and
// LacksDiamonds stays false. The request on the bus runs into the same condition and must leave
// the diamonds untouched.
TEST_F(ShopTest, ABoostNamingNoBoostRowIsRefusedBeforeAnyDiamondIsTaken) {
  ExpectError("BoostInfo is null!");
  ExpectError("Condition is Fail:13");
  Currency().SetDiamond(100);
  EXPECT_FALSE(Item(13).CanUnLock());
  EXPECT_FALSE(Item(13).LacksDiamonds());
  Send::SendMsg(SendType::TryUnLockItem, {int32_t{13}});
  EXPECT_EQ(Currency().Diamond(), 100.0);
  EXPECT_TRUE(tips.empty());
}

TEST_F(ShopTest, UnlockRequestsNameTheirFaults) {
  struct Case {
    int32_t id;
    const char* error;
  };
  // Item 14 exists but has an unlock type the condition does not know, which is logged first; the
  // failed condition then stops the request with a second error. Item 99 fails already at the
  // lookup.
  const Case cases[] = {
      {99, "iteminfo is null:99"}, {14, "not define type:AD"}, {14, "Condition is Fail:14"}};
  for (const Case& c : cases) ExpectError(c.error);
  Currency().SetDiamond(100);
  for (int32_t id : {99, 14}) Send::SendMsg(SendType::TryUnLockItem, {id});
  EXPECT_EQ(Currency().Diamond(), 100.0);
  EXPECT_EQ(BoostMul(), 1.0f);
}

// Completing a task grants its items directly from the message's task id; the sign-in progress is
// not consulted. Task 6 has no items. Task 7 has two: the warp pays 25 * 10 = 250, and boost row 2
// brings the multiplier to 5, so two toasts appear.
TEST_F(ShopTest, ATaskHandsOutEveryItemTiedToIt) {
  const double cash = Currency().Gold();
  Send::SendMsg(SendType::TaskComplete, {int32_t{6}});
  EXPECT_EQ(Currency().Gold(), cash);
  Send::SendMsg(SendType::TaskComplete, {int32_t{7}});
  EXPECT_EQ(Currency().Gold(), cash + 25.0 * 10);
  EXPECT_EQ(BoostMul(), 5.0f);
  EXPECT_EQ(tips.size(), 2u);
}

// Item 15 points at boost row 99. The grant stops at the failed lookup, before the toast and the
// success message, so nothing claims a reward that was not given.
TEST_F(ShopTest, ATaskBoostNamingNoBoostRowGrantsNothingAndSaysNothing) {
  ExpectError("BoostInfo is null!");
  BusSpy spy;
  Send::SendMsg(SendType::TaskComplete, {int32_t{8}});
  EXPECT_EQ(BoostMul(), 1.0f);
  EXPECT_TRUE(tips.empty());
  EXPECT_TRUE(Only(spy, SendType::UnLockItemSuccess).empty());
}

// Runs the whole chain: the saved progress changes, TaskMgr finds the condition met and sends
// TaskComplete, and the shop grants the items tied to that task. Afterwards the task item also
// passes its own condition.
TEST_F(ShopTest, ATaskItemIsGrantedWhenItsTaskCompletesAndTakenOnlyThen) {
  ExpectError("taskinfo is null:9");
  EXPECT_FALSE(Item(4).CanUnLock());
  EXPECT_FALSE(Item(5).CanUnLock()) << "a task the table lacks never completes";
  const double cash = Currency().Gold();
  // The progress is read from the save; the message only names the task type to check again. Two
  // sign-in days are below the condition of 3, so nothing is paid yet.
  engine::PrefStore::Current().SetInt("SignInDay", 2);
  Send::SendMsg(SendType::TaskValueChange, {TaskType::SignInDay});
  EXPECT_EQ(Currency().Gold(), cash);
  BusSpy spy;
  engine::PrefStore::Current().SetInt("SignInDay", 3);
  Send::SendMsg(SendType::TaskValueChange, {TaskType::SignInDay});
  auto done = Only(spy, SendType::TaskComplete);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].payload[0].As<int32_t>(), 7);
  EXPECT_EQ(Currency().Gold(), cash + 25.0 * 10) << "the task's warp paid out";
  EXPECT_EQ(BoostMul(), 5.0f) << "and its boost started";
  EXPECT_TRUE(Item(4).CanUnLock());
  EXPECT_EQ(Saved("TaskComplete7"), "1");
  // Done once: a restart reads the flag and hands out nothing again.
  TaskMgr::Instance().Clear();
  // Init has to pick up the saved flag, since the progress of 3 still meets the condition and
  // would complete the task a second time.
  TaskMgr::Instance().Init();
  Send::SendMsg(SendType::TaskValueChange);
  // The spy has been listening since before the completion, so a count of 1 spans both runs of
  // TaskMgr.
  EXPECT_EQ(Only(spy, SendType::TaskComplete).size(), 1u);
  EXPECT_EQ(Currency().Gold(), cash + 25.0 * 10);
}

}  // namespace
}  // namespace bw::test
