/*
 * Loads one window written as JSON and checks that its nodes and components carry the values given
 * there. The string is parsed into a template, instantiated under a canvas, and laid out by a
 * canvas update before any rectangle is read. Two entries name things that do not exist, a sprite
 * and a movement type; each must leave a warning and a default value while the rest of the window
 * still loads.
 */
#include "engine/log/debug.h"
#include "engine/template/object_template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using namespace bw::engine;

namespace {

class UiTemplateTest : public bw::test::UiFixture {};

// Node references are paths relative to the node that holds the component: "../" on btnClose means
// Root, and "Content" on Scroll means its child.
constexpr const char* kWindow = R"({
  "name": "Win_Test", "layer": 5,
  "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                 {"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false}],
  "children": [
    {"name": "Root", "components": [
       {"type": "RectTransform", "sizeDelta": [500, 400]},
       {"type": "Image", "color": "#FF000080", "sprite": "Atlas/None/missing"}],
     "children": [
       {"name": "btnClose", "components": [
          {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
           "anchoredPosition": [-10, -10], "sizeDelta": [60, 60]},
          {"type": "Image", "imageType": "Sliced"},
          {"type": "Button", "targetGraphic": "../", "pressedColor": [0.5, 0.5, 0.5]}]},
       {"name": "txtTitle", "components": [
          {"type": "RectTransform", "sizeDelta": [400, 80]},
          {"type": "Text", "text": "Hello", "fontSize": 32, "alignment": "MiddleCenter",
           "horizontalOverflow": "Overflow", "raycastTarget": false}]},
       {"name": "Scroll", "components": [
          {"type": "RectTransform", "sizeDelta": [400, 200]},
          {"type": "ScrollRect", "content": "Content", "horizontal": false, "movementType": "Sideways"}],
        "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]}]}]
})";

}  // namespace

TEST_F(UiTemplateTest, UiTreesLoadThroughObjectTemplates) {
  // The log outlives a single test, so it is emptied first; otherwise an older entry could satisfy
  // the warning checks below.
  Debug::ClearEntries();
  auto t = ObjectTemplate::Parse(kWindow, "ui/Win_Test");
  ASSERT_NE(t, nullptr);
  GameObject* canvas = MakeCanvas();
  GameObject* win = Instantiate(*t, &canvas->transform());
  Canvas::ForceUpdateCanvases();

  EXPECT_EQ(RectTransform::Of(*win).size(), RectTransform::Of(*canvas).size()) << "stretched over the canvas";
  EXPECT_FLOAT_EQ(win->GetComponent<CanvasGroup>()->alpha(), 0.5f);
  EXPECT_FALSE(win->GetComponent<CanvasGroup>()->blocksRaycasts());

  GameObject* root = &win->transform().Find("Root")->gameObject();
  // The last pair of hex digits is alpha: 0x80 is 128 of 255.
  EXPECT_EQ(root->GetComponent<Image>()->color(), Color(1, 0, 0, 128.0f / 255.0f));
  EXPECT_EQ(root->GetComponent<Image>()->sprite(), nullptr);
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "Atlas/None/missing"));

  GameObject* close = &win->transform().Find("Root/btnClose")->gameObject();
  EXPECT_EQ(close->GetComponent<Image>()->type(), Image::Type::Sliced);
  Button* button = close->GetComponent<Button>();
  EXPECT_EQ(button->targetGraphic(), root->GetComponent<Image>()) << "a node reference";
  // A colour given with three numbers gets alpha 1.
  EXPECT_EQ(button->colors().pressedColor, Color(0.5f, 0.5f, 0.5f, 1));
  // Root is 500 x 400 around its centre, so its top right corner is (250, 200). The button's pivot
  // is its own top right corner, so the offset of -10, -10 puts that corner at (240, 190) whatever
  // the button's size.
  Vector3 topRight = root->transform().InverseTransformPoint(RectTransform::Of(*close).GetWorldCorners()[2]);
  EXPECT_NEAR(topRight.x, 240.0f, 1e-3f);
  EXPECT_NEAR(topRight.y, 190.0f, 1e-3f);

  Text* title = win->transform().Find("Root/txtTitle")->gameObject().GetComponent<Text>();
  EXPECT_EQ(title->text(), "Hello");
  EXPECT_EQ(title->fontSize(), 32);
  EXPECT_EQ(title->alignment(), TextAnchor::MiddleCenter);
  EXPECT_FALSE(title->wrap());
  EXPECT_FALSE(title->raycastTarget());

  ScrollRect* scroll = win->transform().Find("Root/Scroll")->gameObject().GetComponent<ScrollRect>();
  EXPECT_EQ(&scroll->content()->gameObject(), &win->transform().Find("Root/Scroll/Content")->gameObject());
  EXPECT_FALSE(scroll->horizontal());
  // The unknown name "Sideways" falls back to Elastic.
  EXPECT_EQ(scroll->movementType(), ScrollRect::MovementType::Elastic);
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "Sideways"));
}
