/*
 * Builds the stage reset window from the shared pop-up: a titled panel with the current stage, a
 * card for the next one, a line of explanation and an ad button. The card and the button come from
 * helpers that return finished subtrees. The stage and profit texts are starting values.
 */
#include "reset_window_template.h"

#include "window_chrome.h"

namespace content {

namespace {

// The next stage: its name, its medal and the profit it brings.
Json NextStage() {
  // Also named "BG", so inside the window its path is "Root/BG/BG". Measured from the root's
  // bottom it spans 300 to 680: the description ends below it at 286, and the current stage starts
  // above it at 706.
  Json stage = At("BG", {0.5, 0.5}, {0, 40}, {500, 380});
  Pivot(stage, {0.5, 0.5});
  Picture(stage, "Atlas/Common/panel", Colour(0.8, 0.9, 1), true);
  Label(Add(stage, At("txtNextStage", {0.5, 1}, {0, -20}, {440, 64})), "Stage 1", 44, false, kInk);
  Json& medal = Add(stage, At("imgIcon", {0.5, 0.5}, {0, 6}, {180, 180}));
  Pivot(medal, {0.5, 0.5});
  Picture(medal, "");
  Json& profit = Add(stage, At("txtProfit", {0.5, 0}, {0, 22}, {300, 70}));
  Picture(profit, "Atlas/Common/panel", kPill, true);
  Label(Add(profit, Fill("Text", {12, 6})), "Profit x4", 38, true, Colour(1, 0.86, 0.3));
  return stage;
}

Json AdButton() {
  // The outer node carries the place and size, and the button only fills it.
  Json buttons = At("Buttons", {0.5, 0}, {0, 44}, {400, 116});
  Json& button = Add(buttons, Fill("btnAD"));
  Picture(button, "Atlas/Common/button", kGreen, true, true);
  Press(button);
  Picture(Add(button, At("imgIcon", {0, 0.5}, {22, 4}, {76, 76})), "Atlas/Icons/ad");
  Json& text = Add(button, Fill("Text"));
  // The insets are 62 + 44 = 106 left and 62 - 44 = 18 right, which clears the icon's end at 98 by
  // 8.
  text["components"][0]["anchoredPosition"] = Pair({44, 4});
  text["components"][0]["sizeDelta"] = Pair({-124, -24});
  Label(text, "Watch Ad", 42, true);
  return buttons;
}

}  // namespace

Json ResetWindowTemplate() {
  Json window = PopUpWindow("Win_ResetWindow", "ResetWindow");
  Json& root = Add(window, At("Root", {0.5, 0.5}, {0, 0}, {620, 900}));
  Pivot(root, {0.5, 0.5});
  Json& bg = Add(root, Fill("BG"));
  Add(bg, PanelBackground("Reset Floor"));
  Json& current = Add(bg, At("txtCurStage", {0.5, 1}, {0, -134}, {520, 60}));
  Label(current, "Stage 0 - MAX", 40, false, kMuted);
  Add(bg, NextStage());
  Json& desc = Add(bg, At("txtDesc", {0.5, 0}, {0, 176}, {540, 110}));
  Label(desc, "Reset this floor to level 1 to win a medal and four times the profit for good!", 30, true,
        kInk);
  Add(bg, AdButton());
  Add(bg, CloseButton());
  return window;
}

}  // namespace content
