// The shop window over the real game: opened by the main screen's shop
// button and closed by the currency bar's, its cards as the table and the
// income stand, and what a buy button pays, grants and shows.
#include "ui/shop_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands.h"
#include "core/bus/bus_spy.h"
#include "economy/boost_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/currency_type.h"
#include "economy/factory_mgr.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "features/shop_mgr.h"
#include "refdata/d2_table_mgr.h"
#include "refdata/ref_shop.h"
#include "scene/scene_game.h"
#include "support/log_oracle.h"
#include "ui/toast_window.h"
#include "ui/top_data_window.h"

namespace bw::test {
namespace {

class ShopWindowTest : public SceneGame {
 protected:
  // Diamonds start at 0, so a test that buys must first grant the exact amount it needs, and a
  // purchase without a grant is refused.
  void SetUp() override {
    SceneGame::SetUp();
    app::RegisterUiCommands(console());
    app::RegisterShopCommands(console());
    Run("guide skip");
    CurrencyMgr::Instance().SetDiamond(0);
  }

  // The console's answer without its line break.
  std::string Say(const std::string& line) {
    std::string answer = Run(line);
    if (!answer.empty() && answer.back() == '\n') answer.pop_back();
    return answer;
  }
  // Opened as a player opens it; the answer of the tap.
  std::string Open() {
    // The answer is kept from before the 20 frames, which let the window finish opening. Window()
    // dereferences the instance, so call this first.
    std::string answer = Say("tap Win_MainWindow/Root/BG/btnShop");
    Frames(20);
    return answer;
  }
  static ShopWindow& Window() { return *ShopWindow::Instance(); }
  // Leaves out the inactive cards that the group keeps, so an index counts the cards on show. The
  // pointers are borrowed from viewList and must not outlive its cards.
  static std::vector<GroupItemView*> Cards(const ShopGroupView& group) {
    std::vector<GroupItemView*> shown;
    for (const auto& card : group.viewList)
      if (card->ItemGO->activeSelf()) shown.push_back(card.get());
    return shown;
  }
  // Copies the log as it stands. Tests that compare the whole list therefore also prove that no
  // other toast was shown.
  static std::vector<std::string> Toasts() { return {ToastLog::Texts().begin(), ToastLog::Texts().end()}; }
  // Looks for the name anywhere in the dumped window list, so a longer name containing
  // "ShopWindow" would count as well.
  bool IsOpen() { return State()["windows"].dump().find("ShopWindow") != std::string::npos; }
};

TEST_F(ShopWindowTest, TheShopButtonOpensItAndTheCurrencyBarsCloseButtonClosesIt) {
  ASSERT_EQ(Open(), "ok");
  EXPECT_TRUE(IsOpen());
  TopDataWindow& bar = *TopDataWindow::Instance();
  EXPECT_TRUE(bar.btnClose->gameObject().activeInHierarchy());
  EXPECT_EQ(bar.transform().GetSiblingIndex(), Window().transform().GetSiblingIndex() + 1)
      << "the bar stays over the shop it lends its button to";
  EXPECT_EQ(Say("tap Win_TopDataWindow/Root/up/btnClose"), "ok");
  Frames(20);
  EXPECT_FALSE(IsOpen());
  EXPECT_FALSE(bar.btnClose->gameObject().activeInHierarchy());
}

TEST_F(ShopWindowTest, CardsFollowTheTableInOrder) {
  Open();
  struct Case {
    const ShopGroupView* group;
    std::size_t card;
    const char* title;
    const char* mul;
    const char* cost;
  };
  // Income changes after the window has opened, so RefreshList must run before the titles are
  // read. At 25 a second an hour is 25 * 3600 = 90000, shown as "90K", and a day is 25 * 86400 =
  // 2160000, shown as "2.16M".
  FactoryMgr::Instance().TotalPerSecondIncome = 25.0;
  Window().RefreshList();
  const Case cases[] = {
      {Window().timeWarpGroup.get(), 0, "90K", "1 Hour Time Warp", "10"},
      {Window().timeWarpGroup.get(), 3, "2.16M", "24 Hours Time Warp", "120"},
      {Window().boostGroup.get(), 0, "4 Hours", "x2", "20"},
      {Window().boostGroup.get(), 8, "1 Minute", "x1000", "180"},
  };
  EXPECT_EQ(Cards(*Window().timeWarpGroup).size(), 4u);
  EXPECT_EQ(Cards(*Window().boostGroup).size(), 9u);
  for (const Case& c : cases) {
    GroupItemView& card = *Cards(*c.group)[c.card];
    EXPECT_EQ(card.txtTitle->text(), c.title) << c.mul;
    EXPECT_EQ(card.txtMul->text(), c.mul);
    EXPECT_EQ(card.txtCost->text(), c.cost) << c.mul;
  }
}

TEST_F(ShopWindowTest, TheHourWarpPaysWhatItShowsAndFliesTwentyCoins) {
  Open();
  FactoryMgr::Instance().TotalPerSecondIncome = 25.0;
  Window().RefreshList();
  GroupItemView& card = *Cards(*Window().timeWarpGroup)[0];
  ASSERT_EQ(card.txtTitle->text(), "90K");
  CurrencyMgr& currency = CurrencyMgr::Instance();
  // Exactly the card's price, so the purchase must leave 0.
  currency.SetDiamond(10);
  const double cash = currency.Gold();
  // Created after the opening and right before the tap, so the flight counted below belongs to
  // this purchase.
  BusSpy spy;
  // Paths number the cards from 1 and Cards from 0: item1 is the card held above.
  EXPECT_EQ(Say("tap Win_ShopWindow/Root/Scroll/groups/TimeWarp/plane/item1/BG/btnBuy"), "ok");
  EXPECT_EQ(currency.Gold(), cash + 90000.0);
  EXPECT_EQ(currency.Diamond(), 0.0);
  auto flights = Only(spy, SendType::ShowFlyCoin);
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_EQ(flights[0].payload[0].As<CurrencyType>(), CurrencyType::Cash);
  // The payload carries the currency, the start position and the number of icons, in that order.
  // The coins must set out from the bought card.
  EXPECT_EQ(flights[0].payload[1].As<engine::Vector3>(), card.Trans->position());
  EXPECT_EQ(flights[0].payload[2].As<int32_t>(), 20);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"Get 90K Cash!"}));
}

