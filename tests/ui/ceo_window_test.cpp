// The CEO window over the running game: opened from the main screen's CEO
// button, its entries as a new player sees them, hiring and levelling up
// through its buttons, the refusals, and the skill lines' numbers.
#include "ui/ceo_window.h"

#include <gtest/gtest.h>

#include "app/commands.h"
#include "economy/ceo_info.h"
#include "economy/ceo_mgr.h"
#include "economy/currency_mgr.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/template/object_template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "refdata/ref_ceo.h"
#include "refdata/ref_ceo_skill.h"
#include "scene/scene_game.h"
#include "support/log_oracle.h"
#include "ui/toast_window.h"

namespace bw::test {
namespace {

constexpr const char* kCEOButton = "tap Win_MainWindow/Root/Top/LeftPanel/CEO/CEO/BtnTip";
constexpr const char* kHire = "tap Win_CEOWindow/Root/BG/hire/btnHire";
constexpr const char* kClose = "tap Win_CEOWindow/Root/BG/btnClose";

// Entries count from 1 in the scene path but from 0 in Entry() and Row(), so LevelUp(1) presses
// the button of Entry(0).
std::string LevelUp(int entry) {
  return "tap Win_CEOWindow/Root/BG/CEOBG/CEOS/CEO" + std::to_string(entry) + "/BG/btnCollect";
}

// A component whose own object is active still counts as hidden when a parent is inactive, and so
// does a null pointer.
bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }

// Opens the window the way a player does, by the main screen's button, so each test starts with it
// already open. The tutorial is skipped first, and a few frames run after each step before the
// result is used.
class CEOWindowTest : public SceneGame {
 protected:
  void SetUp() override {
    SceneGame::SetUp();
    // Runs once the scene is up but before the window is first opened, so a derived fixture can
    // still change what the window will load.
    BeforeOpening();
    app::RegisterUiCommands(console());
    app::RegisterCEOCommands(console());
    ASSERT_EQ(Run("guide skip").rfind("ok", 0), 0u);
    Frames(2);
    ASSERT_EQ(Run(kCEOButton), "ok\n");
    Frames(2);
    window = CEOWindow::Instance();
    ASSERT_NE(window, nullptr);
  }

  virtual void BeforeOpening() {}
  // Uses at(), so an index past the last entry throws instead of reading beyond the list.
  const CEOView& Entry(size_t i) const { return *window->viewList.at(i); }
  static std::string TextOf(const engine::Text* t) { return t ? t->text() : "<none>"; }
  static const RefCEO& Row(size_t i) { return *CEOMgr::Instance().InfoList().at(i)->refCEO; }
  static std::vector<std::string> Toasts() { return {ToastLog::Texts().begin(), ToastLog::Texts().end()}; }

