// The currency bar: the amounts as the shared amount texts write them, kept up
// by the currency messages while open; the close button other windows borrow;
// the add buttons that open the shop; the pieces that fly to a counter.
#include "ui/top_data_window.h"

#include <fstream>
#include <sstream>

#include "core/object_pool.h"
#include "core/send.h"
#include "economy/currency_mgr.h"
#include "economy/currency_type.h"
#include "engine/resources/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "refdata/d2_table_mgr.h"
#include "refdata/ref_units.h"
#include "scene/fx_coin_proxy.h"
#include "scene/shipping_components.h"
#include "support/log_oracle.h"
#include "ui/ui_root_two_d.h"
#include "window_fixture.h"

using namespace bw;
using bw::test::AWindow;
using engine::Vector3;

namespace {

// Opens the bar once for each test. The `bar` pointer stays usable after the window closes, since
// closing hides the object and does not destroy it; the reopening test reads a text in that state.
class TopDataWindowTest : public bw::test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    // Read straight from the assets directory, because the temporary resource root receives only
    // the UI files and the font.
    std::ifstream units(std::filesystem::path(BW_ASSETS_DIR) / "refdata/units.txt");
    std::stringstream text;
    text << units.rdbuf();
    // The unit table has to be loaded before any amount of a thousand or more is written, as the
    // suffixes such as K and M come from it.
    D2TableMgr::LoadByTable<RefUnits>(RefUnits::cacheMap,
                                      D2TableMgr::LoadTableByText("units", text.str(), 2, 3));
    WindowMgr::Instance().OpenWindow<TopDataWindow>();
    bar = TopDataWindow::Instance();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->hasOpen);
  }

  // The order is cash, diamonds, stars, and the expected lists in the tests follow it.
  static std::vector<std::string> Shown(const TopDataWindow& w) {
    return {w.txtCurrency->text(), w.txtDiamond->text(), w.txtStar->text()};
  }

  TopDataWindow* bar = nullptr;
};

TEST_F(TopDataWindowTest, TheCountersShowEachCurrencyAsItChanges) {
  ASSERT_NE(bar->txtCurrency, nullptr);
  ASSERT_NE(bar->txtDiamond, nullptr);
  ASSERT_NE(bar->txtStar, nullptr);
  EXPECT_EQ(Shown(*bar), (std::vector<std::string>{"0", "0", "0"}));
  // Holds a pointer to the setter, so one loop can drive all three currencies. The rows build on
  // each other: each changes one counter and expects the other two to keep what earlier rows set.
  struct Case {
    void (CurrencyMgr::*set)(double);
    double amount;
    std::vector<std::string> shown;
  };
  // Diamonds trim their trailing zeros ("2.5K"), cash and stars keep two decimals.
  const Case cases[] = {
      {&CurrencyMgr::SetGold, 1234567, {"1.23M", "0", "0"}},
      {&CurrencyMgr::SetDiamond, 2500, {"1.23M", "2.5K", "0"}},
      {&CurrencyMgr::SetStar, 2500, {"1.23M", "2.5K", "2.50K"}},
      {&CurrencyMgr::SetGold, 999, {"999", "2.5K", "2.50K"}},
      {&CurrencyMgr::SetDiamond, 123000, {"999", "123K", "2.50K"}},
      {&CurrencyMgr::SetStar, 7, {"999", "123K", "7"}},
  };
  for (const Case& c : cases) {
    (CurrencyMgr::Instance().*c.set)(c.amount);
    EXPECT_EQ(Shown(*bar), c.shown) << c.amount;
  }
}

TEST_F(TopDataWindowTest, AClosedBarCatchesUpWhenOpenedAgain) {
  WindowMgr::Instance().CloseWindow<TopDataWindow>();
  CurrencyMgr::Instance().SetGold(5000);
  EXPECT_EQ(bar->txtCurrency->text(), "0") << "no handlers while closed";
  WindowMgr::Instance().OpenWindow<TopDataWindow>();
  // An amount that comes out whole is written without decimals: 5000 gives "5K", whereas 2500
  // stars give "2.50K".
  EXPECT_EQ(bar->txtCurrency->text(), "5K");
}

TEST_F(TopDataWindowTest, TheBorrowedCloseButtonClosesTheNamedWindowAndHides) {
  ASSERT_NE(bar->btnClose, nullptr);
  EXPECT_FALSE(bar->btnClose->gameObject().activeInHierarchy()) << "hidden until a window borrows it";
  WriteWindow("AWindow", R"("windowType": "Modal")");
  WindowMgr::Instance().OpenWindow<AWindow>();
  // The message carries the name of the window to close. The bar remembers it and shows its own
  // button on that window's behalf.
  Send::SendMsg(SendType::ShowTopClose, {std::string("AWindow")});
  EXPECT_EQ(bar->closeWindowName, "AWindow");
  ASSERT_TRUE(bar->btnClose->gameObject().activeInHierarchy());

  // A click at the button's place on the screen, not a tap on the object, so it also proves that
  // the open modal window does not cover the button.
  ClickScreen(ScreenOf(bar->btnClose->gameObject()));
  EXPECT_FALSE(AWindow::Instance()->hasOpen);
  EXPECT_FALSE(bar->btnClose->gameObject().activeInHierarchy());
  EXPECT_TRUE(bar->hasOpen) << "the bar itself stays";
}

