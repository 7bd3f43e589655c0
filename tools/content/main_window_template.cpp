#include "main_window_template.h"

#include <string>

#include "ui_nodes.h"

namespace content {

namespace {

// A red count badge on a button's top-right corner, hidden until something waits.
Json Badge(bool withCount) {
  Json tip = At("tip", {1, 1}, {6, 6}, {44, 44});
  Picture(tip, "Atlas/Common/button", kBadge, true);
  SetActive(tip, false);
  if (withCount) Label(Add(tip, Fill("Text")), "0", 28, false);
  return tip;
}

// A round side button of a window still to come; hidden until the game ships that window.
Json SideButton(std::string_view name, double x, bool badge, bool badgeCount, std::string_view icon = {}) {
  Json button = At(name, {0.5, 0}, {x, 110}, {104, 104});
  Pivot(button, {0.5, 0.5});
  Picture(button, "Atlas/Common/button", kSide, true, true);
  Press(button);
  SetActive(button, false);
  if (!icon.empty()) Picture(Add(button, Fill("icon", {12, 12})), icon);
  if (badge) Add(button, Badge(badgeCount));
  return button;
}

// The coins that burst up out of the collect button's top edge: drawn by the
// UI camera in its world units (the screen is 10 tall), under the screen's
// canvases, so they start where the button ends.
Json CoinBurst() {
  Json node = At("FX_box_ui", {0.5, 1}, {0, 0}, {0, 0});
  node["layer"] = 5;
  AddComponent(node, {{"type", "ParticleSystem"},
                      {"duration", 1},
                      {"loop", false},
                      {"playOnAwake", false},
                      {"startLifetime", Json::array({Num(0.7), Num(1.0)})},
                      {"startSpeed", Json::array({Num(4.0), Num(6.0)})},
                      {"startSize", Json::array({Num(0.12), Num(0.2)})},
                      {"startColor", "#FFD54A"},
                      {"gravityModifier", Num(0.9)},
                      {"maxParticles", 28},
                      {"simulationSpace", "world"},
                      {"rateOverTime", 0},
                      {"bursts", Json::array({{{"time", 0}, {"count", 28}}})},
                      {"shape", "cone"},
                      {"angle", 35},
                      {"radius", Num(0.8)},
                      {"colorOverLifetime", Json::array({"#FFE36B", "#F29A1800"})},
                      {"sizeAtDeath", Num(0.6)},
                      {"useUnscaledTime", true}});
  return node;
}

Json Collect() {
  Json button = At("btnCollect", {0.5, 0}, {0, 104}, {300, 136});
  Pivot(button, {0.5, 0.5});
  Picture(button, "Atlas/Common/button", kGreen, true, true);
  Press(button);
  Picture(Add(button, At("imgPile", {0, 0.5}, {10, 12}, {104, 88})), "Atlas/Main/coin_pile");
  Json& amount = Add(button, Fill("txtGold"));
  amount["components"][0]["anchorMin"] = Pair({0.38, 0.38});
  amount["components"][0]["sizeDelta"] = Pair({-14, -8});
  // The pile is what the player comes back for: its amount is the largest text on the bar.
  Label(amount, "0", 58, false);
  Json& caption = Add(button, Fill("txtCollect"));
  caption["components"][0]["anchorMin"] = Pair({0.38, 0.1});
  caption["components"][0]["anchorMax"] = Pair({1, 0.44});
  caption["components"][0]["sizeDelta"] = Pair({-14, 0});
  Label(caption, "Collect", 26, true, Colour(0.9, 1, 0.85));
  Add(button, CoinBurst());
  return button;
}

Json WorldArrow(std::string_view name, bool next) {
  Json arrow = At(name, {next ? 1.0 : 0.0, 0}, {next ? -24.0 : 24.0, 200}, {112, 120});
  Picture(arrow, "Atlas/Main/arrow", kWhite, false, true);
  Press(arrow);
  if (!next) arrow["scale"] = Json::array({-1, 1, 1});
  SetActive(arrow, false);
  return arrow;
}

Json Bottom() {
  Json bg = At("BG", {0.5, 0}, {0, 0}, {750, 300});
  Add(bg, SideButton("btnShop", -305, false, false, "Atlas/Icons/shop"));
  Add(bg, SideButton("btnMisson", -190, true, true, "Atlas/Icons/mission"));
  Add(bg, Collect());
  Add(bg, SideButton("btnUpgrade", 190, true, false, "Atlas/Icons/research"));
  Add(bg, SideButton("btnAchievement", 305, true, true, "Atlas/Icons/achievement"));
  Add(bg, WorldArrow("btnPre", false));
  Add(bg, WorldArrow("btnNext", true));
  return bg;
}

// A top-panel button of a window still to come, its press on "tip/BtnTip".
Json TipButton(std::string_view name, V2 anchor, V2 position, bool withText, std::string_view icon = {}) {
  Json holder = At(name, anchor, position, {112, 112});
  Json& tip = Add(holder, Fill("tip"));
  Json& press = Add(tip, Fill("BtnTip"));
  Picture(press, "Atlas/Common/button", kSide, true, true);
  Press(press);
  SetActive(press, false);
  if (!icon.empty()) Picture(Add(press, Fill("icon", {12, 12})), icon);
  if (withText) Label(Add(Add(press, Fill("Image", {0, 30})), Fill("Text")), "x2", 34, false);
  return holder;
}

// It stands on the right just below the screen's middle: under the currency
// bar the newest floor's build panel comes up, and lower down it would cover
// the worker at his rest place when the camera is on the shipping corner.
// Held to the middle, it keeps its place in the scene on every screen height.
Json NewFloorHint() {
  Json button = At("btnNewFloor", {1, 0.5}, {-20, -95}, {136, 144});
  Picture(button, "Atlas/Main/new_floor", kWhite, false, true);
  Press(button);
  // It beats while it shows: the camera can fly to an affordable floor.
  AddComponent(button,
               {{"type", "Animator"}, {"controller", "ui/Anim/Pulse"}, {"updateMode", "UnscaledTime"}});
  SetActive(button, false);
  // Pulled in from the button's centre so the label stays on screen.
  Json caption = At("txtNewFloor", {0.5, 0}, {-26, -10}, {180, 48});
  Pivot(caption, {0.5, 0.5});
  Picture(caption, "Atlas/Common/panel", kPill, true);
  Label(Add(caption, Fill("Text", {10, 4})), "New Floor!", 28, true);
  Add(button, caption);
  return button;
}

// One bonus timer: its icon and the time left on a pill.
Json TimerBadge(std::string_view name, std::string_view icon) {
  Json badge = Fill(name);
  Json& pill = Add(badge, Fill("BtnCeo"));
  pill["components"][0]["sizeDelta"] = Pair({-30, -14});
  pill["components"][0]["anchoredPosition"] = Pair({15, 0});
  Picture(pill, "Atlas/Common/panel", kPill, true);
  Label(Add(pill, Fill("Text", {12, 2})), "00:00", 30, false, kWhite, "MiddleRight");
  Picture(Add(badge, At("Icon", {0, 0.5}, {0, 0}, {64, 64})), icon);
  Pivot(badge["children"][1], {0, 0.5});
  return badge;
}

constexpr V2 kLeftPanel{18, -124};
// The CEO's row: the CEO, the sign-in calendar and the spin wheel.
constexpr double kButtonRowY = -160, kButtonRowStep = 124;

Json LeftPanel() {
  Json left = At("LeftPanel", {0, 1}, kLeftPanel, {190, 520});
  Json& timers = Add(left, At("TimeProgress", {0, 1}, {0, 0}, {190, 0}));
  AddComponent(timers, {{"type", "GridLayoutGroup"},
                        {"cellSize", Pair({190, 64})},
                        {"spacing", Pair({0, 10})},
                        {"constraint", "FixedColumnCount"},
                        {"constraintCount", 1}});
  Add(timers, TimerBadge("AutoCollect", "Atlas/Icons/auto_collect"));
  Add(timers, TimerBadge("Boost", "Atlas/Icons/boost"));
  Json& ceo = Add(left, At("CEO", {0, 1}, {0, kButtonRowY}, {112, 112}));
  SetActive(ceo, false);
  Json& ceoButton = Add(Add(ceo, Fill("CEO")), Fill("BtnTip"));
  Picture(Press(ceoButton), "Atlas/Common/button", kSide, true, true);
  // The first CEO's face says what the button opens before any CEO is hired.
  Picture(Add(ceoButton, Fill("icon", {12, 12})), "Atlas/UI/ceo_01");
  // The sign-in calendar ends the CEO's row, shown only while a day can be claimed:
  // at the end, its absence leaves no gap.
  Json& sign = Add(left, At("Sign", {0, 1}, {2 * kButtonRowStep, kButtonRowY}, {112, 112}));
  SetActive(sign, false);
  Json& calendar = Add(sign, Fill("BtnTip"));
  Picture(Press(calendar), "Atlas/Common/button", kSide, true, true);
  Picture(Add(calendar, Fill("icon", {12, 12})), "Atlas/Icons/calendar");
  // The tip buttons (ui/Prefab/TipBtn) are made under it as tips come.
  Json& tips = Add(left, At("Tip", {0, 1}, {0, -290}, {112, 0}));
  AddComponent(tips, {{"type", "GridLayoutGroup"},
                      {"cellSize", Pair({112, 112})},
                      {"spacing", Pair({0, 14})},
                      {"constraint", "FixedColumnCount"},
                      {"constraintCount", 1}});
  SetActive(tips, false);
  return left;
}

Json Top() {
  Json top = Fill("Top");
  // The spin wheel stands beside the CEO: on the right, under the currency bar,
  // it covered the far floor's floating amounts.
  Add(top, TipButton("btnSpin", {0, 1}, {kLeftPanel.x + kButtonRowStep, kLeftPanel.y + kButtonRowY}, false,
                     "Atlas/Icons/spin"));
  Add(top, TipButton("btnMultiple", {1, 1}, {-24, -420}, true));
  Add(top, NewFloorHint());
  Add(top, LeftPanel());
  return top;
}

// The hand taps on the point of the node: its fingertip is the pivot.
Json Guide() {
  Json guide = At("Guide", {0.5, 0.5}, {0, 0}, {0, 0});
  AddComponent(guide,
               {{"type", "Animator"}, {"controller", "ui/Anim/GuideHand"}, {"updateMode", "UnscaledTime"}});
  Json& hand = Add(guide, At("Hand", {0.5, 0.5}, {0, 0}, {112, 140}));
  Pivot(hand, {38.0 / 112.0, 6.0 / 140.0});
  Picture(hand, "Atlas/Main/hand");
  SetActive(guide, false);
  return guide;
}

Json TipText() {
  Json tip = At("TipText", {0.5, 0.5}, {0, 330}, {620, 120});
  Pivot(tip, {0.5, 0.5});
  Picture(tip, "Atlas/Common/panel_shadow", kPill, true);
  Label(Add(tip, Fill("Text", {34, 18})), "Tap a product on the belt to work on it!", 34, true);
  SetActive(tip, false);
  return tip;
}

// The flying bonus: a winged bubble with the offer's icon in it, one model per
// offer under "Button/fly" ("Bonus_1" auto-collect, "Bonus_2" speed boost,
// "Bonus_3" cash). The proxy flies it in the UI camera's units; a press
// anywhere on it is the tap.
Json FlyReward() {
  Json node = At("FlyReward", {0.5, 0.5}, {0, 0}, {220, 160});
  Pivot(node, {0.5, 0.5});
  Json& button = Add(node, Fill("Button"));
  Picture(button, "Atlas/Main/fly_bonus", kWhite, false, true);
  AddComponent(button, {{"type", "FlyRewardClickProxy"}});
  Json& fly = Add(button, Fill("fly"));
  const char* icons[] = {"Atlas/Icons/auto_collect", "Atlas/Icons/boost", "Atlas/Main/coin_pile"};
  for (int i = 0; i < 3; ++i) {
    Json& model = Add(fly, At("Bonus_" + std::to_string(i + 1), {0.5, 0.5}, {0, -4}, {96, 96}));
    Pivot(model, {0.5, 0.5});
    Picture(model, icons[i]);
  }
  SetActive(node, false);
  return node;
}

}  // namespace

Json MainWindowTemplate() {
  Json window = Fill("Win_MainWindow");
  window["layer"] = 5;
  AddComponent(window, {{"type", "WindowInfo"}, {"windowType", "Normal"}});
  AddComponent(window, {{"type", "MainWindow"}});
  Json& root = Add(window, Fill("Root"));
  // First child, so every panel lies over it: taps on the panels never reach the scene.
  Json& catcher = Add(root, Fill("imgCtrl"));
  Picture(catcher, "", Colour(1, 1, 1, 0), true, true);
  AddComponent(catcher, {{"type", "EventTrigger"}});
  Add(root, Top());
  Add(root, Bottom());
  // Over the panels: its lowest hover point lies on the bottom bar, where it would hide.
  Add(root, FlyReward());
  Add(root, Guide());
  Json& scaleHand = Add(root, Fill("ScaleHand"));
  SetActive(scaleHand, false);
  Add(root, TipText());
  return window;
}

}  // namespace content
