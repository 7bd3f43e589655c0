// The UI over the scene: a screen-space canvas through the UI camera with a
// 9-slice panel, a half-filled bar and a number, and a world-space panel
// floating in the scene.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/camera/ui_camera.h"
#include "engine/log/debug.h"
#include "engine/physics/layers.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "render_fixture.h"
#include "support/log_oracle.h"
#include "test_scene.h"

namespace bw::platform::test {
namespace {

using engine::Canvas;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

constexpr Color kBar{0.1f, 0.8f, 0.2f};
constexpr Color kDigits{0.9f, 0.1f, 0.1f};
constexpr Color kFloating{0.9f, 0.2f, 0.9f};
constexpr Vector3 kFloatingAt{1.3f, 0.6f, -1.4f};

class UiPicture : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    scene_ = TestScene::Build();
    scene_.sparks->Stop(true, engine::StopBehavior::StopEmittingAndClear);
    scene_.camera->SetCullingMask(~engine::Layers::MaskOf(engine::Layers::UI));

    GameObject* uiCamera = GameObject::Create("UICamera");
    uiCamera->transform().SetPosition({0, 0, -1000});
    engine::UICamera::Configure(*uiCamera->AddComponent<engine::Camera>());
    screen_ = GameObject::Create("Canvas");
    screen_->SetLayer(engine::Layers::UI);
    screen_->AddComponent<Canvas>()->SetWorldCamera(uiCamera->GetComponent<engine::Camera>());

    // Canvas units: 750 wide, centre at the origin.
    panel_ = Node("Panel", screen_, {0, 300}, {500, 300});
    Image* panel = panel_->AddComponent<Image>();
    panel->SetSprite(engine::Resources::Load<engine::Sprite>("Atlas/Test/panel"));
    panel->SetType(Image::Type::Sliced);

    GameObject* bar = Node("Bar", screen_, {0, -100}, {400, 60});
    Image* fill = bar->AddComponent<Image>();
    fill->SetColor(kBar);
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.5f);

    GameObject* digits = Node("Digits", screen_, {0, -400}, {400, 200});
    engine::Text* text = digits->AddComponent<engine::Text>();
    text->SetText("88");
    text->SetFontSize(160);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(kDigits);

    // A world panel of 1 x 1 units standing in front of the cylinder, facing the camera.
    GameObject* world = GameObject::Create("WorldPanel");
    Canvas* canvas = world->AddComponent<Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    RectTransform::Of(*world).SetSizeDelta({100, 100});
    world->transform().SetPosition(kFloatingAt);
    world->transform().SetEulerAngles({45, 0, 0});
    world->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    GameObject* face = Node("Face", world, {0, 0}, {100, 100});
    face->AddComponent<Image>()->SetColor(kFloating);
  }

  static GameObject* Node(std::string name, GameObject* parent, Vector2 at, Vector2 size) {
    GameObject* go = GameObject::Create(std::move(name), &parent->transform());
    go->SetLayer(parent->layer());
    RectTransform& r = RectTransform::Of(*go);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(at);
    return go;
  }

  // The picture pixel of a canvas point (canvas units from its centre).
  Color AtCanvas(Vector2 p) const {
    float scale = static_cast<float>(kWidth) / engine::UICamera::CanvasWidth;
    int x = static_cast<int>(static_cast<float>(kWidth) * 0.5f + p.x * scale);
    int y = static_cast<int>(static_cast<float>(kHeight) * 0.5f - p.y * scale);
    return At(x, y);
  }

  TestScene scene_;
  GameObject* screen_ = nullptr;
  GameObject* panel_ = nullptr;
};

TEST_F(UiPicture, DrawsPanelsBarsAndTextOverTheScene) {
  Frame();
  Keep("ui");

  // The panel: its frame keeps its 10 units at any panel size, the middle stretches.
  EXPECT_TRUE(ColorNear(AtCanvas({0, 300}), Color::white(), 0.02f));
  EXPECT_TRUE(ColorNear(AtCanvas({-245, 300}), {40 / 255.0f, 50 / 255.0f, 150 / 255.0f}, 0.03f));
  EXPECT_TRUE(ColorNear(AtCanvas({-200, 300}), Color::white(), 0.02f)) << "the frame was stretched";

  // The bar is filled from the left up to half its width; the rest shows the scene.
  EXPECT_TRUE(ColorNear(AtCanvas({-150, -100}), kBar, 0.02f));
  EXPECT_FALSE(ColorNear(AtCanvas({150, -100}), kBar, 0.2f));

  // The digits: some pixels of the text rectangle are the text's colour, most are not.
  int inked = 0, total = 0;
  for (float y = -480; y <= -320; y += 4)
    for (float x = -180; x <= 180; x += 4, ++total) inked += ColorNear(AtCanvas({x, y}), kDigits, 0.05f);
  EXPECT_GT(inked, total / 20);
  EXPECT_LT(inked, total * 3 / 4);

  // The world panel is drawn by the scene camera where it floats.
  EXPECT_TRUE(ColorNear(AtWorld(*scene_.camera, kFloatingAt), kFloating, 0.02f));
}

