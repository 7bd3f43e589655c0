#include "panel_templates.h"

#include <string>

#include "effects.h"

namespace content {

namespace {

// World units per canvas unit: a 440-unit panel is about a quarter of the
// camera's 30-unit view high, its 36-unit texts stay readable on a phone.
constexpr double kCanvasScale = 0.02;
// How far toward the camera a panel's face floats, in canvas units. The view
// is orthographic, so this moves nothing on screen; it keeps the machines
// around from cutting through the panel.
constexpr double kPanelLift = 100;
constexpr double kOpenPanelLift = 400;
// World canvases draw in this order: the factory panel, then the hint
// buttons, then an open level-up panel over all of them.
constexpr int kHintOrder = 1;
constexpr int kOpenPanelOrder = 2;

constexpr const char* kCream = "#FFFAF0";
constexpr const char* kInk = "#333D5C";
constexpr const char* kGreen = "#4DC759";
constexpr const char* kGrey = "#A4A9B3";
constexpr const char* kBlue = "#3F9BF2";
constexpr const char* kOrange = "#FF9E33";
constexpr const char* kPurple = "#9B59D9";
constexpr const char* kGold = "#FFC531";

struct V2 {
  double x = 0.0, y = 0.0;
};

Json Pair(V2 v) { return Json::array({Num(v.x), Num(v.y)}); }

// A UI node centred on its parent's centre.
Json Ui(std::string_view name, V2 position, V2 size) {
  Json node = {{"name", name}};
  AddComponent(node, {{"type", "RectTransform"},
                      {"anchorMin", Pair({0.5, 0.5})},
                      {"anchorMax", Pair({0.5, 0.5})},
                      {"anchoredPosition", Pair(position)},
                      {"sizeDelta", Pair(size)}});
  return node;
}

Json Image(std::string_view name, V2 position, V2 size, std::string_view sprite, std::string_view color,
           bool sliced = false) {
  Json node = Ui(name, position, size);
  Json image = {{"type", "Image"}};
  if (!sprite.empty()) image["sprite"] = sprite;
  if (sliced) image["imageType"] = "Sliced";
  image["color"] = color;
  image["preserveAspect"] = !sliced && !sprite.empty();
  image["raycastTarget"] = false;
  AddComponent(node, image);
  return node;
}

Json Icon(std::string_view name, V2 position, double size, std::string_view sprite) {
  return Image(name, position, {size, size}, sprite, "#FFFFFF");
}

// A text; translated ones carry their key, numbers are written by code.
Json Label(std::string_view name, V2 position, V2 size, std::string_view text, int fontSize,
           std::string_view color, bool translated, std::string_view alignment = "MiddleCenter") {
  Json node = Ui(name, position, size);
  AddComponent(node, {{"type", "Text"},
                      {"text", text},
                      {"fontSize", fontSize},
                      {"alignment", alignment},
                      {"color", color},
                      {"resizeTextForBestFit", true},
                      {"resizeTextMinSize", fontSize * 2 / 5},
                      {"resizeTextMaxSize", fontSize},
                      {"raycastTarget", false}});
  if (translated) AddComponent(node, {{"type", "LangProxy"}});
  return node;
}

// A big toy button in a colour; the engine adds its collider and the "Button" tag.
Json ButtonNode(std::string_view name, V2 position, V2 size, std::string_view color,
                std::string_view sprite = "Atlas/Common/button") {
  Json node = Image(name, position, size, sprite, color, sprite == "Atlas/Common/button");
  node["components"].back()["raycastTarget"] = true;
  SetTag(node, "Button");
  AddComponent(node, {{"type", "Button"}});
  return node;
}

// The grey cover of a button that cannot be afforded, drawn under its icon and text.
Json GreyCover(std::string_view name, V2 size) {
  return Image(name, {}, size, "Atlas/Common/button", kGrey, true);
}

// A face that swallows taps: a tap on it is neither a button nor the ground.
// Its box sits just behind the face (the canvas looks along +z), so a ray
// meets the buttons on it first.
void AddFaceCollider(Json& node, V2 size) {
  SetTag(node, "UI");
  AddComponent(node,
               {{"type", "BoxCollider"}, {"center", Arr({0, 0, 2})}, {"size", Arr({size.x, size.y, 1})}});
}

Json Panel(V2 size) {
  // The shadow sprite's margins lie outside the face.
  return Image("Bg", {0, -3}, {size.x + 24, size.y + 30}, "Atlas/Common/panel_shadow", kCream, true);
}

// The tutorial's pointer above a control, bobbing.
Json Guide(std::string_view name, V2 position) {
  Json guide = Ui(name, position, {80, 100});
  AddComponent(guide, {{"type", "Animator"}, {"controller", "Anim/GuideBob"}});
  Add(guide, Icon("Arrow", {}, 100, "Atlas/Icons/guide"));
  SetActive(guide, false);
  return guide;
}

Json WorldCanvas(std::string_view name, Vec position, Vec rotation, V2 size, double scale = kCanvasScale) {
  Json node = Node(name, position, rotation, {scale, scale, scale});
  AddComponent(node, {{"type", "RectTransform"}, {"sizeDelta", Pair(size)}});
  AddComponent(node, {{"type", "Canvas"}, {"renderMode", "WorldSpace"}});
  AddComponent(node, {{"type", "GraphicRaycaster"}});
  return node;
}

// A price button: cover, icon, a small caption over the price, and the price.
Json PriceButton(std::string_view name, V2 position, V2 size, std::string_view caption,
                 std::string_view iconSprite, std::string_view coverName) {
  Json button = ButtonNode(name, position, size, kGreen);
  AddComponent(button, {{"type", "Animator"}, {"controller", "Anim/Pulse"}});
  Add(button, GreyCover(coverName, size));
  Add(button, Icon("Icon", {-size.x / 2 + 52, 4}, 64, iconSprite));
  Add(button, Label("Caption", {34, 26}, {size.x - 130, 34}, caption, 28, "#FFFFFF", true));
  Add(button, Label("Text", {34, -14}, {size.x - 130, 56}, "0", 46, "#FFFFFF", false));
  return button;
}

// Coins bursting from a level-up button; the node undoes the canvas scale so sizes are in world units.
Json CoinBurst() {
  BurstSpec spec;
  spec.count = 16;
  spec.startColor = "#FFD43B";
  spec.gravity = 0.6;
  Json fx = Burst("FX_box_ui", {}, spec);
  fx["scale"] = Arr({1 / kCanvasScale, 1 / kCanvasScale, 1 / kCanvasScale});
  return fx;
}

// The hint button that opens a level-up panel: a round button with an up arrow.
Json HintButton(bool withResetBadge) {
  Json hint = ButtonNode("HintBtn", {}, {104, 104}, kOrange, "Atlas/Common/circle");
  AddComponent(hint, {{"type", "Animator"}, {"controller", "Anim/HintBtn"}});
  Add(hint, Icon("Arrow", {0, 2}, 60, "Atlas/Icons/arrow_up"));
  if (withResetBadge) {
    Json badge = Image("HintBtn2", {38, 38}, {44, 44}, "Atlas/Common/circle", "#E4572E");
    Add(badge, Label("Mark", {0, 2}, {40, 40}, "!", 30, "#FFFFFF", false));
    SetActive(badge, false);
    Add(hint, badge);
  }
  return hint;
}

// "BG/LevelUp" with its animator; the face itself, "LevelUpBg", is filled by the caller.
Json LevelUpNode(Json face) {
  Json levelUp = Ui("LevelUp", {}, {440, 420});
  AddComponent(levelUp, {{"type", "Animator"}, {"controller", "Anim/LevelUpPanel"}});
  Add(levelUp, std::move(face));
  return levelUp;
}

Json LockPanel() {
  constexpr V2 kSize{320, 150};
  Json lock = WorldCanvas("Lock", {}, kFaceCamera, kSize);
  Json button = PriceButton("btnUpgrade", {0, 0}, {300, 130}, "Unlock", "Atlas/Icons/coin", "Bg2");
  button["position"] = Arr({0, 0, -kPanelLift});
  Add(button, Guide("Guide", {0, 130}));
  Add(lock, button);
  return lock;
}

// The timer panel's anchor on the box line sits near the screen's right
// edge, under the currency bar and the new-floor button: the panel stands
// up and to the left of it, a little smaller than the others, so that on a
// 9:16 phone it stays whole and clear of both.
Json TimeLockPanel() {
  constexpr V2 kSize{440, 330};
  constexpr V2 kRaised{-230, 150};
  constexpr double kTimeLockScale = kCanvasScale * 0.85;
  Json timeLock = WorldCanvas("TimeLock", {}, kFaceCamera, kSize, kTimeLockScale);

  Json permit = Ui("BuildingPermit", kRaised, kSize);
  permit["position"] = Arr({0, 0, -kPanelLift});
  AddFaceCollider(permit, kSize);
  Add(permit, Panel(kSize));
  Add(permit, Icon("Icon", {-160, 90}, 76, "Atlas/Icons/clock"));
  Add(permit, Label("Title", {40, 90}, {300, 60}, "Building Permit", 40, kInk, true));
  Add(permit, PriceButton("btnUpgrade", {0, -50}, {390, 130}, "Build", "Atlas/Icons/coin", "Bg2"));
  Add(timeLock, permit);

  Json pending = Ui("BuildingPermitPending", kRaised, kSize);
  pending["position"] = Arr({0, 0, -kPanelLift});
  AddFaceCollider(pending, kSize);
  Add(pending, Panel(kSize));
  Add(pending, Label("Title", {0, 118}, {400, 48}, "Under construction", 32, kInk, true));
  Add(pending, Icon("Icon", {-130, 50}, 72, "Atlas/Icons/clock"));
  Add(pending, Label("TextTime", {40, 50}, {270, 76}, "0:00:00", 58, kInk, false));
  Json diamond = ButtonNode("btnDiamond", {-105, -80}, {200, 120}, kBlue);
  Add(diamond, Icon("Icon", {-56, 4}, 60, "Atlas/Icons/diamond"));
  Add(diamond, Label("Text", {26, 2}, {120, 64}, "0", 46, "#FFFFFF", false));
  Add(pending, diamond);
  Json ad = ButtonNode("btnSkip", {105, -80}, {200, 120}, kOrange);
  // The caption under the icon has the button's width, and one line's height,
  // so the longest translation ("Überspringen") shrinks rather than breaks.
  Add(ad, Icon("Icon", {0, 22}, 54, "Atlas/Icons/ad"));
  Add(ad, Label("Caption", {0, -30}, {184, 40}, "Skip", 32, "#FFFFFF", true));
  Add(pending, ad);
  SetActive(pending, false);
  Add(timeLock, pending);
  SetActive(timeLock, false);
  return timeLock;
}

// The lit stars and, behind them, the dark row they fill.
void AddStars(Json& face, V2 position) {
  Json back = Ui("starsBg", position, {220, 44});
  Json lit = Ui("stars", position, {220, 44});
  for (int i = 0; i < 5; ++i) {
    V2 at{-84.0 + 42.0 * i, 0};
    Add(back, Image("Star", at, {38, 38}, "Atlas/Icons/star", "#33333366"));
    Add(lit, Icon("Star" + std::to_string(i + 1), at, 38, "Atlas/Icons/star"));
  }
  Add(face, back);
  Add(face, lit);
}

// The face of a level-up panel, drawn over every other panel while open.
Json OpenFace(V2 size, double offsetX = 0) {
  Json face = Ui("LevelUpBg", {offsetX, 235}, size);
  face["position"] = Arr({0, 0, -kOpenPanelLift});
  AddComponent(face, {{"type", "Canvas"}, {"overrideSorting", true}, {"sortingOrder", kOpenPanelOrder}});
  AddComponent(face, {{"type", "GraphicRaycaster"}});
  return face;
}

Json FloorFace() {
  constexpr V2 kSize{420, 300};
  Json face = OpenFace(kSize);
  AddFaceCollider(face, kSize);
  SetActive(face, false);
  Add(face, Panel(kSize));
  Json level = Label("txtLv", {-96, 104}, {150, 52}, "Lv1", 40, kInk, false, "MiddleLeft");
  Json medal = Icon("IconMedal", {-106, 2}, 62, "Atlas/UI/ranking1");
  SetActive(medal, false);
  Add(level, medal);
  Add(face, level);
  AddStars(face, {98, 104});
  Json bar = Image("fillBg", {0, 58}, {376, 24}, "", "#333D5C40");
  Json fill = Image("fill", {}, {376, 24}, "", kGreen);
  fill["components"].back()["imageType"] = "Filled";
  fill["components"].back()["fillMethod"] = "Horizontal";
  Add(bar, fill);
  Add(face, bar);
  Add(face, Icon("IncomeIcon", {-150, 8}, 52, "Atlas/Icons/coin"));
  Add(face, Label("TextEfficiency", {20, 8}, {280, 56}, "0", 42, kInk, false, "MiddleLeft"));

  Json upgrade = ButtonNode("btnUpgrade", {0, -84}, {380, 110}, kGreen);
  Add(upgrade, GreyCover("Not", {380, 110}));
  Json max = Image("Max", {}, {380, 110}, "Atlas/Common/button", kGold, true);
  SetActive(max, false);
  Add(upgrade, max);
  Add(upgrade, Icon("Icon", {-140, 4}, 56, "Atlas/Icons/arrow_up"));
  Add(upgrade, Label("Text", {24, 2}, {260, 70}, "0", 48, "#FFFFFF", false));
  Add(upgrade, Guide("Guide", {130, 100}));
  Add(upgrade, CoinBurst());
  Add(face, upgrade);

  Json reset = ButtonNode("btnReset", {0, -84}, {380, 110}, kPurple);
  Add(reset, Icon("Icon", {-140, 4}, 62, "Atlas/Icons/ad"));
  Add(reset, Label("Caption", {24, 2}, {260, 70}, "Reset", 44, "#FFFFFF", true));
  SetActive(reset, false);
  Add(face, reset);
  return face;
}

Json ArmFace() {
  constexpr V2 kSize{420, 300};
  // The arm stands at the belt's start, near the screen's left edge in the
  // tutorial's close view: its face leans right to stay whole.
  constexpr double kLeanRight = 140;
  Json face = OpenFace(kSize, kLeanRight);
  AddFaceCollider(face, kSize);
  SetActive(face, false);
  Add(face, Panel(kSize));
  // Two rows: the name and the level, then what the arm produces.
  Add(face, Label("Title", {-50, 104}, {270, 50}, "Robotic Arm", 36, kInk, true, "MiddleLeft"));
  Add(face, Label("TextLV", {120, 104}, {140, 50}, "Lv1", 38, kInk, false, "MiddleRight"));
  Add(face, Label("Caption", {-70, 46}, {230, 44}, "Production", 30, kInk, true, "MiddleLeft"));
  Add(face, Label("txtInfo", {110, 46}, {150, 52}, "0/s", 40, kInk, false, "MiddleRight"));
  Json buy = ButtonNode("Buy", {0, -64}, {380, 120}, kGreen);
  Add(buy, GreyCover("Not", {380, 120}));
  Json max = Image("Max", {}, {380, 120}, "Atlas/Common/button", kGold, true);
  SetActive(max, false);
  Add(buy, max);
  Add(buy, Icon("Icon", {-140, 4}, 56, "Atlas/Icons/arrow_up"));
  Add(buy, Label("Text", {24, 2}, {260, 70}, "0", 48, "#FFFFFF", false));
  Add(buy, Guide("Guide", {130, 110}));
  Add(face, buy);
  return face;
}

// The level-up panel's canvas: the hint button on the anchor, its pointer
// above it and the face above that.
Json UpgradeCanvas(Json face, bool withResetBadge) {
  Json bg = WorldCanvas("BG", {}, {}, {440, 420});
  bg["components"][1]["sortingOrder"] = kHintOrder;
  Add(bg, HintButton(withResetBadge));
  Add(bg, Guide("Guide", {0, 105}));
  Add(bg, LevelUpNode(std::move(face)));
  return bg;
}

}  // namespace

Json FactoryPanelTemplate() {
  Json root = Node("FactoryUI");
  Add(root, LockPanel());
  Add(root, TimeLockPanel());
  return root;
}

Json FloorPanelTemplate() {
  Json root = Node("Level UP UI", {}, kFaceCamera);
  Add(root, UpgradeCanvas(FloorFace(), true));
  return root;
}

Json ArmPanel(std::string_view name, Vec position) {
  Json root = Node(name, position, kFaceCamera);
  Add(root, UpgradeCanvas(ArmFace(), false));
  return root;
}

Json ProductBubble(Vec position) {
  constexpr V2 kSize{150, 150};
  Json bubble = WorldCanvas("State", position, kFaceCamera, kSize);
  bubble["tag"] = "Button";
  AddComponent(
      bubble,
      {{"type", "Image"}, {"sprite", "Atlas/Common/circle"}, {"color", "#FFFFFF"}, {"raycastTarget", true}});
  AddComponent(bubble, {{"type", "Button"}});
  Json box = Ui("Box", {}, {116, 116});
  Add(box, Image("Box", {}, {108, 108}, "", "#FFFFFF"));
  box["children"].back()["components"].back()["preserveAspect"] = true;
  Add(bubble, box);
  Add(bubble, Guide("Guide", {0, 130}));
  SetActive(bubble, false);
  return bubble;
}

}  // namespace content
