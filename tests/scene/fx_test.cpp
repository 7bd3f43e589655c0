// Effects: floating amounts (their text, the " x2", reuse and the 2 s life),
// effects played by kind, the tap's hit mark, the UI coin's flight, the
// counting label and the decorative rotators.
#include <gtest/gtest.h>

#include <string>

#include "core/object_pool.h"
#include "core/send.h"
#include "economy/boost_mgr.h"
#include "economy/currency_type.h"
#include "economy/tool_mgr.h"
#include "engine/fx/particle_system.h"
#include "engine/input/input.h"
#include "engine/log/debug.h"
#include "engine/scene/game_object.h"
#include "engine/spline/spline_mover.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_label.h"
#include "scene/anim_text.h"
#include "scene/box_line_view.h"
#include "scene/coin_count_proxy.h"
#include "scene/fx_coin_proxy.h"
#include "scene/move_rotate_proxy.h"
#include "scene/product_view.h"
#include "scene/robotic_view.h"
#include "scene/rotate_proxy.h"
#include "scene/shipping_game.h"
#include "scene/spline_move_proxy.h"
#include "scene/ts.h"
#include "support/log_oracle.h"

namespace bw::test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Each test triggers an effect, finds the object it took from the pool and checks its place, text
// and lifetime; some set up a scene object directly instead. An object in use is found by name
// under the pool's node, and Parked tells when it has gone back. The tests step time themselves,
// so the order matters: set the multiplier, trigger, look the object up, then step past its life.
class FxTest : public ShippingGame {
 protected:
  // The amount object the last FlyText took from the pool.
  static GameObject* FlyText(double amount, CurrencyType currency, Vector3 at = {1, 2, 3}) {
    // The payload is read by position: amount, place, currency. No frame runs between sending and
    // the lookup below, so the object must be taken while SendMsg is still running.
    Send::SendMsg(SendType::FlyText, {amount, at, currency});
    return LastTaken(currency == CurrencyType::Star ? "coinCount_1" : "coinCount");
  }
  // The in-use instance of a template nearest the end of the scene's pool node.
  static GameObject* LastTaken(const std::string& name) {
    GameObject* found = nullptr;
    // The loop does not stop at the first match, so with two "coinCount(Clone)" in use the later
    // child wins. With none in use the result is null, and callers must check before dereferencing
    // it.
    for (engine::Transform* child : ObjectPool::Instance().PoolTrans()->children())
      if (child->gameObject().name() == name + "(Clone)" && !Parked(child->gameObject()))
        found = &child->gameObject();
    return found;
  }
  // Compares addresses within the list kept under the object's full name, "(Clone)" included. A
  // name without a list counts as not parked. Being active is no substitute test, because a parked
  // amount object stays active.
  static bool Parked(const GameObject& go) {
    auto it = ObjectPool::Instance().poolDic.find(go.name());
    if (it == ObjectPool::Instance().poolDic.end()) return false;
    for (GameObject* parked : it->second)
      if (parked == &go) return true;
    return false;
  }
  static std::string Label(GameObject* go) {
    auto* label = go->GetComponentInChildren<engine::TextLabel>(true);
    // A missing label yields a text that no expectation matches, so the test fails with a readable
    // value instead of dereferencing null.
    return label ? label->text() : "<no label>";
  }
};

