#include "ceo_window_template.h"

#include <string_view>

#include "ui_nodes.h"

namespace content {

namespace {

const Json kInk = Colour(0.2, 0.24, 0.36);  // dark text on the light panels

// A price on a button within the band y0..y1 of its height: the diamond at
// iconX, then the number "txtCount" filling the rest.
struct Band {
  double y0 = 0, y1 = 1;
};

void Price(Json& button, double iconX, double iconSize, int fontSize, Band band,
           std::string_view alignment = "MiddleCenter") {
  Json& icon = Add(button, At("imgDiamond", {0, (band.y0 + band.y1) / 2}, {iconX, 2}, {iconSize, iconSize}));
  Pivot(icon, {0, 0.5});
  Picture(icon, "Atlas/Icons/diamond");
  Json count = Fill("txtCount");
  const double left = iconX + iconSize + 6, right = 12;
  Json& rect = count["components"][0];
  rect["anchorMin"] = Pair({0, band.y0});
  rect["anchorMax"] = Pair({1, band.y1});
  rect["sizeDelta"] = Pair({-(left + right), -6});
  rect["anchoredPosition"] = Pair({(left - right) / 2, 2});
  Label(count, "0", fontSize, false, kWhite, alignment);
  Add(button, std::move(count));
}

Json Title() {
  Json banner = At("imgTitle", {0.5, 1}, {0, -22}, {440, 96});
  Picture(banner, "Atlas/Common/button", Colour(1, 0.62, 0.2), true);
  Label(Add(banner, Fill("txtTitle", {20, 8})), "CEO", 50, true);
  return banner;
}

Json Close() {
  Json button = At("btnClose", {1, 1}, {-14, -14}, {92, 92});
  Picture(button, "Atlas/Icons/close", kWhite, false, true);
  return Press(button);
}

// The column of entries: a masked, vertically scrolling view whose content
// stacks the entries; the hidden entry copied for each CEO stays first.
Json List() {
  Json view = Fill("CEOBG");
  // Between the title (its bottom 118 below the top) and the hire button (its top 162 above the bottom).
  view["components"][0]["anchoredPosition"] = Pair({0, 25});
  view["components"][0]["sizeDelta"] = Pair({-36, -322});
  Picture(view, "Atlas/Common/panel", Colour(0.8, 0.9, 1), true, true);
  AddComponent(view, {{"type", "RectMask"}});
  AddComponent(view, {{"type", "ScrollRect"},
                      {"content", "CEOS"},
                      {"horizontal", false},
                      {"vertical", true},
                      {"movementType", "Clamped"}});
  Json& content = Add(view, At("CEOS", {0.5, 1}, {0, 0}, {0, 0}));
  content["components"][0]["anchorMin"] = Pair({0, 1});
  content["components"][0]["anchorMax"] = Pair({1, 1});
  AddComponent(content, {{"type", "VerticalLayoutGroup"},
                         {"padding", Json::array({14, 14, 14, 14})},
                         {"spacing", 12},
                         {"childControlWidth", true},
                         {"childControlHeight", false},
                         {"childForceExpandWidth", true},
                         {"childForceExpandHeight", false}});
  Json entry{{"template", "ui/Prefab/CEOView"}, {"name", "CEO"}};
  SetActive(entry, false);
  Add(content, std::move(entry));
  return view;
}

Json Hire() {
  Json hire = At("hire", {0.5, 0}, {0, 34}, {400, 128});
  Json& button = Add(hire, Fill("btnHire"));
  Picture(button, "Atlas/Common/button", kGreen, true, true);
  Press(button);
  Json& caption = Add(button, Fill("txtHire"));
  caption["components"][0]["anchorMin"] = Pair({0, 0.5});
  caption["components"][0]["sizeDelta"] = Pair({-24, -6});
  Label(caption, "Hire", 36, true, Colour(0.9, 1, 0.85));
  Price(button, 132, 50, 44, {0.04, 0.56}, "MiddleLeft");
  return hire;
}

}  // namespace

Json CEOViewTemplate() {
  Json entry = At("CEOView", {0, 1}, {0, 0}, {650, 232});
  Json& bg = Add(entry, Fill("BG"));
  Picture(bg, "Atlas/Common/panel_shadow", Colour(1, 0.98, 0.94), true);
  Picture(Add(bg, At("icon", {0, 1}, {20, -14}, {150, 150})), "");
  // The level on a dark pill under the portrait.
  Picture(Add(bg, At("imgLv", {0, 1}, {22, -170}, {146, 46})), "Atlas/Common/panel", kPill, true);
  Label(Add(bg, At("Text", {0, 1}, {30, -171}, {130, 44})), "Lv {0}", 30, false);
  Label(Add(bg, At("Text (1)", {0, 1}, {190, -16}, {442, 52})), "", 38, false, kInk, "MiddleLeft");
  // One skill a line: a long translation shrinks rather than wraps its value away.
  Json& skills = Add(bg, At("Text (2)", {0, 1}, {190, -70}, {442, 80}));
  Label(skills, "", 26, false, Colour(0.3, 0.36, 0.5), "UpperLeft");
  skills["components"][1]["horizontalOverflow"] = "Overflow";
  Json& upgrade = Add(bg, At("btnCollect", {1, 0}, {-20, 20}, {220, 80}));
  Picture(upgrade, "Atlas/Common/button", kGreen, true, true);
  Press(upgrade);
  Json& up = Add(upgrade, At("imgUp", {0, 0.5}, {12, 2}, {44, 44}));
  Pivot(up, {0, 0.5});
  Picture(up, "Atlas/Icons/arrow_up");
  Price(upgrade, 60, 44, 36, {});
  // A grey cover with a padlock over a CEO not hired yet; it takes the taps too.
  Json& lock = Add(entry, Fill("unactive"));
  Picture(lock, "Atlas/Common/panel", Colour(0.16, 0.18, 0.26, 0.55), true, true);
  // Where the level-up button shows once hired, clear of the name and skills.
  Json& padlock = Add(lock, At("imgLock", {1, 0}, {-80, 20}, {80, 80}));
  Picture(padlock, "Atlas/Icons/lock");
  return entry;
}

Json CEOWindowTemplate() {
  Json window = Fill("Win_CEOWindow");
  window["layer"] = 5;
  AddComponent(window, {{"type", "WindowInfo"},
                        {"windowType", "Modal"},
                        {"openAnimType", "Alpha"},
                        {"closeAnimType", "None"},
                        {"animTime", 0.25}});
  AddComponent(window, {{"type", "CanvasGroup"}});
  AddComponent(window, {{"type", "CEOWindow"}});
  Picture(window, "", Colour(0.05, 0.07, 0.12, 0.62), true, true);
  Json& root = Add(window, Fill("Root"));
  Json& bg = Add(root, Fill("BG"));
  bg["components"][0]["anchoredPosition"] = Pair({0, -50});
  bg["components"][0]["sizeDelta"] = Pair({-40, -260});
  Picture(bg, "Atlas/Common/panel_shadow", Colour(1, 0.98, 0.94), true, true);
  Add(bg, Title());
  Add(bg, List());
  Add(bg, Hire());
  Add(bg, Close());
  return window;
}

}  // namespace content
