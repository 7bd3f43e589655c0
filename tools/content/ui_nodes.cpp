/*
 * Makes the Json nodes that the window templates are put together from: a name and a list of
 * components. At and Fill start a node with its RectTransform at index 0, which Pivot then edits
 * by that index, while Picture, Label and Press add further components. These return the node they
 * were given, so calls can be nested.
 */
#include "ui_nodes.h"

namespace content {

Json Pair(V2 v) { return Json::array({Num(v.x), Num(v.y)}); }

Json Colour(double r, double g, double b, double a) { return Json::array({Num(r), Num(g), Num(b), Num(a)}); }

// Both anchors are one point, so sizeDelta is the node's actual size. The pivot starts equal to
// the anchor; moving it later shifts the node, as `position` places the pivot.
Json At(std::string_view name, V2 anchor, V2 position, V2 size) {
  return {{"name", name},
          {"components", Json::array({{{"type", "RectTransform"},
                                       {"anchorMin", Pair(anchor)},
                                       {"anchorMax", Pair(anchor)},
                                       {"pivot", Pair(anchor)},
                                       {"anchoredPosition", Pair(position)},
                                       {"sizeDelta", Pair(size)}}})}};
}

// The anchors span the parent, so sizeDelta is the difference from the parent's size: an inset of
// {20, 8} gives {-40, -16}.
Json Fill(std::string_view name, V2 inset) {
  return {{"name", name},
          {"components", Json::array({{{"type", "RectTransform"},
                                       {"anchorMin", Pair({0, 0})},
                                       {"anchorMax", Pair({1, 1})},
                                       {"anchoredPosition", Pair({0, 0})},
                                       {"sizeDelta", Pair({-2 * inset.x, -2 * inset.y})}}})}};
}

Json& Pivot(Json& node, V2 pivot) {
  node["components"][0]["pivot"] = Pair(pivot);
  return node;
}

Json& Picture(Json& node, std::string_view sprite, const Json& colour, bool sliced, bool raycast) {
  Json image{{"type", "Image"}, {"color", colour}, {"raycastTarget", raycast}};
  if (!sprite.empty()) image["sprite"] = sprite;
  // Sliced images stretch their middle and keep their borders; others keep their proportions
  // inside the node.
  if (sliced)
    image["imageType"] = "Sliced";
  else
    image["preserveAspect"] = true;
  AddComponent(node, std::move(image));
  return node;
}

Json& Label(Json& node, std::string_view text, int size, bool translated, const Json& colour,
            std::string_view alignment) {
  AddComponent(node, {{"type", "Text"},
                      {"text", text},
                      {"fontSize", size},
                      {"alignment", alignment},
                      {"color", colour},
                      {"resizeTextForBestFit", true},
                      {"resizeTextMinSize", size / 2},
                      {"resizeTextMaxSize", size},
                      {"raycastTarget", false}});
  // The text doubles as the translation key, so rewording a translated label also changes its key.
  if (translated) AddComponent(node, {{"type", "LangProxy"}, {"key", text}});
  return node;
}

Json& Press(Json& node) {
  AddComponent(node, {{"type", "Button"}});
  return node;
}

}  // namespace content
