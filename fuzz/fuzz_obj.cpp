// Wavefront OBJ text to a mesh.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/render/obj_mesh.h"
#include "fuzz_log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bw::fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Passed by pointer and length, so a zero byte inside the input does not cut the text short.
  bw::engine::ParseObjMesh(std::string_view(reinterpret_cast<const char*>(data), size), "Fuzz");
  return 0;
}
