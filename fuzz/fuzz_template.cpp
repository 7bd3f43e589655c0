// Object templates: parsed, then instantiated with every engine component type
// known, so each component's field loader reads the damaged values, then destroyed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/scene/game_object.h"
#include "engine/template/object_template.h"
#include "engine_components.h"
#include "fuzz_log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bw::fuzz::QuietLog();
  bw::fuzz::RegisterEngineComponents();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::shared_ptr<const bw::engine::ObjectTemplate> parsed =
      bw::engine::ObjectTemplate::Parse(text, "Prefab/Fuzz/Input");
  if (!parsed) return 0;
  bw::engine::GameObject::DestroyImmediate(bw::engine::Instantiate(*parsed));
  return 0;
}
