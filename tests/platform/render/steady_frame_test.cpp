// A steady scene is drawn from the buffers kept since the last frame: no heap
// allocation in the renderer once the scene has settled, moving parts included.
#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/scene/scene.h"
#include "render_fixture.h"
#include "test_scene.h"

namespace {
std::atomic<long> allocations{0};
}

// Counts every C++ allocation of the process (the GL driver allocates with
// malloc). Not under AddressSanitizer, whose own replacements these would fight.
#ifndef __SANITIZE_ADDRESS__
// g++ cannot see that these replace the library's pair and warns of a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
#endif

namespace bw::platform::test {
namespace {

class SteadyFrame : public RenderTest {};

TEST_F(SteadyFrame, DrawingASettledSceneWithMovingPartsAllocatesNothing) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "allocations are counted in builds without AddressSanitizer";
#endif
  TestScene scene = TestScene::Build();
  for (int i = 0; i < 60; ++i) {
    scene.crate->transform().Translate({0.01f, 0, 0});
    Frame();
  }
  ui_.Build();
  long before = allocations.load();
  for (int i = 0; i < 10; ++i) {
    scene.crate->transform().Translate({0.01f, 0, 0});
    scene.belt.SetMainTextureOffset({0.01f * static_cast<float>(i), 0});
    renderer_.Render(engine::Scene::Current(), target_, &ui_);
  }
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_EQ(renderer_.stats().instancedDraws, 1) << "the crate kept moving";
}

}  // namespace
}  // namespace bw::platform::test
