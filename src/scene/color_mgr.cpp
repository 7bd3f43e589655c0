/*
 * Fills the two shared materials from local assets; a failed load leaves that field unchanged.
 */
#include "scene/color_mgr.h"

#include "core/local_asset_mgr.h"

namespace bw {

void ColorMgr::InitColor() {
  if (auto red = LocalAssetMgr::Load_Asset<engine::Material>("Mat", "Color_Red")) redMat = *red;
  if (auto color = LocalAssetMgr::Load_Asset<engine::Material>("Mat", "Color")) colorMat = *color;
}

}  // namespace bw
