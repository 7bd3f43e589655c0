/*
 * Ties each UI component type to the name that object templates use for it.
 */
#include "engine/ui/ui_components.h"

#include "engine/template/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/text_label.h"

namespace bw::engine {

// The strings are the names templates refer to, so changing one breaks the templates that use it,
// while renaming a C++ class alone does not. A new UI component needs its header included above
// and a line here. Text and TextLabel are separate entries because they are drawn by different
// routes: Text is a Graphic collected while its canvas is walked, whereas TextLabel needs no
// canvas and gets a world batch of its own.
void RegisterUiComponents() {
  ComponentRegistry::Register<RectTransform>("RectTransform");
  ComponentRegistry::Register<Canvas>("Canvas");
  ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
  ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
  ComponentRegistry::Register<Image>("Image");
  ComponentRegistry::Register<RawImage>("RawImage");
  ComponentRegistry::Register<Text>("Text");
  ComponentRegistry::Register<RectMask>("RectMask");
  ComponentRegistry::Register<Button>("Button");
  ComponentRegistry::Register<EventTrigger>("EventTrigger");
  ComponentRegistry::Register<ScrollRect>("ScrollRect");
  ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
  ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  ComponentRegistry::Register<RecyclingList>("RecyclingList");
  ComponentRegistry::Register<TextLabel>("TextLabel");
}

}  // namespace bw::engine
