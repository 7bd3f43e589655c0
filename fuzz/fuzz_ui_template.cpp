// UI templates: instantiated under a screen-space canvas and laid out, as a
// window is when it opens, so rect, layout and text fields are all read and used.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/camera/screen.h"
#include "engine/scene/game_object.h"
#include "engine/template/object_template.h"
#include "engine/ui/canvas.h"
#include "engine_components.h"
#include "fuzz_log.h"

namespace {

bw::engine::GameObject* canvas = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bw::fuzz::QuietLog();
  bw::fuzz::RegisterEngineComponents();
  bw::engine::Screen::SetSize(750, 1334);
  canvas = bw::engine::GameObject::Create("Canvas");
  canvas->AddComponent<bw::engine::Canvas>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::shared_ptr<const bw::engine::ObjectTemplate> parsed =
      bw::engine::ObjectTemplate::Parse(text, "ui/Win_Fuzz");
  if (!parsed) return 0;
  bw::engine::GameObject* window = bw::engine::Instantiate(*parsed, &canvas->transform());
  bw::engine::Canvas::ForceUpdateCanvases();
  bw::engine::GameObject::DestroyImmediate(window);
  return 0;
}
