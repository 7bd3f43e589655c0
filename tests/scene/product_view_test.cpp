// A product on the belt: its progress and level-ups by the product table, the
// model it shows, the red flash, and the tap bonus within six units.
#include "scene/product_view.h"

#include <gtest/gtest.h>

#include <string>

#include "core/send.h"
#include "economy/currency_type.h"
#include "economy/factory_info.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/spline/spline_mover.h"
#include "scene/color_mgr.h"
#include "scene/scene_game.h"
#include "scene/spline_move_proxy.h"

namespace bw::test {
namespace {

// Drives products made by the real arm in the booted game and checks what a hit changes on them.
// Progress tests call Process directly, while the tap tests go through the message bus or the
// console and read a spy for the credits that follow. The shared helper parks a product at a fixed
// point, so distances and progress stay under the test's control. The reuse test depends on order:
// a view has to be cleared, then released by the arm, before the next product can take it.
class ProductViewTest : public SceneGame {
 protected:
  static ProductView& NewProduct(engine::Vector3 at = {30, 0.9f, 30}) {
    Arm().AddProduct();
    ProductView& product = *Arm().products.back();
    product.splineMove->follower->SetFollow(false);
    product.Tran->SetPosition(at);
    return product;
  }
  // Joins the names of all active models, so two shown at once give a string such as "1-11-2" and
  // fail the comparison just as a wrong model does.
  static std::string ShownModel(const ProductView& product) {
    std::string shown;
    for (engine::GameObject* model : product.products)
      if (model->activeSelf()) shown += model->name();
    return shown;
  }
};

// One row of the hit table: the state forced on a fresh product, the hits it takes, and the level,
// progress and bar width expected afterwards.
struct HitCase {
  const char* name;
  int32_t startLevel;
  int32_t processingCount;  // forced, as a table row would give it
  int32_t hitValue;
  int hits;
  int32_t level;
  int32_t count;
  float fill;  // the progress bar's width, of 1.4
};

class ProductHits : public ProductViewTest, public testing::WithParamInterface<HitCase> {};

TEST_P(ProductHits, ProgressLevelsUpByTheTable) {
  const HitCase& c = GetParam();
  ProductView& product = NewProduct();
  product.Level = c.startLevel;
  product.RefreshProducts();
  // Forced after RefreshProducts, so nothing the refresh does can replace the row's threshold
  // before the hits.
  product.processingCount = c.processingCount;
  for (int i = 0; i < c.hits; ++i) product.Process(c.hitValue, false);
  EXPECT_EQ(product.Level, c.level);
  EXPECT_EQ(product.count, c.count);
  EXPECT_FLOAT_EQ(product.imgFill->localScale().x, c.fill);
  EXPECT_TRUE(product.ScheduleUI->activeSelf());
  EXPECT_EQ(ShownModel(product), "1-" + std::to_string(c.level));
}

// With a threshold of 3, one hit of 2 fills 2/3 of 1.4, about 0.933. A second hit makes 4, which
// levels up and drops the surplus 1 instead of carrying it over. At level 10 a full bar empties
// without a further level.
INSTANTIATE_TEST_SUITE_P(
    Table, ProductHits,
    testing::Values(HitCase{"OneHitOfThree", 1, 3, 2, 1, 1, 2, 2.0f / 3.0f * 1.4f},
                    HitCase{"TwoHitsOfTwoReachLevelTwo", 1, 3, 2, 2, 2, 0, 0.0f},
                    HitCase{"LevelTenStaysWithAnEmptyBar", 10, 100, 100, 1, 10, 0, 0.0f}),
    [](const testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST_F(ProductViewTest, ALevelUpTakesTheNextLevelsRowAndReportsIt) {
  ProductView& product = NewProduct();
  ASSERT_EQ(product.processingCount, 2) << "level 1 of the shipped product table";
  product.Process(2, false);
  EXPECT_EQ(product.Level, 2);
  EXPECT_EQ(product.processingCount, 6);
  EXPECT_EQ(product.star, 2.0);
  EXPECT_EQ(Factory().ProductLevel(), 2);
}

TEST_F(ProductViewTest, AHitFlashesTheModelRedForATenthOfASecond) {
  ProductView& product = NewProduct();
  engine::Material own = product.meshRenderer->sharedMaterial();
  ASSERT_TRUE(own);
  // One point of the two needed causes no level-up, so the same model is compared before and after
  // the flash.
  product.Process(1, false);
  EXPECT_EQ(product.meshRenderer->sharedMaterial(), ColorMgr::Instance().redMat);
  Seconds(0.15);
  EXPECT_EQ(product.meshRenderer->sharedMaterial(), own);
}

TEST_F(ProductViewTest, AProductClearedMidFlashGoesBackToThePoolInItsOwnColour) {
  ProductView& product = NewProduct();
  engine::MeshRenderer* renderer = product.meshRenderer;
  engine::Material own = renderer->sharedMaterial();
  product.Process(1, false);
  // No frame runs between the hit and this call, so the colour has to be restored by ClearData
  // itself and not by the flash running out.
  product.ClearData();
  EXPECT_EQ(renderer->sharedMaterial(), own);
}

// The arm reuses the views of products gone: a reused one must start as a
// new product does, whatever its last life left (a level-up, progress, a flash).
TEST_F(ProductViewTest, AReusedProductViewStartsAsANewOne) {
  ProductView& old = NewProduct();
  old.Process(2, false);
  // Leaves 1 of 6 progress and a running flash on the level 2 view, so that every kind of leftover
  // is present when it is cleared.
  old.Process(1, false);
  ASSERT_EQ(old.Level, 2);
  ASSERT_EQ(old.meshRenderer->sharedMaterial(), ColorMgr::Instance().redMat);
  old.ClearData();
  Arm().Produce(0.0f);  // the arm lets go of the views that left during the last step

  ProductView& reused = NewProduct();
  ASSERT_EQ(&reused, &old) << "the view of the product gone is reused";
  // Made while the reused view is live, so it has to be a different view and can serve as the
  // reference for the comparisons below.
  ProductView& fresh = NewProduct();
  ASSERT_NE(&fresh, &reused);
  EXPECT_EQ(reused.Tran, &reused.go->transform());
  EXPECT_EQ(reused.splineMove, reused.go->GetComponent<SplineMoveProxy>());
  EXPECT_EQ(reused.Level, fresh.Level);
  EXPECT_EQ(reused.count, fresh.count);
  EXPECT_EQ(reused.processingCount, fresh.processingCount);
  EXPECT_EQ(reused.star, fresh.star);
  EXPECT_EQ(ShownModel(reused), ShownModel(fresh));
  ASSERT_TRUE(reused.meshRenderer);
  EXPECT_NE(reused.meshRenderer->sharedMaterial(), ColorMgr::Instance().redMat);
  EXPECT_TRUE(static_cast<bool>(reused.splineMove->onReach)) << "it must hear its own end of the belt";
  EXPECT_TRUE(Arm().IsLive(&reused));
  // A hit lands on the reused view as on any other.
  reused.Process(1, false);
  EXPECT_EQ(reused.count, 1);
}

TEST_F(ProductViewTest, ATapHitsEveryProductWithinSixUnits) {
  OpenFirstFloor();
  ProductView& near = NewProduct({30, 0.9f, 30});
  // The three products differ only in x, so their distances from the tap are 0, 5.9 and 6.1.
  ProductView& edge = NewProduct({35.9f, 0.9f, 30});
  ProductView& far = NewProduct({36.1f, 0.9f, 30});
  // Created after the floor and products are set up, so the counts below cover the tap alone.
  BusSpy spy;
  Send::SendMsg(SendType::ProcessingProduct, {engine::Vector3{30, 0.9f, 30}});
  int32_t armLevel = Factory().RoboticInfo->Level();
  // Progress equals the arm's level only while that level is below the first threshold of 2; a
  // stronger arm would level the product up and reset its count.
  EXPECT_EQ(near.count, armLevel);
  EXPECT_EQ(edge.count, armLevel);
  EXPECT_EQ(far.count, 0);
  auto coins = Only(spy, SendType::AddCoin);
  ASSERT_EQ(coins.size(), 2u);
  // The float 0.05f is widened on purpose: it differs slightly from the double 0.05, and the
  // comparison below is exact. With no floor income the bonus is 1.
  double bonus = Factory().FloorsPerSecondIncome * static_cast<double>(0.05f) + 1.0;
  EXPECT_EQ(coins[0].payload[1].As<double>(), bonus);
  EXPECT_EQ(Only(spy, SendType::AddAttack).size(), 2u);
  EXPECT_EQ(Only(spy, SendType::FlyText).size(), 2u);
}

TEST_F(ProductViewTest, ATapWithNoProductNearCreditsNothing) {
  OpenFirstFloor();
  // The product is 7.4 units along z from the tap at (-6, 0, 6), just out of reach.
  NewProduct({-6, 0.9f, -1.4f});
  double coin = Factory().Coin();
  BusSpy spy;
  EXPECT_EQ(Run("tapworld -6 0 6").rfind("ok", 0), 0u);
  ASSERT_EQ(Only(spy, SendType::ProcessingProduct).size(), 1u) << "the tap reached the scene";
  EXPECT_TRUE(Only(spy, SendType::AddCoin).empty());
  EXPECT_TRUE(Only(spy, SendType::FlyText).empty());
  EXPECT_TRUE(Only(spy, SendType::AddAttack).empty());
  EXPECT_EQ(Factory().Coin(), coin);
}

TEST_F(ProductViewTest, TapworldRefusesAMalformedPoint) {
  BusSpy spy;
  for (const char* line :
       {"tapworld", "tapworld 1 2", "tapworld 1 2 z", "tapworld 1 2 3 4", "tapworld 1 nan 3"})
    EXPECT_EQ(Run(line).rfind("error: usage: tapworld X Y Z", 0), 0u) << line;
  EXPECT_TRUE(Only(spy, SendType::ProcessingProduct).empty());
}

}  // namespace
}  // namespace bw::test