TEST_F(ShopWindowTest, ABoostCardStartsItsBoostOrSaysTheDiamondsAreShort) {
  Open();
  GroupItemView& card = *Cards(*Window().boostGroup)[0];
  BusSpy spy;
  // Invokes the button directly with no diamonds in hand; the paid attempt below goes through the
  // tap command. A total multiplier of 1 means that no boost runs.
  card.button->onClick.Invoke();
  EXPECT_EQ(BoostMgr::Instance().GetTotalMul(), 1.0f);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"Not much diamonds"}));
  CurrencyMgr::Instance().SetDiamond(20);
  EXPECT_EQ(Say("tap Win_ShopWindow/Root/Scroll/groups/Boost/plane/item1/BG/btnBuy"), "ok");
  EXPECT_EQ(BoostMgr::Instance().GetTotalMul(), 2.0f);
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0.0);
  // Only the last entry is compared, since the refusal's toast is still in the log.
  EXPECT_EQ(Toasts().back(), "Get 4 Hours Boost!");
  EXPECT_TRUE(Only(spy, SendType::ShowFlyCoin).empty());
  EXPECT_EQ(Cards(*Window().boostGroup).size(), 9u) << "a bought boost stays on sale";
}

TEST_F(ShopWindowTest, ADiamondCardNeedsItsWholePrice) {
  Open();
  const std::string buy = "tap Win_ShopWindow/Root/Scroll/groups/Boost/plane/item5/BG/btnBuy";
  ASSERT_EQ(Cards(*Window().boostGroup)[4]->txtCost->text(), "50");
  // One diamond short of the price of 50. The refusal must leave all 49 in place, with no part
  // payment, and start no boost.
  CurrencyMgr::Instance().SetDiamond(49);
  EXPECT_EQ(Say(buy), "ok");
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 49.0);
  EXPECT_EQ(BoostMgr::Instance().GetTotalMul(), 1.0f);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"Not much diamonds"}));
  CurrencyMgr::Instance().SetDiamond(50);
  EXPECT_EQ(Say(buy), "ok");
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0.0);
  EXPECT_GT(BoostMgr::Instance().GetTotalMul(), 1.0f);
}

