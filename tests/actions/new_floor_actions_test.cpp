/*
 * Queues a floor and a product announcement and confirms them in turn. Only the floor raises the
 * factory's count and sends UnlockFloorSuccess.
 */
#include "actions/new_floor_actions.h"

#include "actions/floor_actions.h"
#include "actions_fixture.h"

namespace bw::test {
namespace {

TEST_F(ActionsTest, AnnouncementsAreConfirmedOldestFirstAndOnlyFloorsCount) {
  Boot();
  actions::UnlockFloor(1);
  NewFloorQueue::Announce(NewFloorInfo(true, 1, 2, 2.0));
  BusSpy spy;
  EXPECT_EQ(actions::ConfirmNewFloor().text, "floor=1 waiting=1");
  EXPECT_EQ(Factory(1).Count(), 1);
  EXPECT_EQ(Only(spy, SendType::UnlockFloorSuccess).size(), 1u);
  EXPECT_EQ(actions::ConfirmNewFloor().text, "product=2 waiting=0");
  EXPECT_EQ(Factory(1).Count(), 1);
  // The spy still holds the first message, so a size of 1 means the second confirmation sent none.
  EXPECT_EQ(Only(spy, SendType::UnlockFloorSuccess).size(), 1u);
}

}  // namespace
}  // namespace bw::test
