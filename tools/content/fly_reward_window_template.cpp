#include "fly_reward_window_template.h"

#include <string_view>

#include "window_chrome.h"

namespace content {

namespace {

const Json kGold = Colour(1, 0.84, 0.3);

// The cream panel and its banner; the title lies over the banner as the panel's own child.
Json Panel() {
  Json bg = Fill("imgBG");
  Picture(bg, "Atlas/Common/panel_shadow", Colour(1, 0.98, 0.94), true);
  Picture(Add(bg, At("imgBanner", {0.5, 1}, {0, -18}, {440, 96})), "Atlas/Common/button",
          Colour(1, 0.62, 0.2), true);
  return bg;
}

// The offer's icon on a light disc. The cash amount's dark pill hangs below
// it where the boosts' description stands, so the cash offer has no empty
// band above its button.
Json Offer() {
  Json holder = At("BG", {0.5, 1}, {0, -136}, {300, 300});
  Pivot(holder, {0.5, 1});
  Picture(holder, "Atlas/Common/circle", Colour(0.86, 0.93, 1));
  Json& icon = Add(holder, At("imgIcon", {0.5, 0.5}, {0, 14}, {200, 200}));
  Pivot(icon, {0.5, 0.5});
  Picture(icon, "Atlas/UI/coin_34");
  Json& count = Add(holder, At("txtCount", {0.5, 0}, {0, -100}, {440, 96}));
  Pivot(count, {0.5, 0});
  Picture(count, "Atlas/Common/panel", kPill, true);
  Label(count, "0", 60, false, kGold);
  return holder;
}

// An offer's button: watch an ad to take it.
Json AdButton(std::string_view name, std::string_view caption) {
  Json button = At(name, {0.5, 0}, {0, 56}, {420, 124});
  Picture(button, "Atlas/Common/button", kGreen, true, true);
  Press(button);
  Picture(Add(button, At("imgIcon", {0, 0.5}, {22, 4}, {84, 84})), "Atlas/Icons/ad");
  Json& text = Add(button, Fill("Text"));
  text["components"][0]["anchoredPosition"] = Pair({48, 4});
  text["components"][0]["sizeDelta"] = Pair({-136, -28});
  Label(text, caption, 44, true);
  return button;
}

}  // namespace

Json FlyRewardWindowTemplate() {
  Json window = PopUpWindow("Win_FlyRewardWindow", "FlyRewardWindow");
  Json& root = Add(window, At("Root", {0.5, 0.5}, {0, 0}, {620, 760}));
  Pivot(root, {0.5, 0.5});
  Json& bg = Add(root, Fill("BG"));
  Add(bg, Panel());
  Json& title = Add(bg, At("title", {0.5, 1}, {0, -26}, {400, 80}));
  Label(title, "Free Cash", 48, true);
  Add(bg, Offer());
  Json& desc = Add(bg, At("Text (1)", {0.5, 0}, {0, 200}, {540, 130}));
  Label(desc, "SPEED UP YOUR PRODUCTION FOR 5 MIN!", 36, true, kInk);
  Add(bg, AdButton("btnCollect", "Collect"));
  Add(bg, AdButton("btnBoost", "Claim"));
  Add(bg, AdButton("btnAutoCollect", "Claim"));
  Add(bg, CloseButton());
  return window;
}

}  // namespace content
