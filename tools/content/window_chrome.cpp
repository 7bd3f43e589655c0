/*
 * Builds the JSON nodes that pop-up windows have in common. Each function returns a finished
 * subtree by value, and none adds itself to another, so the caller decides how root, panel and
 * close button are nested. Only names, title text and window class vary; layer, colours and sizes
 * are fixed here.
 */
#include "window_chrome.h"

namespace content {

const Json kInk = Colour(0.2, 0.24, 0.36);
const Json kMuted = Colour(0.38, 0.42, 0.52);

Json PopUpWindow(std::string_view name, std::string_view windowClass) {
  Json window = Fill(name);
  window["layer"] = 5;
  AddComponent(window, {{"type", "WindowInfo"},
                        {"windowType", "Modal"},
                        {"openAnimType", "Alpha"},
                        {"closeAnimType", "None"},
                        {"animTime", Num(0.2)}});
  AddComponent(window, {{"type", "CanvasGroup"}});
  AddComponent(window, {{"type", windowClass}});
  AddComponent(window,
               {{"type", "Image"}, {"color", Colour(0.05, 0.07, 0.12, 0.62)}, {"raycastTarget", true}});
  return window;
}

Json PanelBackground(std::string_view title) {
  Json bg = Fill("imgBG");
  Picture(bg, "Atlas/Common/panel_shadow", Colour(1, 0.98, 0.94), true);
  // A reference, because the picture and the title must land in the node held by bg; a plain Json
  // would fill in a copy.
  Json& banner = Add(bg, At("imgBanner", {0.5, 1}, {0, -18}, {480, 96}));
  Picture(banner, "Atlas/Common/button", Colour(1, 0.62, 0.2), true);
  Label(Add(banner, Fill("txtTitle", {20, 8})), title, 48, true);
  return bg;
}

Json CloseButton() {
  Json button = At("btnClose", {1, 1}, {14, 14}, {92, 96});
  Picture(button, "Atlas/Common/button", kBadge, true, true);
  Press(button);
  Label(Add(button, Fill("Text", {10, 10})), "X", 44, false);
  return button;
}

}  // namespace content
