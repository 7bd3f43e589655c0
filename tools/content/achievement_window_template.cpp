/*
 * Builds the JSON templates of a pop-up achievement window and of the list cell it shows. The
 * window holds a background, the scrolled list and a close button, with the hidden reward panel
 * added after them. The list names the cell by resource path and shares its size constants, so the
 * two agree without calling each other. A child is finished before its next sibling joins the
 * parent, so no reference from Add is used after a later append there.
 */
#include "achievement_window_template.h"

#include "window_chrome.h"

namespace content {

namespace {

// Shared by the cell's rect, the list's row size and the content width. The vertical offsets
// inside the cell are plain numbers fitted to a height of 184.
constexpr double kCellWidth = 640, kCellHeight = 184;
const Json kReward = Colour(1, 0.62, 0.2);

// A caption that shrinks to stay on one line rather than wrap.
void OneLine(Json& label) { label["components"][1]["horizontalOverflow"] = "Overflow"; }

// The scrolled list over the panel below the banner.
Json List() {
  Json list = Fill("achievementBg");
  list["components"][0]["anchoredPosition"] = Pair({0, -56});
  // For a rect stretched about its centre, 192 less height and a shift of 56 down leave 96 + 56 =
  // 152 above for the banner and 96 - 56 = 40 below.
  list["components"][0]["sizeDelta"] = Pair({-40, -192});
  Picture(list, "Atlas/Common/panel", Colour(0.86, 0.88, 0.94), true, true);
  Json& scroll = Add(list, Fill("Scroll"));
  AddComponent(scroll, {{"type", "RectMask"}});
  // The content value is the name of the child added below, so the two strings have to change
  // together.
  AddComponent(scroll, {{"type", "ScrollRect"},
                        {"content", "achievements"},
                        {"horizontal", false},
                        {"vertical", true},
                        {"movementType", "Elastic"}});
  AddComponent(scroll, {{"type", "RecyclingList"},
                        {"cellTemplate", "ui/Prefab/AchievementCell"},
                        {"cellSize", Pair({kCellWidth, kCellHeight})},
                        {"spacing", 8},
                        {"direction", "Vertical"}});
  // The list is 700 - 40 = 660 wide, so an inset of 10 and a cell of 640 leave 10 on the right as
  // well.
  Json& content = Add(scroll, At("achievements", {0, 1}, {10, -10}, {kCellWidth, 0}));
  Json& cell = Add(content, Nested("ui/Prefab/AchievementCell", "achievement"));
  SetActive(cell, false);
  return list;
}

// The reward of a collection over a dimmed window, closed by its OK button.
Json Complete() {
  Json panel = Fill("Complete");
  Picture(panel, "", Colour(0.05, 0.07, 0.12, 0.55), true, true);
  Json& box = Add(panel, At("imgBG", {0.5, 0.5}, {0, 20}, {580, 440}));
  Pivot(box, {0.5, 0.5});
  Picture(box, "Atlas/Common/panel_shadow", Colour(1, 0.98, 0.94), true, true);
  // Around the panel's centre the box reaches up to 20 + 220 = 240 and the banner spans 173 to
  // 263, so it straddles the box's top edge.
  Json& banner = Add(panel, At("imgBanner", {0.5, 0.5}, {0, 218}, {440, 90}));
  Pivot(banner, {0.5, 0.5});
  Picture(banner, "Atlas/Common/button", kReward, true);
  OneLine(Label(Add(banner, Fill("txtTitle", {20, 8})), "Achievement reached!", 40, true));
  Json& trophy = Add(panel, At("imgIcon", {0.5, 0.5}, {0, 88}, {140, 140}));
  Pivot(trophy, {0.5, 0.5});
  Picture(trophy, "Atlas/Icons/achievement");
  Json& tip = Add(panel, At("txtTip", {0.5, 0.5}, {0, -34}, {520, 80}));
  Pivot(tip, {0.5, 0.5});
  OneLine(Label(tip, "", 36, false, kInk));
  Json& ok = Add(panel, At("btnOK", {0.5, 0.5}, {0, -136}, {240, 96}));
  Pivot(ok, {0.5, 0.5});
  Picture(ok, "Atlas/Common/button", kGreen, true, true);
  Press(ok);
  Label(Add(ok, Fill("Text", {12, 10})), "OK", 44, true);
  SetActive(panel, false);
  return panel;
}

}  // namespace

Json AchievementCellTemplate() {
  Json cell = At("AchievementCell", {0, 1}, {0, 0}, {kCellWidth, kCellHeight});
  cell["layer"] = 5;
  Json& bg = Add(cell, Fill("BG"));
  Picture(bg, "Atlas/Common/panel", Colour(1, 0.98, 0.94), true);
  Json& icon = Add(bg, At("icon", {0, 0.5}, {14, 0}, {112, 112}));
  Pivot(icon, {0, 0.5});
  Picture(icon, "Atlas/Icons/achievement");
  // The profit on an orange pill across the top, wide enough for its longest translation.
  Json& top = Add(bg, At("Top", {0, 1}, {136, -14}, {kCellWidth - 136 - 16, 44}));
  Picture(top, "Atlas/Common/panel", kReward, true);
  Json& reward = Add(top, Fill("txtReward", {12, 4}));
  Label(reward, "", 24, false);
  OneLine(reward);
  Label(Add(bg, At("txtDesc", {0, 1}, {136, -62}, {300, 64})), "", 26, false, kInk, "MiddleLeft");
  // Measured from the cell's top, the goal text ends at 62 + 64 = 126, and the bar starts at 184 -
  // 18 - 40 = 126, so neither can grow without moving the other.
  Json& bar = Add(bg, At("fillBg", {0, 0}, {136, 18}, {300, 40}));
  Picture(bar, "Atlas/Common/panel", Colour(0.75, 0.78, 0.86), true);
  Json& fill = Add(bar, Fill("fill", {4, 4}));
  // Written out in full for its fill fields: fillAmount is the share of the width shown, and 0
  // leaves the bar empty until progress is set.
  AddComponent(fill, {{"type", "Image"},
                      {"sprite", "Atlas/Common/panel"},
                      {"color", kGreen},
                      {"imageType", "Filled"},
                      {"fillMethod", "Horizontal"},
                      {"fillOrigin", 0},
                      {"fillAmount", 0},
                      {"raycastTarget", false}});
  Label(Add(bar, Fill("Text", {8, 2})), "0/0", 24, false);
  // Below the pill, level with the goal and its bar.
  Json& button = Add(bg, At("btnGet", {1, 0}, {-16, 18}, {170, 96}));
  Picture(button, "Atlas/Common/button", kGreen, true, true);
  Press(button);
  OneLine(Label(Add(button, Fill("Text", {12, 10})), "Collect", 36, true));
  // The grey cover of a goal not reached yet, over the caption.
  Json& cover = Add(button, Fill("unActive"));
  Picture(cover, "Atlas/Common/button", Colour(0.62, 0.64, 0.7), true);
  OneLine(Label(Add(cover, Fill("Text", {12, 10})), "Collect", 36, true, Colour(0.9, 0.91, 0.94)));
  // Takes the button's place once collected. Measured from the right edge both have the same
  // centre: 53 + 48 = 101 for the tick and 16 + 85 = 101 for the button.
  Json& done = Add(bg, At("imgComplete", {1, 0}, {-53, 18}, {96, 96}));
  Picture(done, "Atlas/Icons/tick");
  SetActive(done, false);
  return cell;
}

Json AchievementWindowTemplate() {
  Json window = PopUpWindow("Win_AchievementWindow", "AchievementWindow");
  Json& root = Add(window, At("Root", {0.5, 0.5}, {0, 0}, {700, 1120}));
  Pivot(root, {0.5, 0.5});
  Json& bg = Add(root, Fill("BG"));
  Add(bg, PanelBackground("Achievements"));
  Add(bg, List());
  Add(bg, CloseButton());
  Add(root, Complete());
  return window;
}

}  // namespace content
