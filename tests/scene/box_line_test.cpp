// The box line at the end of the belt: a product model per `capacity` packed
// products, boxes closing on their fourth model, a full line, and the stars.
#include <gtest/gtest.h>

#include <vector>

#include "core/send.h"
#include "economy/boost_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/currency_type.h"
#include "economy/factory_info.h"
#include "economy/new_floor_info.h"
#include "economy/new_floor_queue.h"
#include "engine/resources/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/spline/spline_mover.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "features/guide_mgr.h"
#include "scene/box_line_view.h"
#include "scene/box_view.h"
#include "scene/item_bubble_view.h"
#include "scene/model_proxy.h"
#include "scene/product_view.h"
#include "scene/scene_game.h"
#include "scene/spline_move_proxy.h"

namespace bw::test {
namespace {

class BoxLineTest : public SceneGame {
 protected:
  // The base has to build the scene before a floor can be opened in it. The tests then start from
  // one open floor, which gives the line a capacity of 1.
  void SetUp() override {
    SceneGame::SetUp();
    OpenFirstFloor();
  }
  static BoxLineView& Line() { return *View().BoxLineView; }
  // Packs products of a level as the belt's end would, n times.
  static void Pack(int n, int32_t level = 1) {
    for (int i = 0; i < n; ++i) {
      Arm().AddProduct();
      // Relies on AddProduct appending, so that back() is the product just made.
      ProductView& product = *Arm().products.back();
      // Stops the product's travel along the belt, since it is handed to the line directly instead
      // of arriving there.
      product.splineMove->follower->SetFollow(false);
      // Set before SetProcessCount and PackUp, so that both work with the wanted level. Packing at
      // level 7 must show the model "1-7".
      product.Level = level;
      product.SetProcessCount();
      Line().PackUp(&product);
      // Comes last, because PackUp still needs the product's data.
      product.ClearData();
    }
  }
};

TEST_F(BoxLineTest, AFourSlotBoxClosesOnItsFourthModel) {
  ASSERT_EQ(Line().capacity, 1);
  // A plain pointer, because idleBox gives the box up when it closes. The same object then lives
  // on in boxes, which keeps the pointer usable for the checks below.
  BoxView* first = Line().idleBox.get();
  ASSERT_EQ(first->posList.size(), 4u);
  Pack(3);
  EXPECT_EQ(first->models.size(), 3u);
  EXPECT_TRUE(Line().boxes.empty());
  EXPECT_EQ(first->models[2]->itemList.size(), 50u);
  Pack(1);
  ASSERT_EQ(Line().boxes.size(), 1u);
  EXPECT_EQ(Line().boxes[0].get(), first);
  EXPECT_TRUE(first->models.empty()) << "the closed box's models went back to the pool";
  EXPECT_NE(Line().idleBox.get(), first);
  EXPECT_TRUE(Line().idleBox->models.empty());
  // Long enough for the closed box to finish its move to the first place on the line.
  Seconds(0.6);
  EXPECT_EQ(first->Tran->localPosition().z, Line().boxPoslist[0]->localPosition().z);
}

TEST_F(BoxLineTest, ThreeOpenFloorsPutAModelInForEveryThirdProductButEveryOnePaysStars) {
  Factory().SetCount(3);
  // The line has to take in the new floor count before anything is packed, or it would still add a
  // model for each product.
  Line().RefreshInfo();
  double stars = CurrencyMgr::Instance().Star();
  BusSpy spy;
  // Seven products at one model per three: 3 + 3 + 1 gives two models and leaves curCount at 1.
  // Each level 2 product pays 2 stars, so 7 * 2 = 14, including the one that has not yet made a
  // model.
  Pack(7, 2);
  EXPECT_EQ(Line().idleBox->models.size(), 2u);
  EXPECT_EQ(Line().curCount, 1);
  EXPECT_EQ(CurrencyMgr::Instance().Star(), stars + 7 * 2.0);
  auto texts = Only(spy, SendType::FlyText);
  ASSERT_EQ(texts.size(), 7u);
  EXPECT_EQ(texts[0].payload[0].As<double>(), 2.0);
  EXPECT_EQ(texts[0].payload[2].As<CurrencyType>(), CurrencyType::Star);
}

TEST_F(BoxLineTest, TheModelShownIsThePackedProductsFactoryAndLevel) {
  Pack(1, 7);
  const ModelProxy& model = *Line().idleBox->models[0];
  int shown = 0;
  // Counts over the whole list instead of stopping at the first hit, so a model left active from
  // an earlier use would fail the test too.
  for (engine::Transform* item : model.itemList)
    if (item->gameObject().activeSelf()) {
      ++shown;
      EXPECT_EQ(item->gameObject().name(), "1-7");
    }
  EXPECT_EQ(shown, 1);
}

TEST_F(BoxLineTest, OnATwoPlaceLineTheThirdClosedBoxVanishesAfterItsMove) {
  // Two of the line's places taken away.
  std::vector<engine::Transform*> places = Line().boxPoslist;
  // Keeps the first two places and detaches the rest. The loop runs over a copy of the list, and
  // InitPosList then builds the line's own list afresh.
  for (size_t i = 2; i < places.size(); ++i) places[i]->SetParent(nullptr);
  Line().InitPosList();
  ASSERT_EQ(Line().boxPoslist.size(), 2u);
  double stars = CurrencyMgr::Instance().Star();
  // Two boxes of four fill both places. The next 3 + 1 products fill and close a third box that
  // has no place to go to.
  Pack(8);
  ASSERT_EQ(Line().boxes.size(), 2u);
  Pack(3);
  // Fetched before the fourth product, since closing the box puts another one into idleBox. The
  // third box never joins boxes, yet it is read after its move, so clearing a box must not destroy
  // it.
  BoxView* third = Line().idleBox.get();
  Pack(1);
  EXPECT_EQ(Line().boxes.size(), 2u) << "a closed box on a full line does not join it";
  EXPECT_TRUE(third->go->activeSelf()) << "it still makes its move";
  EXPECT_FALSE(third->IsCleared());
  Seconds(0.6);
  EXPECT_TRUE(third->IsCleared());
  EXPECT_FALSE(third->go->activeSelf());
  // 8 + 3 + 1 products of level 1 at one star each.
  EXPECT_EQ(CurrencyMgr::Instance().Star(), stars + 12.0) << "its stars were paid at packing";
}

TEST_F(BoxLineTest, WithAutoCollectEveryClosedBoxCallsTheWorker) {
  BusSpy spy;
  Pack(4);
  EXPECT_TRUE(Only(spy, SendType::FactoryCoinCollect).empty());
  BoostMgr::Instance().AutoCollect = true;
  Pack(4);
  // The spy has listened since before the first four products, so a single message means the box
  // closed with AutoCollect off sent none.
  EXPECT_EQ(Only(spy, SendType::FactoryCoinCollect).size(), 1u);
}

TEST_F(BoxLineTest, TheLinesPlaceFollowsTheBelt) {
  struct Case {
    int sections;
    engine::Vector3 pickUp, birth;
  } cases[] = {
      {1, {-7, 0, 2.4f}, {7, 0, 2.4f}}, {2, {-22, 0, 26}, {-21, 0, 44}}, {3, {-12, 0, 48}, {-14, 0, 30}}};
  for (const Case& c : cases) {
    // The first section is left alone and the other two are switched by count: for 2 sections,
    // index 1 is active and index 2 is not.
    for (int s = 1; s < 3; ++s) View().ConveyorList[s]->gameObject().SetActive(s < c.sections);
    Line().SetPos();
    EXPECT_EQ(Line().TakeBoxPos(), c.pickUp) << c.sections;
    EXPECT_EQ(Line().WorkerBirthPos(), c.birth) << c.sections;
    EXPECT_EQ(Line().Tran->localEulerAngles(), engine::Vector3::zero());
  }
}

TEST_F(BoxLineTest, ANewProductLevelShowsTheBubbleWhichOpensItsAnnouncement) {
  ItemBubbleView& bubble = *Line().itemBubble;
  EXPECT_FALSE(bubble.go->activeSelf());
  const NewFloorInfo other(true, 2, 2, 2.0);
  Send::SendMsg(SendType::SetItemBubble, {&other});
  EXPECT_FALSE(bubble.go->activeSelf()) << "another factory's product";

  Arm().AddProduct();
  // Raises the product to level 2, a level not seen before in this factory, and that brings up the
  // bubble.
  Arm().products.back()->Process(2, false);
  ASSERT_TRUE(bubble.go->activeSelf());
  ASSERT_TRUE(bubble.curInfo.has_value());
  EXPECT_EQ(bubble.curInfo->Index, 2);
  ASSERT_NE(bubble.imgIcon, nullptr);
  ASSERT_NE(bubble.imgIcon->sprite(), nullptr);
  EXPECT_EQ(bubble.imgIcon->sprite()->name, "1_2") << "the product's own picture";

  // At step 5 the Guide message makes the bubble show its pointer and ask the camera to focus on
  // it with size 15.
  GuideMgr::Instance().SetGuideID(5);
  BusSpy spy;
  Send::SendMsg(SendType::Guide);
  EXPECT_TRUE(bubble.guide->activeSelf());
  auto focus = Only(spy, SendType::CameraFocus);
  ASSERT_EQ(focus.size(), 1u);
  EXPECT_EQ(focus[0].payload[1].As<float>(), 15.0f);

  // The queue may already hold announcements, so the test checks for one more entry instead of a
  // fixed number.
  size_t waiting = NewFloorQueue::Instance().Pending().size();
  bubble.btnClick->Press();
  EXPECT_FALSE(bubble.go->activeSelf());
  EXPECT_FALSE(bubble.guide->activeSelf());
  ASSERT_EQ(NewFloorQueue::Instance().Pending().size(), waiting + 1);
  EXPECT_TRUE(NewFloorQueue::Instance().Pending().back().isItem);
  EXPECT_EQ(Only(spy, SendType::FinishGuide).size(), 1u);
}

}  // namespace
}  // namespace bw::test