  CEOWindow* window = nullptr;
};

TEST_F(CEOWindowTest, TheMainScreensCEOButtonOpensItAndItsCrossClosesIt) {
  EXPECT_TRUE(WindowMgr::Instance().IsOpen("CEOWindow"));
  EXPECT_EQ(Run(kClose), "ok\n");
  Frames(2);
  EXPECT_FALSE(WindowMgr::Instance().IsOpen("CEOWindow"));
}

TEST_F(CEOWindowTest, ANewPlayerSeesEveryCEOLockedAtLevelZeroAndAFreeHire) {
  const size_t n = CEOMgr::Instance().InfoList().size();
  ASSERT_GT(n, 1u);
  ASSERT_EQ(window->viewList.size(), n);
  for (size_t i = 0; i < n; ++i) {
    const CEOView& e = Entry(i);
    SCOPED_TRACE(Row(i).Name);
    EXPECT_TRUE(Shown(e.txtLv));
    EXPECT_EQ(TextOf(e.txtLv), "Lv 0");
    EXPECT_EQ(TextOf(e.txtTitle), Row(i).Name);
    EXPECT_TRUE(Shown(e.imgLock));
    EXPECT_FALSE(Shown(e.btnUpgrade));
    // A level 0 skill line shows a bare 0 with no sign. The plus appears only once a level gives a
    // positive value, as the next test checks after a hire.
    EXPECT_EQ(TextOf(e.txtDesc).find('+'), std::string::npos) << TextOf(e.txtDesc);
    EXPECT_NE(TextOf(e.txtDesc).find('0'), std::string::npos) << TextOf(e.txtDesc);
  }
  EXPECT_FALSE(window->viewPrefab->activeSelf()) << "the template entry stays hidden";
  EXPECT_TRUE(Shown(window->btnHire));
  EXPECT_EQ(TextOf(window->txtHireCost), "Free");
}

// The hire is free here, so no diamonds are added first. It must change the first entry alone, and
// the console's state has to agree with the texts on screen.
TEST_F(CEOWindowTest, TheFirstHireTakesTheFirstRowAndTheNextCosts20) {
  EXPECT_EQ(Run(kHire), "ok\n");
  const CEOView& first = Entry(0);
  EXPECT_EQ(TextOf(first.txtLv), "Lv 1");
  EXPECT_FALSE(Shown(first.imgLock));
  EXPECT_TRUE(Shown(first.btnUpgrade));
  EXPECT_EQ(TextOf(first.txtCost), std::to_string(Row(0).Cost));
  EXPECT_NE(TextOf(first.txtDesc).find('+'), std::string::npos) << TextOf(first.txtDesc);
  for (size_t i = 1; i < window->viewList.size(); ++i) EXPECT_EQ(TextOf(Entry(i).txtLv), "Lv 0");
  EXPECT_EQ(TextOf(window->txtHireCost), "20");
  nlohmann::json ceos = State()["ceos"];
  EXPECT_EQ(ceos["hireCost"], 20);
  EXPECT_EQ(ceos["list"][0]["level"], 1);
  EXPECT_EQ(ceos["list"][0]["cost"], Row(0).Cost);
  EXPECT_EQ(ceos["list"][1]["level"], 0);
}

// The price text names what the next press will cost, so each press is charged the price shown
// before it. With a base cost c, the four presses take c, c + 2, c + 4 and c + 6, which is 4c + 12
// in all.
TEST_F(CEOWindowTest, TheLevelUpButtonPaysThePriceUntilTheTopLevelThenHides) {
  ASSERT_EQ(Run(kHire), "ok\n");
  Run("adddiamond 1000");
  const int cost = Row(0).Cost;
  struct Step {
    int level;  // after the presses so far
    bool button;
    int price;  // the price text
  };
  // At level 5 the button is hidden, yet the price text still moves on to cost + 8, so text and
  // button are checked separately.
  const Step steps[] = {{2, true, cost + 2}, {3, true, cost + 4}, {4, true, cost + 6}, {5, false, cost + 8}};
  double diamonds = CurrencyMgr::Instance().Diamond();
  int paid = cost;
  for (const Step& s : steps) {
    EXPECT_EQ(Run(LevelUp(1)), "ok\n");
    // Takes off the price of the press just made before raising it by 2 for the next one; swapping
    // these two lines would expect every press to cost 2 too much.
    diamonds -= paid;
    paid += 2;
    SCOPED_TRACE(s.level);
    EXPECT_EQ(TextOf(Entry(0).txtLv), "Lv " + std::to_string(s.level));
    EXPECT_EQ(Shown(Entry(0).btnUpgrade), s.button);
    EXPECT_EQ(TextOf(Entry(0).txtCost), std::to_string(s.price));
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), diamonds);
  }
  // A hidden button can't be tapped, so the console answers with an error and no fifth payment is
  // tried.
  EXPECT_EQ(Run(LevelUp(1)), "error: Win_CEOWindow/Root/BG/CEOBG/CEOS/CEO1/BG/btnCollect is not active\n");
}

// The free hire is used up first, which leaves a price of 20 against a balance of 0. The taps
// still answer "ok" because the buttons were pressed; the refusal shows in the toasts, one for
// each press, and in the unchanged level, hire count and price.
TEST_F(CEOWindowTest, WithoutDiamondsHireAndLevelUpToastAndChangeNothing) {
  ASSERT_EQ(Run(kHire), "ok\n");
  ASSERT_EQ(CurrencyMgr::Instance().Diamond(), 0.0);
  EXPECT_EQ(Run(kHire), "ok\n");
  EXPECT_EQ(Run(LevelUp(1)), "ok\n");
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"Not much diamonds", "Not much diamonds"}));
  EXPECT_EQ(CEOMgr::Instance().HireCount(), 1);
  EXPECT_EQ(TextOf(Entry(0).txtLv), "Lv 1");
  EXPECT_EQ(TextOf(window->txtHireCost), "20");
}