TEST_F(UiPicture, AMaskClipsWhatLiesOutsideIt) {
  GameObject* view = Node("View", screen_, {0, 300}, {200, 100});
  view->AddComponent<engine::RectMask>();
  panel_->transform().SetParent(&view->transform(), false);
  RectTransform::Of(*panel_).SetAnchoredPosition({0, 0});
  Frame();
  Keep("ui_mask");
  EXPECT_TRUE(ColorNear(AtCanvas({0, 300}), Color::white(), 0.02f));
  // The panel reaches 250 units to either side, the mask only 100.
  EXPECT_FALSE(ColorNear(AtCanvas({-200, 300}), Color::white(), 0.1f));
  EXPECT_FALSE(ColorNear(AtCanvas({-245, 300}), {40 / 255.0f, 50 / 255.0f, 150 / 255.0f}, 0.1f));
}

// A solid sprite of 8 x 8 texels.
void WriteSolidSprite(const std::filesystem::path& file, Color color) {
  RgbaImage image;
  image.width = image.height = 8;
  for (int i = 0; i < 8 * 8; ++i)
    for (float c : {color.r, color.g, color.b, 1.0f})
      image.pixels.push_back(static_cast<uint8_t>(c * 255.0f));
  std::string error;
  ASSERT_TRUE(WritePng(file.string(), image, error)) << error;
}

TEST_F(UiPicture, SpritesAndPlainQuadsShareOneDrawAndNoneShowsItsNeighbourOnThePage) {
  constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1}, kGreen{0, 1, 0};
  WriteSolidSprite(root_ / "Atlas" / "Test" / "red.png", kRed);
  WriteSolidSprite(root_ / "Atlas" / "Test" / "blue.png", kBlue);
  Frame();
  const int before = renderer_.stats().uiDraws;
  // After the digits (a font's texture): red, a plain quad, blue, red again,
  // each texel some five pixels wide, so filtering at a tile's edge would
  // blend in whatever lies beside the sprite on its page.
  struct Tile {
    const char* sprite;
    Color color;
    float x;
  };
  const Tile tiles[] = {{"red", kRed, -150}, {nullptr, kGreen, -50}, {"blue", kBlue, 50}, {"red", kRed, 150}};
  for (const Tile& t : tiles) {
    Image* image = Node("Tile", screen_, {t.x, -250}, {80, 80})->AddComponent<Image>();
    if (t.sprite)
      image->SetSprite(engine::Resources::Load<engine::Sprite>(std::string("Atlas/Test/") + t.sprite));
    else
      image->SetColor(t.color);
  }
  Frame();
  Keep("ui_pages");
  EXPECT_EQ(renderer_.stats().uiDraws, before + 1) << "the four tiles are one draw";
  for (const Tile& t : tiles)
    for (float dx : {-38.0f, 0.0f, 38.0f})
      for (float dy : {-38.0f, 0.0f, 38.0f})
        EXPECT_TRUE(ColorNear(AtCanvas({t.x + dx, -250 + dy}), t.color, 0.02f))
            << (t.sprite ? t.sprite : "plain") << " at " << dx << ", " << dy;
}

TEST_F(UiPicture, ASpriteWhoseImageCannotBeReadDrawsNothingAndIsLoggedOnce) {
  // A PNG cut off after its header: its size is known, its pixels are not.
  std::filesystem::path file = root_ / "Atlas" / "Test" / "cut.png";
  {
    std::ifstream whole(root_ / "Atlas" / "Test" / "panel.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
    std::ofstream(file, std::ios::binary) << bytes.substr(0, 40);
  }
  auto sprite = engine::Resources::Load<engine::Sprite>("Atlas/Test/cut");
  ASSERT_NE(sprite, nullptr) << "the sprite's size comes from the header alone";
  panel_->GetComponent<Image>()->SetSprite(sprite);
  for (int i = 0; i < 3; ++i) Frame();
  // Where the panel was, the scene shows through.
  EXPECT_FALSE(ColorNear(AtCanvas({0, 300}), Color::white(), 0.1f));
  int lines = 0;
  for (const engine::LogEntry& e : engine::Debug::Entries())
    lines += e.level == engine::LogLevel::Error && e.text.find("cut.png") != std::string::npos;
  EXPECT_EQ(lines, 1);
  bw::test::ExpectError("Sprite Atlas/Test/cut " + file.string() + " cannot be drawn");
}

}  // namespace
}  // namespace bw::platform::test
