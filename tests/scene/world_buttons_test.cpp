// What a ray from the main camera finds, as the main screen's input catcher
// casts it: the panels' buttons and the machines are "Button"s, the empty
// ground is something else, and products on the belt stay in reach.
#include "engine/camera/camera.h"
#include "engine/physics/physics.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "panel_game.h"
#include "scene/product_view.h"

namespace bw::test {
namespace {

// Checks what lies under a tap by sending a ray from the main camera through the screen point of a
// world position. The set-up opens the first floor, moves the guide on, adds cash and updates the
// canvases, so that the hint buttons can be aimed at. The tests compare the object hit and its
// tag, first for buttons, machine and ground, then for products on the belt, and last go through
// the console's tap command by path.
class WorldButtonsTest : public PanelGame {
 protected:
  void SetUp() override {
    PanelGame::SetUp();
    OpenFirstFloor();
    SetGuide(20);
    Run("addcash 1e9");
    engine::Canvas::ForceUpdateCanvases();
  }
  // The object a tap on the screen point of `world` hits.
  static engine::GameObject* HitAt(engine::Vector3 world) {
    // The point goes to the screen and back out as a ray, so whatever stands nearer to the camera
    // on that line is returned instead of the object aimed at. Null means that the ray met no
    // collider.
    engine::Camera* camera = engine::Camera::Main();
    engine::Vector3 s = camera->WorldToScreenPoint(world);
    std::optional<engine::RaycastHit> hit = engine::Physics::Raycast(camera->ScreenPointToRay({s.x, s.y}));
    return hit ? &hit->collider->gameObject() : nullptr;
  }
};

TEST_F(WorldButtonsTest, ARayFindsThePanelsButtonsTheMachinesAndTheGround) {
  const struct {
    const char* what;
    engine::Vector3 at;
    engine::GameObject* expected;
  } cases[] = {
      {"floor 1's hint", Floor_UI(1).btnUI->transform().position(), &Floor_UI(1).btnUI->gameObject()},
      {"the arm's hint", Arm_UI().btnUI->transform().position(), &Arm_UI().btnUI->gameObject()},
      {"the build permit", Factory_UI().btnBuilding->transform().position(),
       &Factory_UI().btnBuilding->gameObject()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject* hit = HitAt(c.at);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit, c.expected);
    EXPECT_TRUE(hit->CompareTag("Button"));
  }
  // Pressing the hint opens the floor's panel. The frames and the canvas update come before the
  // level-up button's position is read, so that the ray is aimed at where it ends up.
  Floor_UI(1).btnUI->Press();
  Frames(30);
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_EQ(HitAt(Floor_UI(1).btnUpgrade->transform().position()), &Floor_UI(1).btnUpgrade->gameObject())
      << "the open panel's level-up";
  // The panel is closed again before the machine is aimed at, as it could otherwise catch the ray.
  Send::SendMsg(SendType::CloseUpgradeUI);
  Frames(30);

  engine::GameObject* machine = HitAt(Floor(1).Tran->position() + engine::Vector3{0, 0.5f, 0});
  ASSERT_NE(machine, nullptr);
  EXPECT_EQ(machine, Floor(1).go);
  EXPECT_TRUE(machine->CompareTag("Button"));

  engine::GameObject* ground = HitAt({6, 0, 6});
  ASSERT_NE(ground, nullptr) << "a tap on the empty ground hits nothing";
  EXPECT_FALSE(ground->CompareTag("Button"));
  EXPECT_FALSE(ground->CompareTag("UI"));
}

TEST_F(WorldButtonsTest, AProductOnTheBeltIsNotHiddenBehindAButton) {
  Seconds(6);
  // Without a product the loop below would pass having checked nothing.
  ASSERT_FALSE(Arm().products.empty());
  for (const auto& product : Arm().products) {
    engine::GameObject* hit = HitAt(product->Tran->position() + engine::Vector3{0, 0.4f, 0});
    ASSERT_NE(hit, nullptr);
    EXPECT_FALSE(hit->CompareTag("Button")) << "a product at " << product->Tran->position().x;
  }
}

TEST_F(WorldButtonsTest, TheConsoleTapsAWorldButtonByItsPathAndTellsWhichPanelIsOpen) {
  // The tap command and the panels part of the state come from these two registrations, so they
  // precede the first use of either.
  app::RegisterUiCommands(console());
  app::RegisterPanelCommands(console());
  EXPECT_EQ(State()["panels"]["open"], "none");
  EXPECT_EQ(Run("tap Floor_1/FloorUIPos/Level UP UI(Clone)/BG/HintBtn"), "ok\n");
  nlohmann::json panels = State()["panels"];
  EXPECT_EQ(panels["open"], "floor 1");
  EXPECT_EQ(panels["panel"]["level"], "Lv1");
  // The floor's panel is still open at this tap; the state afterwards names the arm's alone.
  EXPECT_EQ(Run("tap ProcessingPoint"), "ok\n") << "the arm itself";
  EXPECT_EQ(State()["panels"]["open"], "arm");
  EXPECT_EQ(Run("tap Floor_2"), "error: Floor_2 is not active\n") << "a floor still to build";
}

}  // namespace
}  // namespace bw::test