// Warps the shipped table has none of: one for cash (checked, never charged)
// and one worth no time, each bought from its card.
class ShopWindowOtherWarpsTest : public ShopWindowTest {
 protected:
  void SetUp() override {
    ShopWindowTest::SetUp();
    // The order matters: the shipped rows are cleared, the two test rows loaded, and the shop's
    // list rebuilt from them before the window opens and makes its cards.
    RefShop::cacheMap.Clear();
    D2TableMgr::LoadByTable<RefShop>(
        RefShop::cacheMap,
        D2TableMgr::LoadTableByText("shop",
                                    "shop\nItemId\tUnLockType\tItemType\tParam\tValue\tDesc\n"
                                    "2\tGold\tTimeWarp\t1000\t3600\t1 Hour Time Warp\n"
                                    "3\tDiamond\tTimeWarp\t5\t0\tNo time\n",
                                    2, 3));
    ShopMgr::Instance().InitList();
    Open();
    // At 25 a second the cash warp's 3600 seconds are worth 90000 and the other warp's 0 seconds
    // nothing.
    FactoryMgr::Instance().TotalPerSecondIncome = 25.0;
    Window().RefreshList();
  }
  // item1 and item2 are positions on the shelf, not the ItemIds 2 and 3 of the rows above.
  static constexpr const char* kGoldWarp =
      "tap Win_ShopWindow/Root/Scroll/groups/TimeWarp/plane/item1/BG/btnBuy";
  static constexpr const char* kZeroWarp =
      "tap Win_ShopWindow/Root/Scroll/groups/TimeWarp/plane/item2/BG/btnBuy";
};

TEST_F(ShopWindowOtherWarpsTest, ACashWarpIsCheckedAgainstCashButNotCharged) {
  CurrencyMgr& currency = CurrencyMgr::Instance();
  // One below the row's price of 1000, so the warp is refused and the cash stays as it was.
  currency.SetGold(999);
  EXPECT_EQ(Say(kGoldWarp), "ok");
  EXPECT_EQ(currency.Gold(), 999.0);
  EXPECT_TRUE(Toasts().empty()) << "only a diamond price is reported short";
  currency.SetGold(5000);
  EXPECT_EQ(Say(kGoldWarp), "ok");
  // The price is not taken off: 5000 becomes 95000, where a charged warp would leave 94000.
  EXPECT_EQ(currency.Gold(), 5000.0 + 90000.0);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"Get 90K Cash!"}));
}

TEST_F(ShopWindowOtherWarpsTest, AWarpWorthNoTimePaysNothingYetToastsAndReports) {
  EXPECT_EQ(Cards(*Window().timeWarpGroup)[1]->txtTitle->text(), "0");
  // Exactly the price. The diamonds are spent even though the warp adds no cash.
  CurrencyMgr::Instance().SetDiamond(5);
  const double cash = CurrencyMgr::Instance().Gold();
  BusSpy spy;
  EXPECT_EQ(Say(kZeroWarp), "ok");
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), cash);
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0.0);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"Get 0 Cash!"}));
  EXPECT_EQ(Only(spy, SendType::UnLockItemSuccess).size(), 1u);
  EXPECT_EQ(Only(spy, SendType::ShowFlyCoin).size(), 1u) << "its card still flies its coins";
}

