// Every text of the research, reset, CEO, shop, spin and sign-in windows fits its box in each
// language the game has texts for: a translation longer than the English one
// must shrink or wrap, never run out of its box or lose lines.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/commands.h"
#include "economy/currency_mgr.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "refdata/language_mgr.h"
#include "scene/scene_game.h"
#include "ui/ceo_window.h"
#include "ui/research_window.h"
#include "ui/reset_window.h"
#include "ui/shop_window.h"
#include "ui/sign_window.h"
#include "ui/spin_window.h"

namespace bw::test {
namespace {

struct Language {
  const char* name;
  int32_t number;
};
void PrintTo(const Language& language, std::ostream* os) { *os << language.name; }

class WindowTextFitTest : public SceneGame, public ::testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    SceneGame::SetUp();
    app::RegisterUiCommands(console());
    app::RegisterPanelCommands(console());
    app::RegisterResearchCommands(console());
    app::RegisterCEOCommands(console());
    ASSERT_EQ(Run("guide skip").rfind("ok", 0), 0u);
    LanguageMgr::Instance().SetCurLang(GetParam().number);
    CurrencyMgr::Instance().SetGold(1e15);
    CurrencyMgr::Instance().SetDiamond(1000);
    OpenFirstFloor();
  }

  // The texts shown in the window that do not fit their box, with what they say.
  static std::vector<std::string> Overflowing(const engine::Component* window) {
    if (!window) return {"the window is not open"};
    engine::Canvas::ForceUpdateCanvases();
    std::vector<std::string> out;
    std::vector<engine::Text*> texts;
    window->gameObject().GetComponentsInChildren(texts);
    int shown = 0;
    for (engine::Text* text : texts) {
      if (!text->gameObject().activeInHierarchy() || text->text().empty()) continue;
      ++shown;
      if (!text->layout().fits()) out.push_back(text->transform().Path() + ": \"" + text->text() + "\"");
    }
    if (shown == 0) out.push_back("no text shown");
    return out;
  }
  template <typename Window>
  void ExpectAllFit() {
    Frames(30);
    for (const std::string& overflow : Overflowing(Window::Instance()))
      ADD_FAILURE() << GetParam().name << " " << overflow;
  }
};

TEST_P(WindowTextFitTest, EveryWindowTextFitsItsBox) {
  // Each research tab scrolled from its top to its bottom, so every row shows once.
  auto everyRow = [this](UpgradePanelProxy& tab) {
    for (float at = 1.0f; at >= -0.01f; at -= 0.1f) {
      tab.SR->SetVerticalNormalizedPosition(at);
      ExpectAllFit<ResearchWindow>();
    }
  };
  ASSERT_EQ(Run("tap Win_MainWindow/Root/BG/btnUpgrade"), "ok\n");
  Frames(2);
  everyRow(*ResearchWindow::Instance()->common);
  ASSERT_EQ(Run("tap Win_ResearchWindow/Root/BG/btnEpic"), "ok\n");
  everyRow(*ResearchWindow::Instance()->epic);
  ASSERT_EQ(Run("tap Win_ResearchWindow/Root/BG/btnClose"), "ok\n");

  // The CEO list with the first two hired: skill lines with values and signs.
  ASSERT_EQ(Run("hire").rfind("ok", 0), 0u);
  ASSERT_EQ(Run("hire").rfind("ok", 0), 0u);
  ASSERT_EQ(Run("tap Win_MainWindow/Root/Top/LeftPanel/CEO/CEO/BtnTip"), "ok\n");
  ExpectAllFit<CEOWindow>();
  ASSERT_EQ(Run("tap Win_CEOWindow/Root/BG/btnClose"), "ok\n");

  ASSERT_EQ(Run("tap Win_MainWindow/Root/BG/btnShop"), "ok\n");
  ExpectAllFit<ShopWindow>();
  ASSERT_EQ(Run("tap Win_TopDataWindow/Root/up/btnClose"), "ok\n");

  ASSERT_EQ(Run("tap Win_MainWindow/Root/Top/btnSpin/tip/BtnTip"), "ok\n");
  ExpectAllFit<SpinWindow>();
  ASSERT_EQ(Run("tap Win_SpinWindow/Root/BG/btnClose"), "ok\n");

  // A first run: day 1 claimable, the rest locked.
  ASSERT_EQ(Run("tap Win_MainWindow/Root/Top/LeftPanel/Sign/BtnTip"), "ok\n");
  ExpectAllFit<SignWindow>();
  ASSERT_EQ(Run("tap Win_SignWindow/btnClose"), "ok\n");

  // Floor 1 at level 25: its panel's reset button opens the reset window.
  for (int i = 0; i < 24; ++i) ASSERT_EQ(Run("upgrade 1").rfind("ok", 0), 0u);
  Frames(30);
  nlohmann::json panels = State()["panels"];
  ASSERT_EQ(panels["hints"].size(), 1u);
  ASSERT_EQ(Run("tap " + panels["hints"][0]["path"].get<std::string>()), "ok\n");
  Frames(30);
  ASSERT_EQ(Run("tap " + State()["panels"]["panel"]["buttons"]["reset"].get<std::string>()), "ok\n");
  ExpectAllFit<ResetWindow>();
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowTextFitTest,
                         ::testing::Values(Language{"EN", LanguageMgr::kEnglish}, Language{"DE", 15},
                                           Language{"ES", 34}, Language{"FR", 14}, Language{"PT", 28}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw::test
