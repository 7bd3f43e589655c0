/*
 * Builds the daily reward window and the template of a single day cell. The window holds a titled
 * panel, a grid with one hidden nested cell to copy, and a close button. Grid and button are
 * children of the window, not of the panel, and are placed from the screen's centre. They line up
 * with the panel only because it is centred there too.
 */
#include "sign_window_template.h"

#include "window_chrome.h"

namespace content {

namespace {

constexpr double kCellWidth = 146, kCellHeight = 204, kGap = 12;
constexpr int kColumns = 4, kRows = 2;
constexpr double kPanelWidth = 680, kPanelHeight = 680;
const Json kGold = Colour(0.86, 0.52, 0.05);

// The grid of day cells, below the banner and the line of text.
Json Days() {
  // The size is worked out from the cells: 4 × 146 + 3 × 12 = 620 wide and 2 × 204 + 12 = 420
  // high. Centred at -90 it spans 120 to -300, which leaves 40 above the panel's bottom edge at
  // -340.
  Json grid = At("panelDay", {0.5, 0.5}, {0, -90},
                 {kColumns * kCellWidth + (kColumns - 1) * kGap, kRows * kCellHeight + (kRows - 1) * kGap});
  Pivot(grid, {0.5, 0.5});
  AddComponent(grid, {{"type", "GridLayoutGroup"},
                      {"cellSize", Pair({kCellWidth, kCellHeight})},
                      {"spacing", Pair({kGap, kGap})},
                      {"constraint", "FixedColumnCount"},
                      {"constraintCount", kColumns}});
  Json& cell = Add(grid, Nested("ui/Prefab/SignDay", "dayPrefab"));
  // The nested cell is a pattern, not a day, so it stays hidden and copies have to be switched on.
  SetActive(cell, false);
  return grid;
}

// The close button on the panel's top-right corner, placed from the screen's centre.
Json Close() {
  Json button = CloseButton();
  Json& rect = button["components"][0];
  // Both anchors move to the centre because the panel has a fixed size. An anchor in the screen's
  // corner would drift away from it on other screen shapes.
  rect["anchorMin"] = rect["anchorMax"] = Pair({0.5, 0.5});
  // Half of 680 plus 14 gives 354 both ways, just outside the corner.
  rect["anchoredPosition"] = Pair({kPanelWidth / 2 + 14, kPanelHeight / 2 + 14});
  return button;
}

}  // namespace

Json SignDayTemplate() {
  Json cell = At("SignDay", {0, 1}, {0, 0}, {kCellWidth, kCellHeight});
  cell["layer"] = 5;
  Picture(cell, "Atlas/Common/panel", Colour(1, 0.93, 0.78), true);
  // {0} is the slot for the day number, so a replacement text has to keep it.
  Label(Add(cell, At("txtDay", {0.5, 1}, {0, -6}, {kCellWidth - 16, 36})), "Day {0}", 28, false, kInk);
  Json& coin = Add(cell, At("imgIcon", {0.5, 1}, {0, -44}, {60, 60}));
  Pivot(coin, {0.5, 1});
  Picture(coin, "Atlas/Icons/coin");
  // The amount stands clear above the button, the lock or the tick.
  Label(Add(cell, At("txtReward", {0.5, 1}, {0, -106}, {kCellWidth - 12, 34})), "0", 30, false, kGold);
  Json& claim = Add(cell, At("btnCanGet", {0.5, 0}, {0, 8}, {kCellWidth - 16, 48}));
  Picture(claim, "Atlas/Common/button", kGreen, true, true);
  Press(claim);
  Label(Add(claim, Fill("Text", {8, 4})), "Claim", 28, true);
  // Shares the claim button's exact rectangle. Neither is hidden here, so whatever fills the cell
  // must choose between them.
  Json& lock = Add(cell, At("btnLock", {0.5, 0}, {0, 8}, {kCellWidth - 16, 48}));
  Picture(lock, "Atlas/Common/button", Colour(0.62, 0.64, 0.7), true, true);
  Press(lock);
  Json& padlock = Add(lock, At("imgLock", {0.5, 0.5}, {0, 2}, {40, 40}));
  Pivot(padlock, {0.5, 0.5});
  Picture(padlock, "Atlas/Icons/lock");
  // A claimed day is veiled and ticked.
  Json& got = Add(cell, Fill("imgGet"));
  // Added last, so it tints the whole cell, and its tick lands on the button's place. It also
  // starts active and must be hidden for unclaimed days.
  Picture(got, "Atlas/Common/panel", Colour(0.2, 0.6, 0.3, 0.35), true);
  Json& tick = Add(got, At("imgTick", {0.5, 0}, {0, 6}, {52, 52}));
  Pivot(tick, {0.5, 0});
  Picture(tick, "Atlas/Icons/tick");
  return cell;
}

Json SignWindowTemplate() {
  Json window = PopUpWindow("Win_SignWindow", "SignWindow");
  Json& bg = Add(window, At("BG", {0.5, 0.5}, {0, 0}, {kPanelWidth, kPanelHeight}));
  Pivot(bg, {0.5, 0.5});
  Add(bg, PanelBackground("Daily Reward"));
  Json& desc = Add(bg, At("txtDesc", {0.5, 1}, {0, -126}, {600, 84}));
  Pivot(desc, {0.5, 1});
  Label(desc, "Come back every day for a bigger reward!", 32, true, kInk);
  // Added after the panel so that the cells are drawn over it.
  Add(window, Days());
  Add(window, Close());
  return window;
}

}  // namespace content
