// Registers the UI module's components with the object templates
// ("RectTransform", "Canvas", "CanvasGroup", "GraphicRaycaster", "Image",
// "RawImage", "Text", "RectMask", "Button", "EventTrigger", "ScrollRect",
// "GridLayoutGroup", "VerticalLayoutGroup", "HorizontalLayoutGroup",
// "RecyclingList", "TextLabel"). Called once at start-up; calling it again does no harm.
#pragma once

namespace bw::engine {

void RegisterUiComponents();

}  // namespace bw::engine
