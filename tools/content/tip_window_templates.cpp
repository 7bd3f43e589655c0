/*
 * Builds the tip windows and the tip button as Json node trees, each returned with its template
 * path. Small helpers make a placed and dressed node, and the window functions hang these into the
 * tree with Add, whose returned reference is then used to fill in the child. Vertical offsets are
 * mostly measured down from the panel's top as negative numbers, while buttons are measured up
 * from its bottom.
 */
#include "tip_window_templates.h"

#include <string_view>

#include "window_chrome.h"

namespace content {

namespace {

const Json kGold = Colour(1, 0.84, 0.3);
const Json kOrange = Colour(1, 0.62, 0.2);

// A title shrinks to one line rather than breaking a long word ("ÜBERRASCHUNGSGESCHENK").
Json& OneLine(Json& label) {
  // Call this after Label, which creates the Text component. The search goes by type because a
  // translated label has a LangProxy as well.
  for (Json& component : label["components"])
    if (component["type"] == "Text") component["horizontalOverflow"] = "Overflow";
  return label;
}

Json CreamPanel() {
  Json bg = Fill("imgBG");
  content::Picture(bg, "Atlas/Common/panel_shadow", Colour(1, 0.98, 0.94), true);
  return bg;
}

Json Banner(std::string_view name) {
  Json banner = At(name, {0.5, 1}, {0, -18}, {480, 96});
  Pivot(banner, {0.5, 1});
  content::Picture(banner, "Atlas/Common/button", kOrange, true);
  return banner;
}

// The panel and its banner, the title a node of its own over the banner ("title").
void Panel(Json& bg, std::string_view title) {
  Add(bg, CreamPanel());
  Add(bg, Banner("imgBanner"));
  Json& text = Add(bg, At("title", {0.5, 1}, {0, -26}, {440, 80}));
  Pivot(text, {0.5, 1});
  OneLine(Label(text, title, 48, true));
}

// `y` runs from the parent's top edge to the text's top edge, negative downward. The gift's
// description at -318 with height 96 ends at -414, 10 above the amount pill at -424.
Json Text(std::string_view name, double y, V2 size, std::string_view text, int fontSize, bool translated,
          const Json& colour = kInk) {
  Json node = At(name, {0.5, 1}, {0, y}, size);
  Pivot(node, {0.5, 1});
  Label(node, text, fontSize, translated, colour);
  return node;
}

// Makes a new square node, whereas content::Picture adds an image to an existing one. This name
// hides the other inside the unnamed namespace, so calls to that one are qualified.
Json Picture(std::string_view name, double y, double size, std::string_view sprite) {
  Json node = At(name, {0.5, 1}, {0, y}, {size, size});
  Pivot(node, {0.5, 1});
  content::Picture(node, sprite);
  return node;
}

// `at` places the button's centre relative to the middle of the parent's bottom edge. The gift's
// btnOK at 80 with height 92 covers 34 to 126, and btnAD at 222 with height 136 covers 154 to 290,
// leaving 28 between them.
Json Button(std::string_view name, V2 at, V2 size, const Json& face) {
  Json button = At(name, {0.5, 0}, at, size);
  Pivot(button, {0.5, 0.5});
  content::Picture(button, "Atlas/Common/button", face, true, true);
  Press(button);
  return button;
}

// The amount on a dark pill with a coin on its left ("Iamge", so named).
Json Amount(std::string_view name, std::string_view coinNode, double y) {
  Json pill = At(name, {0.5, 1}, {0, y}, {420, 96});
  Pivot(pill, {0.5, 1});
  content::Picture(pill, "Atlas/Common/panel", kPill, true);
  Label(pill, "0", 54, false, kGold);
  Json& coin = Add(pill, At(coinNode, {0, 0.5}, {14, 0}, {76, 76}));
  Pivot(coin, {0, 0.5});
  content::Picture(coin, "Atlas/Icons/coin");
  return pill;
}

// The window's centred "Root" of `size` with its panel on "Root/BG", which it returns.
Json& PanelRoot(Json& window, V2 size, std::string_view title) {
  // The returned reference points into `window`, so what the caller adds to it lands in that tree;
  // `window` must outlive it.
  Json& root = Add(window, At("Root", {0.5, 0.5}, {0, 0}, size));
  Pivot(root, {0.5, 0.5});
  Json& bg = Add(root, Fill("BG"));
  Panel(bg, title);
  return bg;
}

// A soft golden light behind a reward.
Json Glow(std::string_view name, double y, double size) {
  Json glow = Picture(name, y, size, "Atlas/Common/circle");
  // Index 1 is the Image, since At puts the RectTransform at 0 and Picture adds the Image next.
  glow["components"][1]["color"] = Colour(1, 0.9, 0.55, 0.7);
  return glow;
}

Json TipGiftWindow() {
  Json window = PopUpWindow("Win_TipGiftWindow", "TipGiftWindow");
  Json& bg = PanelRoot(window, {620, 840}, "RANDOM GIFT");
  // The glow comes before the icon so that it lies behind it. Both are centred 222 below the top:
  // 112 + 220 / 2 and 132 + 180 / 2.
  Add(bg, Glow("imgRewardIcon", -112, 220));
  Add(bg, Picture("icon", -132, 180, "Atlas/UI/chest_16"));
  Add(bg, Text("txtDesc", -318, {540, 96}, "A happy customer sent you a gift!", 34, true));
  Add(bg, Amount("txtCount", "Iamge", -424));
  // The button's subtree is finished before bg gets its next child; keep that order, as a
  // reference into a growing array may go stale.
  Json& ad = Add(bg, Button("btnAD", {0, 222}, {420, 136}, kGreen));
  Json& layout = Add(ad, At("layout", {0.5, 1}, {0, -10}, {300, 70}));
  Pivot(layout, {0.5, 1});
  Json& adIcon = Add(layout, At("icon", {0, 0.5}, {0, 0}, {76, 64}));
  Pivot(adIcon, {0, 0.5});
  content::Picture(adIcon, "Atlas/Icons/ad");
  Json& mul = Add(layout, At("txtMul", {1, 0.5}, {0, 0}, {200, 70}));
  Pivot(mul, {1, 0.5});
  Label(mul, "x10", 54, false);
  Json& adCount = Add(ad, At("txtCount", {0.5, 0}, {0, 10}, {380, 50}));
  Pivot(adCount, {0.5, 0});
  Label(adCount, "0", 40, false, kGold);
  Json& ok = Add(bg, Button("btnOK", {0, 80}, {300, 92}, kOrange));
  Label(Add(ok, Fill("Text", {20, 8})), "Collect", 42, true);
  Add(bg, CloseButton());
  return window;
}

// A tap beside the panel closes it unsold.
Json GoldItemWindow() {
  Json window = PopUpWindow("Win_GoldItemWindow", "GoldItemWindow");
  // Relies on the order in which PopUpWindow lists its components.
  window["components"][1]["closeOnEmpty"] = true;
  Json& root = Add(window, At("Root", {0.5, 0.5}, {0, 0}, {620, 760}));
  Pivot(root, {0.5, 0.5});
  // Root carries the panel itself, with no BG node, and takes raycasts, so a tap on the panel does
  // not count as one beside it.
  content::Picture(root, "Atlas/Common/panel_shadow", Colour(1, 0.98, 0.94), true, true);
  // Here the banner carries its title inside, at "title/txtTitle".
  OneLine(Label(Add(Add(root, Banner("title")), Fill("txtTitle", {20, 8})), "Treasure Chest", 48, true));
  Add(root, Glow("imgGlow", -112, 240));
  Add(root, Picture("iconGold", -128, 200, "Atlas/UI/Upgrade_Treasure"));
  Add(root, Text("txtTip", -344, {540, 110},
                 "Great, we got a treasure chest. You can get a lot of money by selling it!", 34, true));
  Add(root, Amount("txtCount", "coin", -470));
  Json& sell = Add(root, Button("btnOK", {0, 92}, {360, 110}, kGreen));
  Label(Add(sell, Fill("Text", {20, 10})), "Sell", 46, true);
  return window;
}

Json TipGuideWindow() {
  Json window = PopUpWindow("Win_TipGuideWindow", "TipGuideWindow");
  Json& bg = PanelRoot(window, {620, 640}, "Hint");
  Add(bg, Picture("icon", -130, 150, "Atlas/UI/tip!03"));
  Add(bg, Text("txtDesc", -300, {540, 150}, "Finish missions to earn diamonds.", 34, true));
  Json& ok = Add(bg, Button("btnOK", {0, 92}, {300, 100}, kGreen));
  Label(Add(ok, Fill("Text", {20, 8})), "OK", 46, true);
  Add(bg, CloseButton());
  return window;
}

// Sized by the column's grid; the press is on "BtnTip", the icon on "BtnTip/Image".
Json TipBtn() {
  // The icon's inset of 14 on each side leaves it 84 of the 112 units.
  Json tip = At("tip", {0, 1}, {0, 0}, {112, 112});
  Json& press = Add(tip, Fill("BtnTip"));
  content::Picture(press, "Atlas/Common/button", kSide, true, true);
  Press(press);
  content::Picture(Add(press, Fill("Image", {14, 14})), "Atlas/UI/tip!03");
  return tip;
}

}  // namespace

std::vector<std::pair<std::string, Json>> TipWindowTemplates() {
  return {{"ui/Win_TipGiftWindow", TipGiftWindow()},
          {"ui/Win_GoldItemWindow", GoldItemWindow()},
          {"ui/Win_TipGuideWindow", TipGuideWindow()},
          {"ui/Prefab/TipBtn", TipBtn()}};
}

}  // namespace content