TEST_F(ShopWindowTest, AKindWithoutItemsShowsNoCard) {
  Open();
  const std::size_t made = Window().boostGroup->viewList.size();
  // Takes the kind out of the shop's own dictionary, so the refresh finds no entry at all for
  // boosts, not an empty list.
  ShopMgr::Instance().itemInfoDic.erase(ItemType::Boost);
  Window().RefreshList();
  EXPECT_TRUE(Cards(*Window().boostGroup).empty());
  // The views are hidden, not destroyed: the count stays the same while Cards finds none active.
  EXPECT_EQ(Window().boostGroup->viewList.size(), made) << "kept for the next opening";
  EXPECT_EQ(Cards(*Window().timeWarpGroup).size(), 4u);
}

TEST_F(ShopWindowTest, ABoostCardForNoBoostRowKeepsWhatItShowed) {
  // The row's Value of 99 names no boost, which logs this error; the test declares it as expected.
  test::ExpectError("BoostInfo is null!");
  Open();
  GroupItemView& card = *Cards(*Window().boostGroup)[0];
  RefShop row;
  row.ItemId = 99;
  row.UnLockType = UnLockType::Diamond;
  row.ItemType = ItemType::Boost;
  row.Param = 5;
  row.Value = 99;
  row.Desc = "Nothing";
  // The item is built on the address of row and the card is given the address of the item, so both
  // stay in scope until after the click below.
  ShopItemInfo item(&row);
  card.SetData(&item);
  // These are the texts of the card's earlier item. The new row's price of 5 must not appear
  // either, so the failed lookup leaves the whole card alone.
  EXPECT_EQ(card.txtTitle->text(), "4 Hours");
  EXPECT_EQ(card.txtMul->text(), "x2");
  EXPECT_EQ(card.txtCost->text(), "20");
  // Far more than the row's price of 5, so the refusal cannot come from a lack of diamonds.
  CurrencyMgr::Instance().SetDiamond(100);
  card.button->onClick.Invoke();
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 100.0) << "refused before any diamond is taken";
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(ShopWindowTest, BuyAnswersForTheCardAndRefusesWhatItCannotPay) {
  struct Case {
    const char* line;
    const char* answer;
  };
  Open();
  FactoryMgr::Instance().TotalPerSecondIncome = 25.0;
  // The lines share one purse, so their order counts: 0 diamonds refuse the first purchase, 40 are
  // added, 10 go for the warp and 25 for the boost, which leaves 5. The unknown id comes last and
  // changes nothing.
  const Case cases[] = {
      {"buy 1", "refused: Not much diamonds"}, {"adddiamond 40", "ok diamond=40"},
      {"buy 1", "ok paid=10 cash+=90000"},     {"buy 13", "ok paid=25 boostMul=5"},
      {"buy 99", "error: no shop item 99"},
  };
  for (const Case& c : cases) EXPECT_EQ(Say(c.line), c.answer) << c.line;
  nlohmann::json s = State();
  ASSERT_EQ(s["boosts"].size(), 1u);
  EXPECT_EQ(s["boosts"][0]["type"], "Boost_x5");
  // No frames are run after the purchase, so the boost still has its full hour.
  EXPECT_EQ(s["boosts"][0]["left"], 3600);
  // Item 1 was bought above and still reads "Lock", so a purchase does not mark it as used up. The
  // whole object is compared: a field added to the shop's state must be added here too.
  EXPECT_EQ(s["shop"][0], (nlohmann::json{{"id", 1},
                                          {"kind", "TimeWarp"},
                                          {"unlock", "Diamond"},
                                          {"price", 10},
                                          {"value", 3600},
                                          {"desc", "1 Hour Time Warp"},
                                          {"state", "Lock"}}));
}

}  // namespace
}  // namespace bw::test