TEST_F(FxTest, AmountLabelsShowTheSpriteTheAmountAndX2OnlyAtExactlyDouble) {
  // The 3.0 row shows that " x2" depends on equality with 2 and not on a threshold.
  struct Case {
    float totalMul;
    CurrencyType currency;
    double amount;
    const char* templateName;
    bool x2;
  } cases[] = {
      {0.0f, CurrencyType::Cash, 1500, "coinCount", false},
      {3.0f, CurrencyType::Cash, 7, "coinCount", false},
      {2.0f, CurrencyType::Cash, 42, "coinCount", true},
      {1.0f, CurrencyType::Star, 5, "coinCount_1", false},
      {2.0f, CurrencyType::Star, 6, "coinCount_1", true},
  };
  for (const Case& c : cases) {
    BoostMgr::Instance().TotalMul = c.totalMul;
    // No time passes between rows, so earlier amounts are still in use here; taking the last match
    // picks out this row's object.
    GameObject* go = FlyText(c.amount, c.currency);
    ASSERT_NE(go, nullptr) << c.templateName;
    EXPECT_EQ(go->name(), std::string(c.templateName) + "(Clone)");
    // The space after the amount is there in both cases, so a doubled 42 has two spaces before
    // "x2" and a plain 7 ends in one space.
    EXPECT_EQ(Label(go), "<sprite=0> " + ToolMgr::ACNum(c.amount, false, 3) + " " + (c.x2 ? " x2" : ""));
    EXPECT_EQ(go->transform().position(), (Vector3{1, 2, 3}));
  }
}

TEST_F(FxTest, APackedProductShowsTheStarAmount) {
  OpenFirstFloor();
  Arm().AddProduct();
  ProductView& product = *Arm().products.back();
  product.splineMove->follower->SetFollow(false);
  View().BoxLineView->PackUp(&product);
  // The test sends no FlyText itself, so a star amount found here comes from PackUp.
  GameObject* star = LastTaken("coinCount_1");
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(Label(star), "<sprite=0> " + ToolMgr::ACNum(product.star, false, 3) + " ");
  product.ClearData();
}

TEST_F(FxTest, AReusedLabelKeepsItsTextForTheSameAmountAndStillGoesTwoSecondsLater) {
  GameObject* go = FlyText(12, CurrencyType::Cash);
  ASSERT_NE(go, nullptr);
  Seconds(2.1);
  ASSERT_TRUE(Parked(*go));
  EXPECT_EQ(go->transform().position().y, 1000.0f) << "parked away, still active";
  // This marker would be overwritten if the label were rebuilt, so finding it after the next take
  // proves the text was left alone.
  go->GetComponentInChildren<engine::TextLabel>(true)->SetText("kept");

  Seconds(0.5);
  ASSERT_EQ(FlyText(12, CurrencyType::Cash), go) << "the pool hands the same object out again";
  EXPECT_EQ(Label(go), "kept") << "same amount, same double state";
  // 1.9 s and then 2.1 s after the second take bracket the 2 s life, which therefore starts afresh
  // even when the text is not rebuilt.
  Seconds(1.9);
  EXPECT_FALSE(Parked(*go));
  Seconds(0.2);
  EXPECT_TRUE(Parked(*go));

  ASSERT_EQ(FlyText(13, CurrencyType::Cash), go);
  EXPECT_EQ(Label(go), "<sprite=0> 13 ");
  // The object has to be parked again before the next take, otherwise the pool could not hand out
  // the same one. After that only the multiplier differs, not the amount.
  Seconds(2.1);
  BoostMgr::Instance().TotalMul = 2.0f;
  ASSERT_EQ(FlyText(13, CurrencyType::Cash), go);
  EXPECT_EQ(Label(go), "<sprite=0> 13  x2") << "the double state changed";
}