TEST_F(CEOWindowTest, TheHireButtonHidesOnceEveryCEOIsHiredAndEntriesAreKeptForTheNextOpening) {
  Run("adddiamond 100000");
  const size_t n = CEOMgr::Instance().InfoList().size();
  // Each hire must bring in a CEO not hired before: after n hires all n entries stand at level 1,
  // none at 2.
  for (size_t i = 0; i < n; ++i) ASSERT_EQ(Run(kHire), "ok\n");
  EXPECT_FALSE(Shown(window->btnHire));
  EXPECT_EQ(State()["ceos"]["canHire"], false);
  for (size_t i = 0; i < n; ++i) EXPECT_EQ(TextOf(Entry(i).txtLv), "Lv 1");

  // The address is compared after reopening. Equal addresses and an unchanged count mean the
  // window reused its entries instead of adding a second set.
  const CEOView* kept = &Entry(0);
  ASSERT_EQ(Run(kClose), "ok\n");
  Frames(2);
  ASSERT_EQ(Run(kCEOButton), "ok\n");
  EXPECT_EQ(window->viewList.size(), n);
  EXPECT_EQ(&Entry(0), kept);
}

// The number shown is Add times the level, and for the percentage skills that times 100: 0.05 at
// level 3 is 0.15, shown as +15. AwayTime skips the factor, so 0.5 at level 2 is +1.
TEST_F(CEOWindowTest, SkillLinesShowTheSignedValueOfEveryLevel) {
  struct Case {
    CEOSkillType type;
    float add;
    int level;
    const char* line;
  };
  const Case cases[] = {
      {CEOSkillType::AwayTime, 0.5f, 2, "Value +1\n"},      // minutes, not a percentage
      {CEOSkillType::Profits, 0.05f, 3, "Value +15\n"},     // single precision prints no tail
      {CEOSkillType::Profits, 0.3f, 1, "Value +30\n"},      //
      {CEOSkillType::FloorTime, -0.05f, 2, "Value -10\n"},  // a reduction keeps its minus, no "+"
      {CEOSkillType::AwayProfit, 0.2f, 0, "Value 0\n"},     // not hired
  };
  CEOInfo info(&Row(0));
  for (const Case& c : cases) {
    RefCEOSkill skill;
    skill.CEOSkillType = c.type;
    skill.Add = c.add;
    skill.Desc = "Value {0}";
    // The list only points at the row, which lives for one pass of the loop, so each pass must put
    // in its own row before SkillText reads it.
    info.skillList = {&skill};
    info.SetLv(c.level);
    EXPECT_EQ(CEOView::SkillText(info), c.line) << c.add << " at level " << c.level;
  }
  RefCEOSkill a, b;
  a.Desc = "A {0}";
  b.Desc = "B {0}";
  a.CEOSkillType = b.CEOSkillType = CEOSkillType::Profits;
  a.Add = b.Add = 0.1f;
  info.skillList = {&a, &b};
  info.SetLv(1);
  EXPECT_EQ(CEOView::SkillText(info), "A +10\nB +10\n") << "one line per skill, in the CEO's order";
}

// A build that lost the entry's template: the window says so and opens with an
// empty list, its hire button still working.
class CEOWindowWithoutEntryTest : public CEOWindowTest {
 protected:
  void BeforeOpening() override {
    // Answers null for the entry's template alone and passes other paths to the normal loading, so
    // the rest of the window is built as usual. It has to be in place before SetUp presses the CEO
    // button.
    engine::Resources::RegisterLoader<engine::ObjectTemplate>(
        [](std::string_view path) -> std::shared_ptr<const engine::ObjectTemplate> {
          if (path.find("CEOView") != std::string_view::npos) return nullptr;
          return engine::ObjectTemplate::LoadResource(path);
        });
    // Both messages are announced before the window opens: one for the failed load, one from the
    // window itself.
    ExpectError("template \"ui/Prefab/CEOView\" not found");
    ExpectError("CEOWindow: no CEO entry to copy (ui/Prefab/CEOView)");
  }
  void TearDown() override {
    // Replaces the filtering loader before the scene is taken down, so that it doesn't stay in
    // force for the tests that follow.
    engine::Resources::RegisterLoader<engine::ObjectTemplate>(nullptr);
    CEOWindowTest::TearDown();
  }
};

// SetUp has already shown that the window exists without its entries; this adds that hiring
// doesn't depend on having an entry to refresh.
TEST_F(CEOWindowWithoutEntryTest, LogsTheMissingEntryAndStillHires) {
  EXPECT_TRUE(window->viewList.empty());
  EXPECT_EQ(Run(kHire), "ok\n");
  EXPECT_EQ(CEOMgr::Instance().HireCount(), 1);
}

}  // namespace
}  // namespace bw::test
