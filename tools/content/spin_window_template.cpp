#include "spin_window_template.h"

#include <string>

#include "window_chrome.h"

namespace content {

namespace {

constexpr int kSlots = 8;
constexpr double kWheel = 520;
// The wheel's centre below the root's: room above for the line of text and the pointer.
constexpr double kWheelY = -30;

// One prize slot: a node the size of the wheel, turned about its centre by
// the game; on the slice at twelve o'clock its amount stands by the rim, where
// the slice is widest, and its icon nearer the hub.
Json Slot(int index) {
  Json slot = Fill("slot" + std::to_string(index + 1));
  Json& icon = Add(slot, At("Image", {0.5, 0.5}, {0, 118}, {70, 70}));
  Pivot(icon, {0.5, 0.5});
  Picture(icon, "Atlas/Icons/coin");
  Json& count = Add(slot, At("Text", {0.5, 0.5}, {0, 180}, {124, 44}));
  Pivot(count, {0.5, 0.5});
  // Dark on every slice's bright face.
  Label(count, "0", 34, false, Colour(0.14, 0.15, 0.24));
  return slot;
}

// The turning wheel; its only children are the slots.
Json Wheel() {
  Json wheel = At("spinBg", {0.5, 0.5}, {0, kWheelY}, {kWheel, kWheel});
  Pivot(wheel, {0.5, 0.5});
  Picture(wheel, "Atlas/Spin/wheel");
  for (int i = 0; i < kSlots; ++i) Add(wheel, Slot(i));
  return wheel;
}

Json SpinButton() {
  Json button = At("btnHire", {0.5, 0}, {0, 60}, {380, 124});
  Pivot(button, {0.5, 0});
  Picture(button, "Atlas/Common/button", kGreen, true, true);
  Press(button);
  Json& ad = Add(button, At("imgAd", {0, 0.5}, {22, 4}, {88, 88}));
  Pivot(ad, {0, 0.5});
  Picture(ad, "Atlas/Icons/ad");
  Json& text = Add(button, Fill("Text"));
  text["components"][0]["anchoredPosition"] = Pair({50, 4});
  text["components"][0]["sizeDelta"] = Pair({-130, -20});
  Label(text, "Spin", 52, true);
  return button;
}

}  // namespace

Json SpinWindowTemplate() {
  Json window = PopUpWindow("Win_SpinWindow", "SpinWindow");
  Json& root = Add(window, At("Root", {0.5, 0.5}, {0, 0}, {680, 1010}));
  Pivot(root, {0.5, 0.5});
  Json& bg = Add(root, Fill("BG"));
  Add(bg, PanelBackground("Lucky Spin"));
  Json& desc = Add(bg, At("txtRewardCount", {0.5, 1}, {0, -120}, {600, 80}));
  Pivot(desc, {0.5, 1});
  Label(desc, "Spin the lucky wheel for free cash and diamonds!", 30, true, kInk);
  Add(bg, Wheel());
  Json& hub = Add(bg, At("imgHub", {0.5, 0.5}, {0, kWheelY}, {104, 104}));
  Pivot(hub, {0.5, 0.5});
  Picture(hub, "Atlas/Spin/hub");
  // Over twelve o'clock, its tip in the slice the wheel stops on.
  Json& pointer = Add(bg, At("imgPointer", {0.5, 0.5}, {0, kWheelY + kWheel / 2 - 34}, {72, 96}));
  Pivot(pointer, {0.5, 0});
  Picture(pointer, "Atlas/Spin/pointer");
  Add(bg, SpinButton());
  Add(bg, CloseButton());
  return window;
}

}  // namespace content
