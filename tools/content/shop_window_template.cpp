#include "shop_window_template.h"

#include <string_view>

#include "ui_nodes.h"

namespace content {

namespace {

constexpr double kCardHeight = 150;
constexpr double kTitleHeight = 84;
const Json kInk = Colour(0.2, 0.24, 0.36);  // dark text on the light panel
const Json kGold = Colour(1, 0.84, 0.3);    // what a card gives

// A node stretched over a horizontal band of its parent, between two heights (0 bottom, 1 top).
Json Band(std::string_view name, double bottom, double top, double left, double right) {
  Json node = Fill(name);
  node["components"][0]["anchorMin"] = Pair({0, bottom});
  node["components"][0]["anchorMax"] = Pair({1, top});
  node["components"][0]["anchoredPosition"] = Pair({(left - right) / 2, 0});
  node["components"][0]["sizeDelta"] = Pair({-(left + right), 0});
  return node;
}

// A node across its parent's width, hanging from its top edge.
Json TopRow(std::string_view name, double y, double height) {
  Json node = Band(name, 1, 1, 0, 0);
  Pivot(node, {0.5, 1});
  node["components"][0]["anchoredPosition"] = Pair({0, y});
  node["components"][0]["sizeDelta"] = Pair({0, height});
  return node;
}

// One card: the icon, what it gives over what it is, and the buy button with the diamond price.
Json Card(std::string_view icon) {
  Json card = TopRow("item", 0, kCardHeight);
  Json& bg = Add(card, Fill("BG"));
  Picture(bg, "Atlas/Common/panel", kPill, true);
  Json& left = Add(bg, Band("bg", 0, 1, 0, 220));
  Json& disc = Add(left, At("disc", {0, 0.5}, {14, 0}, {122, 122}));
  Picture(disc, "Atlas/Common/circle", Colour(1, 1, 1, 0.16));
  Picture(Add(disc, Fill("icon (1)", {8, 8})), icon);
  Label(Add(left, Band("txtMul", 0.06, 0.5, 150, 8)), "", 30, false, kWhite, "MiddleLeft");
  Label(Add(bg, Band("txtCount", 0.5, 0.94, 150, 228)), "", 44, false, kGold, "MiddleLeft");
  Json& buy = Add(bg, At("btnBuy", {1, 0.5}, {-16, 0}, {196, 100}));
  Picture(buy, "Atlas/Common/button", kGreen, true, true);
  Press(buy);
  Picture(Add(buy, At("imgDiamond", {0, 0.5}, {14, 0}, {56, 56})), "Atlas/Icons/diamond");
  Label(Add(buy, Band("txtCount", 0.1, 0.9, 74, 14)), "0", 44, false);
  return card;
}

// A group: its title on a pill, then the column the cards are laid in.
Json Group(std::string_view name, std::string_view title, std::string_view cardTemplate) {
  Json group = TopRow(name, 0, kTitleHeight);
  Json& head = Add(group, At("title", {0, 1}, {0, -10}, {320, 64}));
  Picture(head, "Atlas/Common/button", Colour(1, 0.62, 0.2), true);
  Label(Add(head, Fill("Text", {18, 4})), title, 38, true);
  Json& plane = Add(group, TopRow("plane", -kTitleHeight, 0));
  AddComponent(plane, {{"type", "VerticalLayoutGroup"},
                       {"spacing", 14},
                       {"childControlWidth", true},
                       {"childForceExpandWidth", true}});
  Add(plane, {{"template", cardTemplate}, {"name", "item"}});
  return group;
}

Json Scroll() {
  Json scroll = Fill("Scroll", {20, 0});
  scroll["components"][0]["anchoredPosition"] = Pair({0, -14});
  scroll["components"][0]["sizeDelta"] = Pair({-40, -150});
  Picture(scroll, "", Colour(1, 1, 1, 0), true, true);
  AddComponent(scroll, {{"type", "RectMask"}});
  AddComponent(scroll, {{"type", "ScrollRect"},
                        {"content", "groups"},
                        {"horizontal", false},
                        {"vertical", true},
                        {"movementType", "Elastic"}});
  Json& groups = Add(scroll, TopRow("groups", 0, 0));
  AddComponent(groups, {{"type", "VerticalLayoutGroup"},
                        {"spacing", 26},
                        {"padding", Json::array({0, 0, 6, 24})},
                        {"childControlWidth", true},
                        {"childForceExpandWidth", true}});
  Add(groups, Group("TimeWarp", "Time Warp", "ui/Prefab/ShopTimeWarpItem"));
  Add(groups, Group("Boost", "Boosts", "ui/Prefab/ShopBoostItem"));
  return scroll;
}

Json Window() {
  Json window = Fill("Win_ShopWindow");
  window["layer"] = 5;
  AddComponent(window, {{"type", "WindowInfo"},
                        {"windowType", "Normal"},
                        {"openAnimType", "Alpha"},
                        {"closeAnimType", "None"},
                        {"animTime", 0.2}});
  AddComponent(window, {{"type", "CanvasGroup"}});
  AddComponent(window, {{"type", "ShopWindow"}});
  // The dim covers the main screen, so its buttons take no taps while the shop is up.
  Picture(window, "", Colour(0.05, 0.07, 0.12, 0.62), true, true);
  // Below the currency bar and the close button it lends the shop.
  Json& root = Add(window, Fill("Root"));
  root["components"][0]["anchoredPosition"] = Pair({0, -98});
  root["components"][0]["sizeDelta"] = Pair({-36, -236});
  Json& bg = Add(root, Fill("imgBG"));
  Picture(bg, "Atlas/Common/panel_shadow", Colour(1, 0.98, 0.94), true);
  Json& banner = Add(root, At("imgBanner", {0.5, 1}, {0, 34}, {420, 96}));
  Pivot(banner, {0.5, 1});
  Picture(banner, "Atlas/Common/button", Colour(1, 0.62, 0.2), true);
  Label(Add(banner, Fill("txtTitle", {24, 6})), "Shop", 52, true);
  Add(root, Scroll());
  return window;
}

}  // namespace

std::vector<std::pair<std::string, Json>> ShopWindowTemplates() {
  return {{"ui/Win_ShopWindow", Window()},
          {"ui/Prefab/ShopTimeWarpItem", Card("Atlas/Icons/time_warp")},
          {"ui/Prefab/ShopBoostItem", Card("Atlas/Icons/boost")}};
}

}  // namespace content
