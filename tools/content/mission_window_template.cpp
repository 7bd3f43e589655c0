/*
 * Builds the mission window and its row as Json node trees and returns them without writing
 * anything. The window nests the row by path, so the path in Rows must match the one
 * MissionViewTemplate's result is stored under. Both take their sizes from the same constants.
 */
#include "mission_window_template.h"

#include "window_chrome.h"

namespace content {

namespace {

constexpr double kRowWidth = 640, kRowHeight = 176, kRowGap = 14;
constexpr int kRows = 3;

// The column of rows, clipped to its own width.
Json Rows() {
  Json column = At("missions", {0.5, 1}, {0, -136}, {kRowWidth, kRows * kRowHeight + (kRows - 1) * kRowGap});
  Pivot(column, {0.5, 1});
  AddComponent(column, {{"type", "RectMask"}});
  // The layout sets each row's width but leaves its height alone, so a row keeps the kRowHeight of
  // its own template.
  AddComponent(column, {{"type", "VerticalLayoutGroup"},
                        {"padding", Json::array({0, 0, 0, 0})},
                        {"spacing", kRowGap},
                        {"childControlWidth", true},
                        {"childControlHeight", false},
                        {"childForceExpandWidth", true},
                        {"childForceExpandHeight", false}});
  Json& row = Add(column, Nested("ui/Prefab/MissionView", "mission"));
  SetActive(row, false);
  return column;
}

}  // namespace

Json MissionViewTemplate() {
  Json row = At("MissionView", {0, 1}, {0, 0}, {kRowWidth, kRowHeight});
  row["layer"] = 5;
  // Everything hangs under BG and not under the row, so the face can slide while the row keeps its
  // place in the column.
  Json& bg = Add(row, Fill("BG"));
  Picture(bg, "Atlas/Common/panel", Colour(1, 0.98, 0.94), true);
  Json& icon = Add(bg, At("icon", {0, 0.5}, {16, 0}, {104, 104}));
  Pivot(icon, {0, 0.5});
  Picture(icon, "Atlas/Icons/mission");
  Label(Add(bg, At("Text", {0, 1}, {134, -16}, {290, 92})), "", 30, false, kInk, "MiddleLeft");
  Json& bar = Add(bg, At("fillBg", {0, 0}, {134, 22}, {290, 36}));
  Picture(bar, "Atlas/Common/panel", Colour(0.75, 0.78, 0.86), true);
  Json& fill = Add(bar, Fill("fill", {4, 4}));
  AddComponent(fill, {{"type", "Image"},
                      {"sprite", "Atlas/Common/panel"},
                      {"color", kGreen},
                      {"imageType", "Filled"},
                      {"fillMethod", "Horizontal"},
                      {"fillOrigin", 0},
                      {"fillAmount", 0},
                      {"raycastTarget", false}});
  Json& button = Add(bg, At("btnCollect", {1, 0.5}, {-16, 0}, {176, 96}));
  Pivot(button, {1, 0.5});
  Picture(button, "Atlas/Common/button", kGreen, true, true);
  Press(button);
  // The grey face of a mission not done yet, under the reward it will pay.
  Picture(Add(button, Fill("btnCollectUnactive")), "Atlas/Common/button", Colour(0.62, 0.64, 0.7), true);
  Json& gem = Add(button, At("imgIcon", {0, 0.5}, {14, 3}, {54, 54}));
  Pivot(gem, {0, 0.5});
  Picture(gem, "Atlas/Icons/diamond");
  Json& count = Add(button, Fill("txtCount"));
  // Component 0 is the RectTransform. The text is 176 - 80 = 96 wide and shifted by 30, so it runs
  // from x 70 to 166, just right of the gem, which ends at 68.
  count["components"][0]["anchoredPosition"] = Pair({30, 3});
  count["components"][0]["sizeDelta"] = Pair({-80, -14});
  Label(count, "0", 42, false);
  return row;
}

Json MissionWindowTemplate() {
  Json window = PopUpWindow("Win_MissionWindow", "MissionWindow");
  // The height is 136 above the rows, 3 * 176 + 2 * 14 = 556 for them and 40 below, 732 in all.
  // The 2 counts the gaps and must follow kRows.
  Json& root =
      Add(window, At("Root", {0.5, 0.5}, {0, 0}, {700, 136 + kRows * kRowHeight + 2 * kRowGap + 40}));
  Pivot(root, {0.5, 0.5});
  Json& bg = Add(root, Fill("BG"));
  Add(bg, PanelBackground("Missions"));
  Add(bg, Rows());
  Add(bg, CloseButton());
  return window;
}

}  // namespace content