TEST_F(FxTest, EffectsPlayByKindForTwoSeconds) {
  struct Case {
    int32_t kind;
    const char* templateName;
  } cases[] = {{0, "smokeFX"}, {1, "Lightning"}};
  for (const Case& c : cases) {
    Send::SendMsg(SendType::FxPlay, {c.kind, Vector3{-3, 1, 5}});
    GameObject* go = LastTaken(c.templateName);
    ASSERT_NE(go, nullptr) << c.templateName;
    EXPECT_EQ(go->transform().position(), (Vector3{-3, 1, 5}));
    auto* fx = go->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(fx, nullptr);
    Frames(1);
    EXPECT_TRUE(fx->IsAlive()) << c.templateName;
    // With the single frame above this stays just under 2 s; the next 0.2 s crosses it. Unlike an
    // amount, a finished effect is also deactivated.
    Seconds(1.9);
    EXPECT_TRUE(go->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(go->activeSelf()) << c.templateName << " back in the pool";
    EXPECT_TRUE(Parked(*go));
  }
}

TEST_F(FxTest, AnUnknownEffectKindIsLoggedAndPlaysNothing) {
  engine::Debug::ClearEntries();
  // Objects from the pool hang under this node, so a newly created effect would raise the count.
  size_t before = ObjectPool::Instance().PoolTrans()->children().size();
  Send::SendMsg(SendType::FxPlay, {7, Vector3{}});
  test::ExpectError("FxMgr.FxPlay: no effect of kind 7");
  EXPECT_EQ(ObjectPool::Instance().PoolTrans()->children().size(), before);
}

TEST_F(FxTest, TheHitMarkLandsNearTheTapAndRemovesItself) {
  Vector3 tap{-4, 0.5f, 2};
  // The offset may differ from tap to tap, so several are tried. For this tap y must be 1.7, x
  // within -4.5 to -3.5 and z within 1.5 to 2.5.
  for (int i = 0; i < 5; ++i) {
    Send::SendMsg(SendType::AddAttack, {tap});
    GameObject* mark = LastTaken("Attack");
    ASSERT_NE(mark, nullptr);
    Vector3 p = mark->transform().position();
    EXPECT_FLOAT_EQ(p.y, tap.y + 1.2f);
    EXPECT_LE(std::fabs(p.x - tap.x), 0.5f + 1e-5f);
    EXPECT_LE(std::fabs(p.z - tap.z), 0.5f + 1e-5f);
    Seconds(0.6);
    EXPECT_TRUE(Parked(*mark)) << "its clip's RecycleAttack returned it";
  }
}

TEST_F(FxTest, AUiCoinBurstsOutHangsAndFliesToItsCounter) {
  GameObject* go = ObjectPool::Instance().Get("Particle", "FxFly", false);
  ASSERT_NE(go, nullptr);
  auto* coin = go->GetComponent<FxCoinProxy>();
  ASSERT_NE(coin, nullptr);
  coin->SetData("coin");
  ASSERT_NE(coin->imgCoin, nullptr);
  EXPECT_NE(coin->imgCoin->sprite(), nullptr) << "the coin icon";
  Vector3 spawn{0, 0, 0}, target{3, 4, 0};
  coin->Spawn(spawn, target, 2.0f, 0.8f);
  EXPECT_EQ(go->transform().localScale(), (Vector3{0.8f, 0.8f, 0.8f}));
  // The burst direction is left open; only its length, the radius of 2, is fixed.
  EXPECT_NEAR(Vector3::Distance(coin->flyPos, spawn), 2.0f, 1e-4);
  EXPECT_FLOAT_EQ(coin->flyPos.z, 0.0f) << "turned in the x-y plane";
  coin->Collect();
  EXPECT_FALSE(coin->canCollect) << "not before it has burst out";
  Seconds(1.05);  // radius / 2 seconds out
  Vector3 out = go->transform().position();
  EXPECT_GT(Vector3::Distance(out, coin->flyPos), 0.0f) << "already on the way to the counter";
  // flyPos lies 2 from the origin and the target 5, so the flight covers between 3 and 7 units and
  // its time has to be computed from the actual point.
  Seconds(Vector3::Distance(coin->flyPos, target) / coin->speed + 0.05);
  EXPECT_TRUE(Parked(*go));
  EXPECT_EQ(go->transform().position(), target);
}

TEST_F(FxTest, TheCountingLabelJumpsFirstAndForSmallStepsAndCountsLargeOnes) {
  GameObject* go = GameObject::Create("Counter");
  auto* text = go->AddComponent<engine::Text>();
  auto* counter = go->AddComponent<AnimText>();
  counter->SetHeadStr("x");
  counter->SetTarget(100);
  EXPECT_EQ(text->text(), "x100") << "the first target jumps";
  counter->SetTarget(102);
  EXPECT_EQ(text->text(), "x102") << "2 away jumps";
  counter->SetTarget(112);
  EXPECT_EQ(text->text(), "x102");
  // Half of the 0.5 s count: 102 + 10 * 0.5 = 107.
  StepScene(0.25f, 1);
  EXPECT_EQ(counter->curValue, 107);
  StepScene(0.25f, 1);
  EXPECT_EQ(text->text(), "x112") << "10 away counts over 0.5 s";

  go->SetActive(false);
  go->SetActive(true);
  counter->SetTarget(500);
  EXPECT_EQ(text->text(), "x500") << "the first target after being shown again jumps";
  // The distance from 500 is 2147484148, more than a 32-bit int can hold, so the difference needs
  // a wider type.
  counter->SetTarget(INT32_MIN);
  StepScene(0.5f, 1);
  EXPECT_EQ(counter->curValue, INT32_MIN) << "far-apart values count without overflow";
}

TEST_F(FxTest, RotatorsTurnAtTheirSpeedAndAfterTheirHead) {
  GameObject* fan = GameObject::Create("Fan");
  fan->AddComponent<RotateProxy>()->speed = {0, 90, 0};
  // A step of zero length runs Start without turning anything, so the next two steps give exactly
  // 2 * 0.5 s * 90 = 90 degrees.
  StepScene(0.0f, 1);  // Start
  StepScene(0.5f, 2);
  EXPECT_NEAR(fan->transform().localEulerAngles().y, 90.0f, 1e-3);

  GameObject* cab = GameObject::Create("Cab");
  GameObject* trailer = GameObject::Create("Trailer");
  trailer->transform().SetEulerAngles({0, 170, 0});
  cab->transform().SetEulerAngles({0, 100, 0});  // a target of 10: far side of ±180 from 170
  auto* follow = trailer->AddComponent<MoveRotateProxy>();
  follow->head = &cab->transform();
  StepScene(0.0f, 1);  // Start
  EXPECT_FLOAT_EQ(follow->angleSpeed, 3.0f);
  cab->transform().SetEulerAngles({0, 280, 0});  // head - 90 = 190 -> -170
  StepScene(0.1f, 1);
  // 170 + (190 - 170) * 3 * 0.1 = 176: the short way, through 180.
  EXPECT_NEAR(follow->curAngleY, 176.0f, 1e-3);
  StepScene(0.1f, 1);
  EXPECT_NEAR(follow->curAngleY, -179.8f, 1e-3) << "176 + 14 * 0.3, wrapped into [-180, 180]";
  // The target is still -170, now 9.8 ahead of -179.8, so the angle moves on to -176.86 without
  // another wrap.
  StepScene(0.1f, 1);
  EXPECT_NEAR(follow->curAngleY, -179.8f + 9.8f * 0.3f, 1e-3);
  // Euler angles may read back as 183.14 where curAngleY holds -176.86; wrapping makes the two
  // comparable.
  EXPECT_NEAR(MoveRotateProxy::Wrap180(trailer->transform().eulerAngles().y), follow->curAngleY, 1e-3);
}

TEST_F(FxTest, KeyATakesAnAmountObject) {
  GameObject::Create("KeyTest")->AddComponent<TS>();
  Frames(1);
  int before = InUse("coinCount");
  engine::Input::BeginFrame();
  engine::Input::SetKey(engine::KeyCode::A, true);
  Frames(1);
  // The release gets a frame of its own, and the count must still be one higher: one press takes
  // one object.
  engine::Input::BeginFrame();
  engine::Input::SetKey(engine::KeyCode::A, false);
  Frames(1);
  engine::Input::BeginFrame();
  EXPECT_EQ(InUse("coinCount"), before + 1);
}

}  // namespace
}  // namespace bw::test
