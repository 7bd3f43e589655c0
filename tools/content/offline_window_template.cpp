/*
 * Assembles the offline earnings window as one Json tree: each helper builds a finished piece, and
 * OfflineWindowTemplate hangs the pieces on the panel, background first. The description and
 * amount are placed from the top edge and the buttons from the bottom, so a change of Root's
 * height moves only the gap between the two groups.
 */
#include "offline_window_template.h"

#include "window_chrome.h"

namespace content {

namespace {

const Json kGold = Colour(1, 0.84, 0.3);
const Json kBlue = Colour(0.26, 0.55, 0.95);

// The amount on a dark pill, behind a coin.
Json Amount() {
  Json pill = At("missionsBg", {0.5, 1}, {0, -250}, {500, 124});
  Pivot(pill, {0.5, 1});
  Picture(pill, "Atlas/Common/panel", kPill, true);
  Picture(Add(pill, At("imgIcon", {0, 0.5}, {18, 0}, {92, 92})), "Atlas/Icons/coin");
  Json& count = Add(pill, Fill("txtCount"));
  count["components"][0]["anchoredPosition"] = Pair({48, 0});
  // The stretched text loses 140 of the pill's 500 and shifts right by 48, so it runs from x 118
  // to 478 and leaves the left end to the coin.
  count["components"][0]["sizeDelta"] = Pair({-140, -16});
  Label(count, "0", 60, false, kGold);
  return pill;
}

// A big button with its multiplier, centred at `x` above the collect button.
Json MulButton(std::string_view name, double x, std::string_view mul, const Json& face) {
  Json button = At(name, {0.5, 0}, {x, 270}, {262, 136});
  // The centred pivot makes x the button's middle: at -142 and 142 the 262-wide buttons leave 22
  // between them.
  Pivot(button, {0.5, 0.5});
  Picture(button, "Atlas/Common/button", face, true, true);
  Press(button);
  Label(Add(button, At("txtMul", {0, 0.5}, {14, 4}, {104, 100})), mul, 60, false);
  return button;
}

Json AdButton() {
  Json button = MulButton("btnAD", -142, "x2", kGreen);
  Picture(Add(button, At("imgIcon", {1, 0.5}, {-20, 4}, {110, 110})), "Atlas/Icons/ad");
  return button;
}

// Its price below the diamond, which the window writes into txtCount.
Json DiamondButton() {
  Json button = MulButton("btnDiamond", 142, "x3", kBlue);
  Json& gem = Add(button, At("imgDiamond", {1, 0.5}, {-38, 22}, {70, 70}));
  Pivot(gem, {1, 0.5});
  Picture(gem, "Atlas/Icons/diamond");
  Label(Add(button, At("txtCount", {1, 0.5}, {-16, -34}, {112, 52})), "50", 40, false);
  return button;
}

Json CollectButton() {
  // The plain collect button carries the name btnClose, and no CloseButton is added to this
  // window.
  Json button = At("btnClose", {0.5, 0}, {0, 54}, {400, 104});
  Picture(button, "Atlas/Common/button", Colour(1, 0.62, 0.2), true, true);
  Press(button);
  Label(Add(button, Fill("Text", {24, 10})), "Collect", 46, true);
  return button;
}

}  // namespace

Json OfflineWindowTemplate() {
  Json window = PopUpWindow("Win_OfflineWindow", "OfflineWindow");
  Json& root = Add(window, At("Root", {0.5, 0.5}, {0, 0}, {620, 780}));
  Pivot(root, {0.5, 0.5});
  Json& bg = Add(root, Fill("BG"));
  Add(bg, PanelBackground("Offline Earnings"));
  // Finish desc before the next Add to bg, which may move the children this reference points into.
  Json& desc = Add(bg, At("txtDesc", {0.5, 1}, {0, -132}, {540, 104}));
  Pivot(desc, {0.5, 1});
  Label(desc, "Welcome back! Your factories earned while you were away.", 34, true, kInk);
  Add(bg, Amount());
  Add(bg, AdButton());
  Add(bg, DiamondButton());
  Add(bg, CollectButton());
  return window;
}

}  // namespace content
