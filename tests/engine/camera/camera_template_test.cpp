/*
 * Builds a camera hierarchy from a JSON template and checks the resulting Camera components. The
 * types are registered first, then the text is parsed and instantiated, and values it cannot use
 * turn up as warnings that carry the template's path. The root's two children show settings that
 * depend on something else: one takes its size from the parent, the other gets a set of defaults
 * from a single flag.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/camera/camera_components.h"
#include "engine/log/debug.h"
#include "engine/scene/scene.h"
#include "engine/template/object_template.h"

using namespace bw::engine;

TEST(CameraTemplateTest, TemplatesCarryTheCameraFields) {
  RegisterCameraComponents();
  Debug::ClearEntries();
  auto t = ObjectTemplate::Parse(R"json({"name": "Main Camera", "tag": "MainCamera", "components": [
      {"type": "Camera", "orthographic": true, "orthographicSize": 15, "nearClipPlane": 0.1,
       "farClipPlane": 300, "depth": -1, "cullingMask": ["Default", "Obstacle", "Floors"],
       "clearFlags": "Skybox", "backgroundColor": "#336699"}],
    "children": [{"name": "Main Camera (1)", "components": [{"type": "Camera", "followParentSize": true}]
},
                 {"name": "UICamera", "components": [{"type": "Camera", "uiCamera": true, "depth": 5}]}]
})json",
                                 "Prefab/Test/Camera");
  ASSERT_TRUE(t);
  GameObject* go = Instantiate(*t);
  auto* cam = go->GetComponent<Camera>();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(Camera::Main(), cam);
  EXPECT_TRUE(cam->orthographic());
  EXPECT_FLOAT_EQ(cam->orthographicSize(), 15);
  EXPECT_FLOAT_EQ(cam->nearClipPlane(), 0.1f);
  EXPECT_FLOAT_EQ(cam->farClipPlane(), 300);
  EXPECT_FLOAT_EQ(cam->depth(), -1);
  // The unknown "Floors" is left out of the mask and the two known layers stay.
  EXPECT_EQ(cam->cullingMask(), Layers::GetMask({"Default", "Obstacle"}));
  EXPECT_EQ(cam->clearFlags(), CameraClearFlags::SolidColor);
  // Blue is 0x99, and 153 / 255 = 0.6.
  EXPECT_NEAR(cam->backgroundColor().b, 0.6f, 1e-6f);
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning,
                              "Prefab/Test/Camera: Camera culling layer \"Floors\" is not a layer"));
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning,
                              "Prefab/Test/Camera: Camera clearFlags \"Skybox\" is not a clear mode"));

  auto* sub = go->transform().Find("Main Camera (1)")->gameObject().GetComponent<Camera>();
  EXPECT_FLOAT_EQ(sub->orthographicSize(), 15);
  auto* ui = go->transform().Find("UICamera")->gameObject().GetComponent<Camera>();
  // The template gives this camera no projection, size or mask; they come from "uiCamera".
  EXPECT_TRUE(ui->orthographic());
  EXPECT_FLOAT_EQ(ui->orthographicSize(), 5);
  EXPECT_EQ(ui->cullingMask(), Layers::MaskOf(Layers::UI));
  EXPECT_FLOAT_EQ(ui->depth(), 5);  // a field written after "uiCamera" wins
  GameObject::DestroyImmediate(go);
}
