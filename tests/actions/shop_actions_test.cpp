/*
 * Buys two boosts and a time warp, each time with exactly the diamonds needed, and checks the
 * answers. The second boost reports the total of both.
 */
#include "actions/shop_actions.h"

#include "actions_fixture.h"
#include "core/bus/bus_spy.h"

namespace bw::test {
namespace {

TEST_F(ActionsTest, BoughtBoostsAddTheirMultipliers) {
  BootPastTutorial();
  AddDiamonds(50);
  EXPECT_EQ(actions::BuyShopItem(11, {}).text, "paid=20 boostMul=2");
  EXPECT_EQ(actions::BuyShopItem(12, {}).text, "paid=30 boostMul=7");
}

// 90000 cash at 25 a second is 3600 seconds of income. The position passed in must come back
// unchanged in the ShowFlyCoin message.
TEST_F(ActionsTest, ABoughtTimeWarpPaysItsSecondsOfIncomeAndFliesItsCoinsFromTheCard) {
  BootPastTutorial();
  AddDiamonds(10);
  // Set by hand, so the expected sum does not depend on what the open floor earns.
  FactoryMgr::Instance().TotalPerSecondIncome = 25.0;
  BusSpy spy;
  const actions::ActionResult result = actions::BuyShopItem(1, {1.0f, 2.0f, 0.0f});
  EXPECT_EQ(result.text, "paid=10 cash+=90000");
  EXPECT_EQ(result.paid, 10.0);
  auto flights = Only(spy, SendType::ShowFlyCoin);
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_EQ(flights[0].payload[1].As<engine::Vector3>(), (engine::Vector3{1.0f, 2.0f, 0.0f}));
  EXPECT_EQ(flights[0].payload[2].As<int32_t>(), 20);
}

}  // namespace
}  // namespace bw::test
