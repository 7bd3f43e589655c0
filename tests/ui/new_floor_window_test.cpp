/*
 * Checks how announcements of new floors and products are queued, shown and answered. A test
 * pushes a NewFloorInfo with Announce, which opens the window if nothing is showing, and then
 * presses OK to move to the next entry or close the window after the last. A floor's OK also sends
 * UnlockFloorSuccess, which a BusSpy records, while a product's sends none. The window accessor
 * needs an announcement first, since it dereferences the instance.
 */
#include "ui/new_floor_window.h"

#include <tuple>
#include <vector>

#include "core/bus/bus_spy.h"
#include "economy/floor_state.h"
#include "economy/new_floor_queue.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "window_fixture.h"

using namespace bw;

namespace {

using Confirmation = std::tuple<int32_t, FloorState, int32_t>;  // floor, state, factory

class NewFloorWindowTest : public bw::test::WindowFixture {
 protected:
  static NewFloorWindow& Window() { return *NewFloorWindow::Instance(); }
  static bool IsOpen() { return WindowMgr::Instance().IsOpen("NewFloorWindow"); }
  // The press goes through the event system, so the button must really be reachable. A failed
  // ASSERT here leaves only this helper; the calling test runs on.
  static void PressOk() { ASSERT_TRUE(engine::EventSystem::Current().Tap(Window().btnOk->gameObject())); }
  // A missing image and an image without a sprite both read as an empty name, so a comparison
  // fails instead of crashing.
  static std::string Sprite(engine::Image* image) {
    return image && image->sprite() ? image->sprite()->name : "";
  }
  // The UnlockFloorSuccess messages the spy heard.
  static std::vector<Confirmation> Confirmations(const bw::test::BusSpy& spy) {
    std::vector<Confirmation> out;
    // Messages are kept in the order heard. A floor or factory of an unexpected type becomes 0,
    // which matches no confirmation expected here.
    for (const auto& m : spy.Messages())
      if (m.type == SendType::UnlockFloorSuccess)
        out.emplace_back(m.payload[0].As<int32_t>().value_or(0),
                         m.payload[1].As<FloorState>().value_or(FloorState{}),
                         m.payload[2].As<int32_t>().value_or(0));
    return out;
  }
};

TEST_F(NewFloorWindowTest, FloorsOpenedInARowAreShownOldestFirstAndEachOkConfirmsItsOwnFactorysFloor) {
  // The arguments are product flag, factory, floor or level, stars. The confirmation puts the
  // floor first, so (false, 2, 1, 0.0) comes back as {1, Unlock, 2}.
  NewFloorQueue::Announce(NewFloorInfo(false, 2, 1, 0.0));
  NewFloorQueue::Announce(NewFloorInfo(false, 3, 4, 0.0));
  ASSERT_TRUE(IsOpen());
  NewFloorWindow& w = Window();
  EXPECT_TRUE(w.floorRoot->activeSelf());
  EXPECT_FALSE(w.itemRoot->activeSelf());
  EXPECT_FALSE(w.txtStar->gameObject().activeSelf());
  EXPECT_EQ(w.txtTitle->text(), "New Floor!");
  EXPECT_EQ(Sprite(w.imgFloor), "Equipment1");

  bw::test::BusSpy spy;
  PressOk();
  EXPECT_EQ(Confirmations(spy), (std::vector<Confirmation>{{1, FloorState::Unlock, 2}}));
  ASSERT_TRUE(IsOpen()) << "the second announcement follows";
  // The picture follows the floor and not the factory: floor 4 of factory 3 shows Equipment4.
  EXPECT_EQ(Sprite(w.imgFloor), "Equipment4");
  EXPECT_EQ(w.FactoryID, 3);

  PressOk();
  // The spy has listened since before the first press, so its list holds both confirmations.
  EXPECT_EQ(Confirmations(spy),
            (std::vector<Confirmation>{{1, FloorState::Unlock, 2}, {4, FloorState::Unlock, 3}}));
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(NewFloorQueue::Instance().Pending().empty());
}

TEST_F(NewFloorWindowTest, AProductShowsItsPictureAndStarsAndConfirmsNoFloor) {
  // The sprite name joins factory and level, so factory 3 at level 2 gives "3_2"; the stars are
  // written without decimals, 40.0 as "40".
  struct Case {
    int32_t factory, level;
    double star;
    const char* sprite;
    const char* starText;
  } cases[] = {{3, 2, 2.0, "3_2", "2"}, {1, 10, 40.0, "1_10", "40"}};
  for (const Case& c : cases) {
    NewFloorQueue::Announce(NewFloorInfo(true, c.factory, c.level, c.star));
    ASSERT_TRUE(IsOpen()) << c.sprite;
    NewFloorWindow& w = Window();
    EXPECT_FALSE(w.floorRoot->activeSelf()) << c.sprite;
    EXPECT_TRUE(w.itemRoot->activeSelf()) << c.sprite;
    EXPECT_TRUE(w.txtStar->gameObject().activeSelf()) << c.sprite;
    EXPECT_EQ(w.txtStar->text(), c.starText);
    EXPECT_EQ(w.txtTitle->text(), "New Product!");
    EXPECT_EQ(Sprite(w.imgItem), c.sprite);
    // A new spy for each case keeps one product's messages out of the next one's check.
    bw::test::BusSpy spy;
    PressOk();
    EXPECT_TRUE(Confirmations(spy).empty()) << c.sprite;
    EXPECT_FALSE(IsOpen()) << c.sprite;
  }
}

TEST_F(NewFloorWindowTest, AProductReachedWhileAFloorIsShownWaitsItsTurn) {
  NewFloorQueue::Announce(NewFloorInfo(false, 1, 2, 0.0));
  NewFloorQueue::Announce(NewFloorInfo(true, 1, 3, 3.0));
  // The second announcement must not overwrite the floor on show: Index stays 2 until OK is
  // pressed, then becomes 3.
  EXPECT_FALSE(Window().isItem);
  EXPECT_EQ(Window().Index, 2);
  PressOk();
  ASSERT_TRUE(IsOpen());
  EXPECT_TRUE(Window().isItem);
  EXPECT_EQ(Window().Index, 3);
  EXPECT_FALSE(Window().floorRoot->activeSelf());
}

}  // namespace
