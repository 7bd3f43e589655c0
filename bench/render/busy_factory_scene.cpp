/*
 * Builds a fixed, repeatable scene in the current engine scene and moves parts of it as time
 * advances. The constructor first writes its own small textures, a sprite border file and a font
 * copy under the given root, then points the resource loader there, because the belt material and
 * the HUD panels load from it by path. Objects that move are kept in members, and Animate derives
 * their poses from one accumulated clock, so equal steps give equal frames. The destructor empties
 * the whole current scene, not just what was built here.
 */
#include "busy_factory_scene.h"

#include <cmath>
#include <fstream>
#include <string>

#include "engine/camera/camera.h"
#include "engine/camera/ui_camera.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/layers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitive_mesh.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "platform/sdl/png_file.h"

namespace bw::bench {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::PrimitiveType;
using engine::Vector2;
using engine::Vector3;

namespace {

// Calls pixel(x, y) for every pixel, row by row, and stores the colour as four bytes in RGBA
// order. Components must lie in 0 to 1: they are scaled by 255 and truncated, so 0.25 becomes 63.
void WriteImage(const std::filesystem::path& file, int w, int h, auto pixel) {
  platform::RgbaImage image;
  image.width = w;
  image.height = h;
  image.pixels.resize(static_cast<size_t>(w * h * 4));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Color c = pixel(x, y);
      uint8_t* p = &image.pixels[static_cast<size_t>(y * w + x) * 4];
      p[0] = static_cast<uint8_t>(c.r * 255);
      p[1] = static_cast<uint8_t>(c.g * 255);
      p[2] = static_cast<uint8_t>(c.b * 255);
      p[3] = static_cast<uint8_t>(c.a * 255);
    }
  std::filesystem::create_directories(file.parent_path());
  std::string error;
  platform::WritePng(file.string(), image, error);
}

Material Paint(Color c, std::string name) {
  Material m = Material::Create(std::move(name));
  m.SetColor(c);
  return m;
}

// Position and scale are relative to the parent; with a null parent the object becomes a root and
// they are world values.
GameObject* Shape(GameObject* parent, PrimitiveType type, const Material& m, Vector3 at, Vector3 scale) {
  GameObject* go = GameObject::Create("Part", parent ? &parent->transform() : nullptr);
  go->transform().SetLocalPosition(at);
  go->transform().SetLocalScale(scale);
  auto* r = go->AddComponent<engine::MeshRenderer>();
  r->SetMesh(engine::PrimitiveMesh(type));
  r->SetSharedMaterial(m);
  return go;
}

// Unlike Shape, this needs a parent. The layer is copied when the node is made, so a parent's
// layer has to be set before its children are added.
GameObject* UiNode(GameObject* parent, Vector2 at, Vector2 size) {
  GameObject* go = GameObject::Create("Node", &parent->transform());
  go->SetLayer(parent->layer());
  engine::RectTransform& r = engine::RectTransform::Of(*go);
  r.SetSizeDelta(size);
  r.SetAnchoredPosition(at);
  return go;
}

void Label(GameObject* parent, Vector2 at, Vector2 size, const char* text, int fontSize, Color color) {
  auto* t = UiNode(parent, at, size)->AddComponent<engine::Text>();
  t->SetText(text);
  t->SetFontSize(fontSize);
  t->SetAlignment(engine::TextAnchor::MiddleCenter);
  t->SetColor(color);
}

}  // namespace