TEST_F(TopDataWindowTest, ACloseRequestWithoutANameIsLoggedAndShowsNothing) {
  // An int where a name belongs is reported twice, by the sender against the declared signature
  // and by the receiver when it reads the argument. The bar then leaves its button hidden and its
  // stored name empty.
  Send::SendMsg(SendType::ShowTopClose, {3});
  bw::test::ExpectError("Send: ShowTopClose carries (int), declared (string)");
  bw::test::ExpectError("TopDataWindow.ShowTopClose: payload argument 0 is int, expected string");
  EXPECT_FALSE(bar->btnClose->gameObject().activeInHierarchy());
  EXPECT_TRUE(bar->closeWindowName.empty());
}

TEST_F(TopDataWindowTest, TheAddButtonsOpenTheShopAndTheBarLetsTapsThrough) {
  for (engine::Button* add : {bar->btnAddMoney, bar->btnAddDiamond}) {
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(add->gameObject().activeInHierarchy()) << "the game ships a shop";
    EXPECT_TRUE(engine::EventSystem::Current().Tap(add->gameObject()));
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("ShopWindow"));
    WindowMgr::Instance().CloseWindow("ShopWindow");
    // Half a second lets the shop finish closing before the next button is tapped.
    RunFrames(30);
  }
  // Below the bar the screen belongs to the factory scene.
  const engine::RaycastResult hit = engine::EventSystem::Current().Raycast({375, 667});
  EXPECT_FALSE(hit.isValid()) << hit.gameObject->transform().Path();
}

// Adds what the flying pieces need: their components, their template in the resource root and a
// filled object pool. The components are registered and the template written before the base
// SetUp, the pool is initialised after it.
class TopDataFlyTest : public TopDataWindowTest {
 protected:
  void SetUp() override {
    RegisterShippingComponents();
    root.Write("Prefab/Particle/FxFly.json", ReadAsset("Prefab/Particle/FxFly.json"));
    TopDataWindowTest::SetUp();
    ObjectPool::Instance().Init();
  }
  static std::string ReadAsset(const std::string& file) {
    std::ifstream in(std::filesystem::path(BW_ASSETS_DIR) / file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The pieces in flight: taken from the pool and not parked again.
  static std::vector<FxCoinProxy*> Flying() {
    std::vector<FxCoinProxy*> out;
    // Parked pieces stay children of the tip canvas, so the canvas alone cannot tell which ones
    // are flying. The pool's list, keyed by the clone's name, settles it.
    auto parked = ObjectPool::Instance().poolDic.find("FxFly(Clone)");
    for (engine::Transform* child : UIRootTwoD::Instance()->tipCanvas->children()) {
      auto* coin = child->gameObject().GetComponent<FxCoinProxy>();
      // Before the first piece is parked the pool may have no list under this name, so the
      // iterator is compared with `end()` before it is followed.
      bool isParked = parked != ObjectPool::Instance().poolDic.end() &&
                      std::ranges::find(parked->second, &child->gameObject()) != parked->second.end();
      if (coin && !isParked) out.push_back(coin);
    }
    return out;
  }
};

TEST_F(TopDataFlyTest, PiecesFlyFromTheRewardToTheirCounter) {
  // Pairs each currency with the bar's member that its pieces fly to and the sprite they wear. The
  // target is a pointer to member, because it has to be looked up in the bar opened for this test.
  struct Case {
    CurrencyType kind;
    engine::Transform* TopDataWindow::*target;
    const char* sprite;
  };
  const Case cases[] = {
      {CurrencyType::Cash, &TopDataWindow::imgCoin, "coin_02"},
      {CurrencyType::Diamond, &TopDataWindow::imgDiamond, "diamond_11"},
      {CurrencyType::Star, &TopDataWindow::imgStar, "coin_22"},
  };
  // A reward's button in the middle of the screen, in the canvas's world space.
  const Vector3 start = bar->transform().position();
  for (const Case& c : cases) {
    engine::Transform* target = bar->*c.target;
    ASSERT_NE(target, nullptr) << c.sprite;
    Send::SendMsg(SendType::ShowFlyCoin, {c.kind, start, 3});
    std::vector<FxCoinProxy*> pieces = Flying();
    ASSERT_EQ(pieces.size(), 3u) << c.sprite;
    for (FxCoinProxy* piece : pieces) {
      EXPECT_EQ(piece->imgCoin->sprite()->name, c.sprite);
      EXPECT_EQ(piece->targetPos, target->position()) << c.sprite;
    }
    // Four seconds are an upper bound for the flight. The canvas must be clear before the next
    // row, or its count of three would include leftovers.
    RunFrames(240);
    EXPECT_TRUE(Flying().empty()) << c.sprite << ": every piece arrived and went back to the pool";
  }
}

TEST_F(TopDataFlyTest, AnUnknownCurrencyFliesNothing) {
  // 7 matches none of the three currencies, so there is no counter to fly to and the request ends
  // in a logged error.
  Send::SendMsg(SendType::ShowFlyCoin, {static_cast<CurrencyType>(7), Vector3{}, 3});
  bw::test::ExpectError("TopDataWindow.ShowFlyCoin: no counter for currency 7");
  // With the piece count left out, sender and receiver both complain, and no default number of
  // pieces is assumed.
  Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, Vector3{}});
  bw::test::ExpectError(
      "Send: ShowFlyCoin carries (CurrencyType, Vector3), declared (CurrencyType, Vector3, int)");
  bw::test::ExpectError("TopDataWindow.ShowFlyCoin: payload argument 2 missing, the payload has 2");
  EXPECT_TRUE(Flying().empty());
}

}  // namespace
