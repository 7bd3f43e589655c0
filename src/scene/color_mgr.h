// The shared scene materials: the red flash of a hit product and the plain
// colour material.
#pragma once

#include "core/singleton.h"
#include "engine/render/material.h"

namespace bw {

class ColorMgr : public Singleton<ColorMgr> {
 public:
  void Init() { InitColor(); }
  // Loads "Mat/Color_Red" and "Mat/Color"; a missing one is logged and stays empty.
  void InitColor();

  engine::Material redMat;
  engine::Material colorMat;

 private:
  friend class Singleton<ColorMgr>;
  ColorMgr() = default;
};

}  // namespace bw