BusyFactoryScene::BusyFactoryScene(const std::filesystem::path& root) {
  WriteImage(root / "Atlas" / "Bench" / "belt.png", 32, 32, [](int x, int) {
    return (x / 8) % 2 ? Color{0.25f, 0.25f, 0.3f} : Color{0.4f, 0.4f, 0.45f};
  });
  WriteImage(root / "Atlas" / "Bench" / "panel.png", 48, 48, [](int x, int y) {
    // dx and dy measure how far the pixel lies outside a central 24 pixel square, and d is the
    // distance to that square, which rounds the corners. Alpha is full below 10 and fades to
    // nothing at 12: pixel (0, 23) has d = 11.5 and alpha 0.25, while corner (0, 0) has d of about
    // 16.3 and is clear.
    float dx = std::fabs(x - 23.5f) - 12, dy = std::fabs(y - 23.5f) - 12;
    float d = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f));
    return Color{1, 1, 1, d < 10 ? 1.0f : (d < 12 ? (12 - d) / 2 : 0.0f)};
  });
  // The 20 pixel border holds the whole corner curve, which ends within 12 pixels of the edge, and
  // leaves 8 pixels in the middle to stretch. The directory exists because WriteImage created it,
  // and the temporary stream closes at the end of the statement, before the sprite is loaded.
  std::ofstream(root / "Atlas" / "Bench" / "panel.json") << R"({"border": [20, 20, 20, 20]})";
  std::filesystem::create_directories(root / "Fonts");
  std::filesystem::copy_file(std::filesystem::path(BW_ASSETS_DIR) / "Fonts" / "DejaVuSans.ttf",
                             root / "Fonts" / "DejaVuSans.ttf",
                             std::filesystem::copy_options::overwrite_existing);
  // Has to come after the files are written and before the first load by path, which is the belt
  // texture below.
  engine::Resources::SetRoot(root);

  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({-5, 16, 26});
  cam->transform().SetEulerAngles({53, 215, 0});
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(30);
  camera->SetBackgroundColor({0.62f, 0.8f, 0.9f});
  // Leaves the UI layer out of this camera, since the HUD is put on that layer and given its own
  // camera.
  camera->SetCullingMask(~engine::Layers::MaskOf(engine::Layers::UI));

  Shape(nullptr, PrimitiveType::Plane, Paint({0.72f, 0.78f, 0.62f}, "Ground"), {-12, 0, 30}, {120, 1, 120});

  // Kept as a member because Animate shifts its texture offset every frame.
  belt_ = Paint(Color::white(), "Belt");
  belt_.SetMainTexture("Atlas/Bench/belt");
  belt_.SetTextureScale(Material::kMainTex, {1, 12});
  Material rail = Paint({0.3f, 0.32f, 0.38f}, "Rail");
  // Each section starts where the one before it ends. Animate repeats the x and z of the first
  // three points for the product path, so a change here has to be made there too.
  const Vector3 sections[3][2] = {{{0, 0.3f, -1.4f}, {-15, 0.3f, -1.5f}},
                                  {{-15, 0.3f, -1.5f}, {-22.3f, 0.3f, 16}},
                                  {{-22.3f, 0.3f, 16}, {-7.4f, 0.3f, 43.2f}}};
  for (const auto& s : sections) {
    Vector3 d = s[1] - s[0];
    float length = d.magnitude();
    // The parts below are built along local z, and this yaw turns that axis onto the section's
    // direction. The first section runs almost straight along -x, which gives about -90.4 degrees.
    // Both ends share one height, so no pitch is needed.
    float yaw = std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg;
    GameObject* section = GameObject::Create("Section");
    section->transform().SetPosition((s[0] + s[1]) * 0.5f);
    section->transform().SetEulerAngles({0, yaw, 0});
    Shape(section, PrimitiveType::Box, belt_, {0, 0, 0}, {1.6f, 0.2f, length});
    Shape(section, PrimitiveType::Box, rail, {0.9f, 0, 0}, {0.2f, 0.5f, length});
    Shape(section, PrimitiveType::Box, rail, {-0.9f, 0, 0}, {0.2f, 0.5f, length});
    // Rollers start at one end and repeat every 3 units: the second section is about 18.96 long
    // and gets 7.
    for (float z = -length / 2; z < length / 2; z += 3)
      Shape(section, PrimitiveType::Cylinder, rail, {0, -0.2f, z}, {1.8f, 0.2f, 0.3f});
  }

  const Color themes[5] = {{0.95f, 0.55f, 0.2f},
                           {0.3f, 0.6f, 0.95f},
                           {0.35f, 0.8f, 0.45f},
                           {0.9f, 0.3f, 0.4f},
                           {0.7f, 0.45f, 0.9f}};
  Material steel = Paint({0.75f, 0.77f, 0.8f}, "Steel"), dark = Paint({0.25f, 0.27f, 0.3f}, "Dark");
  for (int f = 0; f < 10; ++f) {
    int section = f < 3 ? 0 : (f < 6 ? 1 : 2);
    float t = (static_cast<float>(f % 3) + 0.5f) / 3.0f;
    Vector3 along = sections[section][0] + (sections[section][1] - sections[section][0]) * t;
    GameObject* floor = GameObject::Create("Floor");
    // The -0.3 cancels the height of the belt points, so the floor's origin sits at y = 0. Floor 4
    // takes the middle of the second section and ends up at about (-15.15, 0, 7.25).
    floor->transform().SetPosition(along + Vector3{3.5f, -0.3f, 0});
    // Each floor makes its own theme material, so floors 0 and 5 match in colour without sharing a
    // material, while steel and dark are passed to all floors. This affects how far draws can be
    // combined.
    Material theme = Paint(themes[f % 5], "Theme");
    Shape(floor, PrimitiveType::Box, dark, {0, 0.1f, 0}, {5, 0.2f, 5});
    Shape(floor, PrimitiveType::Box, theme, {0, 1.2f, 0}, {3, 2, 3});
    Shape(floor, PrimitiveType::Box, steel, {0, 2.4f, 0}, {3.4f, 0.4f, 3.4f});
    Shape(floor, PrimitiveType::Cylinder, steel, {-1, 3.2f, 0}, {0.6f, 1.2f, 0.6f});
    Shape(floor, PrimitiveType::Cone, theme, {-1, 4.1f, 0}, {0.9f, 0.6f, 0.9f});
    Shape(floor, PrimitiveType::Sphere, theme, {1, 3.0f, 0.5f}, {1, 1, 1});
    Shape(floor, PrimitiveType::Box, dark, {-2.2f, 1.0f, 0}, {0.8f, 0.6f, 1.6f});
    for (int k = 0; k < 4; ++k)
      Shape(floor, PrimitiveType::Cylinder, dark, {-1.5f + static_cast<float>(k), 0.35f, 2.2f},
            {0.4f, 0.3f, 0.4f});
    // The count runs from 1 to 5 and then starts over, which makes 30 lamps over the ten floors,
    // each with a material of its own.
    for (int k = 0; k < f % 5 + 1; ++k)  // the level look: more lights for higher levels
      Shape(floor, PrimitiveType::Sphere, Paint({1, 0.9f, 0.4f}, "Lamp"),
            {1.4f, 2.8f, -1.4f + 0.6f * static_cast<float>(k)}, {0.3f, 0.3f, 0.3f});
  }

  // The parts are children placed around this pivot, so Animate turns the whole arm by rotating
  // one object.
  arm_ = GameObject::Create("Arm");
  arm_->transform().SetPosition({0, 1.2f, -1.4f});
  Material armPaint = Paint({0.95f, 0.75f, 0.2f}, "ArmPaint");
  Shape(arm_, PrimitiveType::Cylinder, dark, {0, -0.6f, 0}, {2, 0.4f, 2});
  Shape(arm_, PrimitiveType::Box, armPaint, {0, 0.8f, 0}, {0.6f, 2.4f, 0.6f});
  Shape(arm_, PrimitiveType::Box, armPaint, {0.9f, 2, 0}, {2.2f, 0.5f, 0.5f});
  Shape(arm_, PrimitiveType::Sphere, dark, {0, 2, 0}, {0.8f, 0.8f, 0.8f});
  Shape(arm_, PrimitiveType::Cone, dark, {1.9f, 1.5f, 0}, {0.6f, 0.8f, 0.6f});

  const Material productPaints[3] = {Paint({0.9f, 0.25f, 0.25f}, "ProductA"),
                                     Paint({0.25f, 0.7f, 0.9f}, "ProductB"),
                                     Paint({0.95f, 0.85f, 0.25f}, "ProductC")};
  const PrimitiveType productShapes[3] = {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Cylinder};
  // Shape and paint use the same index, so a given shape always has the same paint. All products
  // start at the origin until Animate places them.
  for (int i = 0; i < kProducts; ++i)
    products_.push_back(Shape(nullptr, productShapes[i % 3], productPaints[i % 3], {}, {0.7f, 0.7f, 0.7f}));

  Material crate = Paint({0.75f, 0.55f, 0.3f}, "Crate");
  for (int i = 0; i < 15; ++i)
    Shape(nullptr, PrimitiveType::Box, crate,
          {-25.0f + static_cast<float>(i % 5) * 1.1f, 0.5f, 45.0f + static_cast<float>(i / 5) * 1.1f},
          {1, 1, 1});
  worker_ = GameObject::Create("Worker");
  Shape(worker_, PrimitiveType::Cylinder, Paint({0.2f, 0.4f, 0.8f}, "Overall"), {0, 0.6f, 0},
        {0.7f, 1.2f, 0.7f});
  Shape(worker_, PrimitiveType::Sphere, Paint({0.95f, 0.8f, 0.65f}, "Skin"), {0, 1.5f, 0},
        {0.6f, 0.6f, 0.6f});
  Shape(worker_, PrimitiveType::Cone, Paint({0.95f, 0.8f, 0.1f}, "Helmet"), {0, 1.9f, 0}, {0.6f, 0.3f, 0.6f});
  GameObject* truck = GameObject::Create("Truck");
  truck->transform().SetPosition({-27.6f, 0, 50});
  Material truckPaint = Paint({0.9f, 0.2f, 0.2f}, "TruckPaint");
  Shape(truck, PrimitiveType::Box, truckPaint, {0, 1.2f, 2.5f}, {2.4f, 1.8f, 2});
  Shape(truck, PrimitiveType::Box, steel, {0, 1.5f, -1}, {2.6f, 2.4f, 5});
  // The quarter turn about z lays each cylinder's local y axis along the truck's x axis, so its
  // 0.3 y scale becomes the wheel's width.
  for (float z : {-2.5f, 0.5f, 2.5f})
    for (float x : {-1.2f, 1.2f})
      Shape(truck, PrimitiveType::Cylinder, dark, {x, 0.4f, z}, {0.8f, 0.3f, 0.8f})
          ->transform()
          .SetLocalEulerAngles({0, 0, 90});

  for (int i = 0; i < 3; ++i) {
    GameObject* fx = GameObject::Create("Coins");
    fx->transform().SetPosition({3.5f - 8.0f * static_cast<float>(i), 3, -1 + 9.0f * static_cast<float>(i)});
    auto* ps = fx->AddComponent<engine::ParticleSystem>();
    auto& p = ps->settings();
    p.loop = true;
    // With lifetimes of 0.8 to 1.2 seconds, this rate keeps roughly 48 to 72 particles alive,
    // under the cap of 80. The fixed seeds 1 to 3 make the effects differ from each other but not
    // between runs.
    p.rateOverTime = 60;
    p.startLifetime = {0.8f, 1.2f};
    p.startSpeed = {2, 4};
    p.startSize = {0.3f, 0.5f};
    p.startColor = {1, 0.85f, 0.2f};
    p.gravityModifier = 0.5f;
    p.maxParticles = 80;
    p.seed = static_cast<uint32_t>(i + 1);
    Material sparkle = Material::Create("Sparkle");
    sparkle.SetRenderQueue(Material::kTransparentQueue);
    ps->SetSharedMaterial(sparkle);
    ps->Play();
  }

  // Ten floating amounts over the floors.
  for (int i = 0; i < 10; ++i) {
    GameObject* label = GameObject::Create("Amount");
    auto* canvas = label->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    // At a scale of 0.02 the 300 by 100 canvas covers 6 by 2 world units. The rotation below
    // equals the main camera's, so the text faces it squarely and must change along with it.
    engine::RectTransform::Of(*label).SetSizeDelta({300, 100});
    label->transform().SetPosition(
        {3.5f - 2.0f * static_cast<float>(i), 6, -1 + 4.5f * static_cast<float>(i)});
    label->transform().SetEulerAngles({53, 215, 0});
    label->transform().SetLocalScale({0.02f, 0.02f, 0.02f});
    Label(label, {0, 0}, {300, 100}, "+1.25K", 60, {1, 0.95f, 0.3f});
  }

  // The HUD: a top bar with three currencies, a collect panel, five buttons.
  GameObject* uiCam = GameObject::Create("UICamera");
  uiCam->transform().SetPosition({0, -1000, 0});
  auto* uiCamera = uiCam->AddComponent<engine::Camera>();
  engine::UICamera::Configure(*uiCamera);
  GameObject* hud = GameObject::Create("HUD");
  // Set before any child is created, because UiNode copies the layer from its parent.
  hud->SetLayer(engine::Layers::UI);
  hud->AddComponent<engine::Canvas>()->SetWorldCamera(uiCamera);
  auto panel = engine::Resources::Load<engine::Sprite>("Atlas/Bench/panel");
  // HUD positions are measured from the canvas centre, so top - 60 lies 60 units below the upper
  // edge and -top + 90 lies 90 above the lower one, whatever the canvas height is.
  float top = engine::UICamera::CanvasHeight() / 2;
  auto sliced = [&](GameObject* parent, Vector2 at, Vector2 size, Color color) {
    GameObject* node = UiNode(parent, at, size);
    auto* image = node->AddComponent<engine::Image>();
    image->SetSprite(panel);
    image->SetType(engine::Image::Type::Sliced);
    image->SetColor(color);
    return node;
  };
  const char* amounts[3] = {"12.34M", "560", "1.2K"};
  for (int i = 0; i < 3; ++i) {
    GameObject* pill = sliced(hud, {-240.0f + 240.0f * static_cast<float>(i), top - 60}, {220, 70},
                              {0.1f, 0.12f, 0.2f, 0.75f});
    // Positions are relative to the pill: the icon spans x -105 to -55 and the text box -50 to
    // 100, so they do not overlap.
    sliced(pill, {-80, 0}, {50, 50}, themes[i]);
    Label(pill, {25, 0}, {150, 60}, amounts[i], 34, Color::white());
  }
  GameObject* collect = sliced(hud, {0, -top + 260}, {420, 120}, {0.2f, 0.75f, 0.35f});
  Label(collect, {0, 0}, {400, 100}, "COLLECT 4.56M", 44, Color::white());
  const char* buttons[5] = {"Boost", "Research", "CEO", "Shop", "Missions"};
  for (int i = 0; i < 5; ++i) {
    GameObject* b = sliced(hud, {-300.0f + 150.0f * static_cast<float>(i), -top + 90}, {130, 130}, themes[i]);
    Label(b, {0, -40}, {130, 40}, buttons[i], 22, Color::white());
    auto* fill = UiNode(b, {0, 20}, {80, 12})->AddComponent<engine::Image>();
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    // The bars run from one fifth full on the first button to completely full on the fifth.
    fill->SetFillAmount(0.2f * static_cast<float>(i + 1));
  }
  // Puts products, arm and worker in their starting poses without advancing the clock. It uses all
  // of those members, so it has to stay after their creation.
  Animate(0);
}

