/*
 * Builds the settings window and the button template for one language. The window stacks three
 * switch rows above a language section whose grid is left empty, to be filled with copies of that
 * button. Rows are placed by index from shared height and gap constants, while the section below
 * has a fixed offset.
 */
#include "setting_window_template.h"

#include <string_view>

#include "window_chrome.h"

namespace content {

namespace {

constexpr double kRowHeight = 100;
constexpr double kRowGap = 14;
const Json kRow = Colour(0.92, 0.88, 0.8);

// One switch row: its icon and name, and the pill with its knob and state on the right.
Json SwitchRow(std::string_view name, int place, std::string_view icon, std::string_view title) {
  // Rows start at -136, -250 and -364, and the last ends at -464, 22 above the language section. A
  // fourth would start at -478 and run into it, so adding one means moving that section and
  // enlarging the root.
  Json row = At(name, {0.5, 1}, {0, -136 - place * (kRowHeight + kRowGap)}, {540, kRowHeight});
  Pivot(row, {0.5, 1});
  Picture(row, "Atlas/Common/panel", kRow, true);
  Picture(Add(row, At("imgIcon", {0, 0.5}, {16, 0}, {72, 72})), icon);
  Label(Add(row, At("txtName", {0, 0.5}, {104, 0}, {240, 70})), title, 38, true, kInk, "MiddleLeft");
  Json& pill = Add(row, At("btnSwitch", {1, 0.5}, {-16, 0}, {168, 76}));
  Picture(pill, "Atlas/Common/button", kGreen, true, true);
  Press(pill);
  // The template shows the on state: knob right of centre, green pill and the text "On". Switching
  // off has to change all of these together.
  Json& knob = Add(pill, At("imgKnob", {0.5, 0.5}, {38, 0}, {62, 62}));
  Picture(knob, "Atlas/Common/circle");
  Label(Add(pill, At("txtState", {0.5, 0.5}, {-32, 0}, {84, 56})), "On", 30, true);
  return row;
}

Json Languages() {
  Json section = At("Language", {0.5, 1}, {0, -486}, {540, 330});
  Pivot(section, {0.5, 1});
  Json& title = Add(section, At("txtTitle", {0, 1}, {4, 0}, {380, 56}));
  Picture(Add(title, At("imgIcon", {0, 0.5}, {0, 0}, {52, 52})), "Atlas/Icons/language");
  Json& text = Add(title, Fill("Text"));
  // Insets of 34 + 34 = 68 on the left and 0 on the right start the text 16 after the icon.
  text["components"][0]["anchoredPosition"] = Pair({34, 0});
  text["components"][0]["sizeDelta"] = Pair({-68, 0});
  Label(text, "Language", 36, true, kInk, "MiddleLeft");
  Json& grid = Add(section, At("langs", {0.5, 1}, {0, -68}, {540, 260}));
  Pivot(grid, {0.5, 1});
  // Two columns fill the width exactly: 2 × 262 + 16 = 540. Three rows take 3 × 72 + 2 × 14 = 244
  // of the 260, so there is room for six languages.
  AddComponent(grid, {{"type", "GridLayoutGroup"},
                      {"cellSize", Pair({262, 72})},
                      {"spacing", Pair({16, 14})},
                      {"constraint", "FixedColumnCount"},
                      {"constraintCount", 2}});
  return section;
}

Json Window() {
  Json window = PopUpWindow("Win_SettingWindow", "SettingWindow");
  // Relies on PopUpWindow keeping this component second.
  window["components"][1]["closeOnEmpty"] = true;
  Json& root = Add(window, At("Root", {0.5, 0.5}, {0, 0}, {620, 850}));
  Pivot(root, {0.5, 0.5});
  Json& bg = Add(root, Fill("BG"));
  Add(bg, PanelBackground("Settings"));
  Add(bg, SwitchRow("Music", 0, "Atlas/Icons/music", "Music"));
  Add(bg, SwitchRow("Sound", 1, "Atlas/Icons/sound", "Sound"));
  Add(bg, SwitchRow("Vibration", 2, "Atlas/Icons/vibration", "Vibration"));
  Add(bg, Languages());
  Add(bg, CloseButton());
  return window;
}

// A language by its own name; the window colours the one in use.
Json LanguageButton() {
  // The size repeats the grid's cell size, so change both together. The label starts empty and is
  // set for each copy.
  Json button = At("lang", {0.5, 0.5}, {0, 0}, {262, 72});
  Picture(button, "Atlas/Common/button", kPill, true, true);
  Press(button);
  Label(Add(button, Fill("Text", {14, 6})), "", 32, false);
  return button;
}

}  // namespace

std::vector<std::pair<std::string, Json>> SettingWindowTemplates() {
  return {{"ui/Win_SettingWindow", Window()}, {"ui/Prefab/SettingLanguage", LanguageButton()}};
}

}  // namespace content
