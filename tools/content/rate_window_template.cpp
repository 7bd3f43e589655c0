/*
 * Builds a rating prompt and three bare titled windows as JSON node trees, paired with their
 * resource paths. Each starts from the shared pop-up and gets a centred root of fixed size to hold
 * its panel. Only the bare windows set closeOnEmpty here.
 */
#include "rate_window_template.h"

#include <string_view>

#include "window_chrome.h"

namespace content {

namespace {

// x and the height 110 place the button's middle, because the pivot is moved there. At x = -132
// and 132, two faces 236 wide leave a gap of 28.
Json Answer(std::string_view name, double x, std::string_view text, const Json& face) {
  Json button = At(name, {0.5, 0}, {x, 110}, {236, 104});
  Pivot(button, {0.5, 0.5});
  Picture(button, "Atlas/Common/button", face, true, true);
  Press(button);
  Label(Add(button, Fill("Text", {18, 10})), text, 42, true);
  return button;
}

Json RateWindow() {
  Json window = PopUpWindow("Win_RateWindow", "RateWindow");
  Json& root = Add(window, At("Root", {0.5, 0.5}, {0, 0}, {600, 560}));
  Pivot(root, {0.5, 0.5});
  Json& bg = Add(root, Fill("BG"));
  Add(bg, PanelBackground("Rate us"));
  Json& desc = Add(bg, At("txtDesc", {0.5, 1}, {0, -132}, {520, 110}));
  Pivot(desc, {0.5, 1});
  Label(desc, "Do you enjoy Beltworks?", 34, true, kInk);
  for (int i = 0; i < 5; ++i) {
    // The offsets run -176, -88, 0, 88, 176, so stars 80 wide stand 8 apart. They share one name
    // and differ only by order.
    Json& star = Add(bg, At("imgStar", {0.5, 1}, {(i - 2) * 88.0, -300}, {80, 80}));
    Pivot(star, {0.5, 0.5});
    Picture(star, "Atlas/Icons/star");
  }
  Add(bg, Answer("btnNo", -132, "No", Colour(0.62, 0.65, 0.72)));
  Add(bg, Answer("btnYes", 132, "Yes", kGreen));
  return window;
}

// A titled panel only; a tap beside it closes the window.
Json PlainWindow(std::string_view windowClass, std::string_view title) {
  Json window = PopUpWindow("Win_" + std::string(windowClass), windowClass);
  // Reached by index, so the component with this switch must stay second in PopUpWindow's result.
  window["components"][1]["closeOnEmpty"] = true;
  Json& root = Add(window, At("Root", {0.5, 0.5}, {0, 0}, {560, 360}));
  Pivot(root, {0.5, 0.5});
  Add(Add(root, Fill("BG")), PanelBackground(title));
  return window;
}

}  // namespace

std::vector<std::pair<std::string, Json>> RateAndPlainWindowTemplates() {
  return {{"ui/Win_RateWindow", RateWindow()},
          {"ui/Win_PauseWindow", PlainWindow("PauseWindow", "Paused")},
          {"ui/Win_BattleWindow", PlainWindow("BattleWindow", "Battle")},
          {"ui/Win_GameOverWindow", PlainWindow("GameOverWindow", "Game Over")}};
}

}  // namespace content