BusyFactoryScene::~BusyFactoryScene() {
  // The loop walks its own vector, so destroying objects cannot disturb the iteration.
  std::vector<engine::Transform*> roots = engine::Scene::Current().roots();
  for (engine::Transform* root : roots) GameObject::DestroyImmediate(&root->gameObject());
}

// Poses are computed from the total time, not added to the previous pose, so rounding does not
// build up in them. The step should not be negative: fmod keeps the sign, and a negative distance
// would put products before the start of the belt.
void BusyFactoryScene::Animate(float seconds) {
  time_ += seconds;
  // Products ride the first two sections at belt speed, spread evenly.
  const Vector3 a{0, 0.75f, -1.4f}, b{-15, 0.75f, -1.5f}, c{-22.3f, 0.75f, 16};
  float lengthAb = (b - a).magnitude(), lengthBc = (c - b).magnitude();
  for (int i = 0; i < kProducts; ++i) {
    // Distance along the two legs, wrapped so a product leaving the end reappears at the start.
    // The legs total about 33.96 units, giving a spacing of about 0.85 and a round trip of about
    // 17 seconds. At time 0 product 20 is at 16.98, past the first leg's 15.0, so it lies about a
    // tenth of the way along the second.
    float s = std::fmod(time_ * 2.0f + static_cast<float>(i) * (lengthAb + lengthBc) / kProducts,
                        lengthAb + lengthBc);
    Vector3 p = s < lengthAb ? a + (b - a) * (s / lengthAb) : b + (c - b) * ((s - lengthAb) / lengthBc);
    products_[static_cast<size_t>(i)]->transform().SetPosition(p);
    products_[static_cast<size_t>(i)]->transform().SetEulerAngles(
        {0, time_ * 90.0f + static_cast<float>(i) * 20, 0});
  }
  // Swings 60 degrees to either side, with a full cycle about every 3.14 seconds.
  arm_->transform().SetEulerAngles({0, std::sin(time_ * 2) * 60, 0});
  // An ellipse around (-22, 0, 50), 3 units wide in x and 4 in z from the centre, starting at z =
  // 46 and closing about every 6.28 seconds.
  worker_->transform().SetPosition({-22 + std::sin(time_) * 3, 0, 50 - std::cos(time_) * 4});
  belt_.SetMainTextureOffset({0, -time_ * 0.5f});
}

}  // namespace bw::bench
