/*
 * Builds the research window and, as a template of its own, the cell its two lists repeat. The
 * window stacks a titled panel, two tab buttons, two lists and a close button. Each list refers to
 * the cell by resource path, both in its recycling component and in a nested hidden entry, so the
 * two templates must be registered under matching names. The cell's size comes from one pair of
 * constants shared by the list and the cell.
 */
#include "research_window_template.h"

#include "window_chrome.h"

namespace content {

namespace {

// Used for the list's row step and for the cell itself. With the spacing of 8, rows repeat every
// 208 units.
constexpr double kCellWidth = 640, kCellHeight = 200;
const Json kStarTab = Colour(0.98, 0.72, 0.2);
const Json kDiamondTab = Colour(0.35, 0.62, 0.98);

// A tab button: its caption beside the currency it is paid in.
Json TabButton(std::string_view name, double x, std::string_view caption, std::string_view icon,
               const Json& colour) {
  // The tabs are 300 wide and centred at x = -158 and 158, which leaves 16 between them.
  Json button = At(name, {0.5, 1}, {x, -130}, {300, 96});
  Pivot(button, {0.5, 1});
  Picture(button, "Atlas/Common/button", colour, true, true);
  Press(button);
  AddComponent(button, {{"type", "CanvasGroup"}});
  Picture(Add(button, At("imgIcon", {0, 0.5}, {16, 4}, {60, 60})), icon);
  Json& text = Add(button, Fill("Text"));
  // Shifting by 34 and shrinking by 100 gives insets of 50 + 34 = 84 on the left and 50 - 34 = 16
  // on the right. The icon ends at 16 + 60 = 76, so the caption starts 8 after it.
  text["components"][0]["anchoredPosition"] = Pair({34, 4});
  text["components"][0]["sizeDelta"] = Pair({-100, -16});
  Label(text, caption, 40, true);
  return button;
}

// One tab's list: a scroll view over the panel below the tabs. Its cells are
// copies of the entry template kept hidden at "panel/upgrades/upgrade".
Json TabList(std::string_view name) {
  Json list = Fill(name);
  list["components"][0]["anchorMax"] = Pair({1, 1});
  // Together with the next line this insets the list by 145 + 120 = 265 at the top and 145 - 120 =
  // 25 at the bottom. The tabs end 130 + 96 = 226 below the same edge, so the list clears them by
  // 39.
  list["components"][0]["anchoredPosition"] = Pair({0, -120});
  list["components"][0]["sizeDelta"] = Pair({-40, -290});
  Json& panel = Add(list, Fill("panel"));
  Picture(panel, "Atlas/Common/panel", Colour(0.86, 0.88, 0.94), true, true);
  AddComponent(panel, {{"type", "RectMask"}});
  // The content is given by name and must match the child "upgrades" added below.
  AddComponent(panel, {{"type", "ScrollRect"},
                       {"content", "upgrades"},
                       {"horizontal", false},
                       {"vertical", true},
                       {"movementType", "Elastic"}});
  AddComponent(panel, {{"type", "RecyclingList"},
                       {"cellTemplate", "ui/Prefab/UpgradeCell"},
                       {"cellSize", Pair({kCellWidth, kCellHeight})},
                       {"spacing", 8},
                       {"direction", "Vertical"}});
  // The width is that of one cell, while the height starts at 0 because the number of entries is
  // not known here.
  Json& content = Add(panel, At("upgrades", {0, 1}, {10, -10}, {kCellWidth, 0}));
  Json& entry = Add(content, Nested("ui/Prefab/UpgradeCell", "upgrade"));
  SetActive(entry, false);
  return list;
}

// A button of the entry's right-hand column: a face, an icon and its text.
// `cover` names a grey face laid over the button's own, under its icon and text.
Json EntryButton(std::string_view name, double y, const Json& colour, std::string_view icon,
                 std::string_view textName, int textSize, std::string_view cover = {}) {
  // At y = 44 and -46, two buttons 82 high span 3 to 85 and -87 to -5, which fits the column of
  // 180 with a gap of 8.
  Json button = At(name, {0.5, 0.5}, {0, y}, {178, 82});
  Pivot(button, {0.5, 0.5});
  Picture(button, "Atlas/Common/button", colour, true, true);
  Press(button);
  // An empty name means no cover. The cover is not hidden here, so a new cell shows the grey face
  // until it is switched off.
  if (!cover.empty()) Picture(Add(button, Fill(cover)), "Atlas/Common/button", Colour(0.62, 0.64, 0.7), true);
  Picture(Add(button, At("imgIcon", {0, 0.5}, {10, 3}, {46, 46})), icon);
  Json& text = Add(button, Fill(textName));
  text["components"][0]["anchoredPosition"] = Pair({24, 3});
  text["components"][0]["sizeDelta"] = Pair({-64, -14});
  Label(text, "0", textSize, false);
  // Lets a long number run past its box, 178 - 64 = 114 wide. The text component exists only once
  // Label has run, so this must follow it.
  text["components"][1]["horizontalOverflow"] = "Overflow";
  return button;
}

}  // namespace

Json UpgradeCellTemplate() {
  Json cell = At("UpgradeCell", {0, 1}, {0, 0}, {kCellWidth, kCellHeight});
  cell["layer"] = 5;
  Json& bg = Add(cell, Fill("BG"));
  Picture(bg, "Atlas/Common/panel", Colour(1, 0.98, 0.94), true);
  Json& icon = Add(bg, At("icon", {0, 0.5}, {16, 14}, {132, 132}));
  Picture(icon, "");
  Json& level = Add(bg, At("txtLv", {0, 0}, {22, 12}, {120, 40}));
  Picture(level, "Atlas/Common/panel", kPill, true);
  Label(level, "LV 0", 26, false);
  // Name, description and bar share a column from x = 162 to 432. The button column starts at 640
  // - 14 - 180 = 446, so widening either one uses up the 14 between them.
  Label(Add(bg, At("txtName", {0, 1}, {162, -16}, {270, 48})), "", 34, false, kInk, "MiddleLeft");
  Json& desc = Add(bg, At("txtDesc", {0, 1}, {162, -64}, {270, 72}));
  Label(desc, "", 24, false, kMuted, "UpperLeft");
  Json& bar = Add(bg, At("fillBg", {0, 0}, {162, 18}, {270, 40}));
  Picture(bar, "Atlas/Common/panel", Colour(0.75, 0.78, 0.86), true);
  Json& fill = Add(bar, Fill("fill", {4, 4}));
  // Written out in full because the bar needs the fill fields. It starts empty and grows sideways
  // with fillAmount, which runs from 0 to 1.
  AddComponent(fill, {{"type", "Image"},
                      {"sprite", "Atlas/Common/panel"},
                      {"color", kGreen},
                      {"imageType", "Filled"},
                      {"fillMethod", "Horizontal"},
                      {"fillOrigin", 0},
                      {"fillAmount", 0},
                      {"raycastTarget", false}});
  Label(Add(bar, Fill("Text", {8, 2})), "", 26, false, kWhite);
  Json& buttons = Add(bg, At("Btns", {1, 0.5}, {-14, 0}, {180, 180}));
  Pivot(buttons, {1, 0.5});
  Add(buttons, EntryButton("btnUpgrade", 44, kGreen, "Atlas/Icons/star", "txtCount", 34, "unactive"));
  Json& ad = Add(buttons, EntryButton("btnAds", -46, kSide, "Atlas/Icons/ad", "Text", 28));
  SetActive(ad, false);
  // Takes the place of the buttons on the same right edge and starts hidden. Whatever shows it
  // must also hide them, or both are seen.
  Json& over = Add(bg, At("over", {1, 0.5}, {-14, 0}, {180, 100}));
  Pivot(over, {1, 0.5});
  Picture(over, "Atlas/Common/button", Colour(0.55, 0.4, 0.9), true);
  Label(Add(over, Fill("Text", {12, 10})), "Max", 40, true);
  SetActive(over, false);
  // Hangs on the cell rather than on BG and comes last, so it lies over everything else. The
  // upgrade button's cover is also called "unactive", so a search must go by path, not by name
  // alone.
  Json& lock = Add(cell, Fill("unactive"));
  Picture(lock, "Atlas/Common/panel", Colour(0.1, 0.12, 0.2, 0.55), true, true);
  SetActive(lock, false);
  return cell;
}

Json ResearchWindowTemplate() {
  Json window = PopUpWindow("Win_ResearchWindow", "ResearchWindow");
  // 700 × 1120 on a 9:16 screen; a taller screen gives the lists more rows.
  Json& root = Add(window, Fill("Root", {25, 107}));
  Json& bg = Add(root, Fill("BG"));
  Add(bg, PanelBackground("Research"));
  Add(bg, TabButton("btnCommon", -158, "Common", "Atlas/Icons/star", kStarTab));
  Add(bg, TabButton("btnEpic", 158, "Epic", "Atlas/Icons/diamond", kDiamondTab));
  // Both lists fill the same rectangle and start active, so the template does not settle which one
  // is seen.
  Add(bg, TabList("Common"));
  Add(bg, TabList("Epic"));
  Add(bg, CloseButton());
  return window;
}

}  // namespace content
