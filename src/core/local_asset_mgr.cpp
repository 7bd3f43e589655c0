/*
 * Builds full resource paths from short names and loads them through engine::Resources. The
 * template and music loaders share LoadOrLog, while text is handed to a callback and sprites build
 * their path in a reused buffer. No loaded result is kept here; ObjectPool, for one, holds on to
 * the templates it gets.
 */
#include "core/local_asset_mgr.h"

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/resources/sprite.h"
#include "engine/template/object_template.h"

namespace bw {

namespace {

std::string Join(std::string_view a, std::string_view b) { return std::string(a) + std::string(b); }

}  // namespace

// The callback runs before this returns and its view points into a local string, so it must copy
// whatever it wants to keep.
void LocalAssetMgr::Load_RefData(std::string_view name,
                                 const std::function<void(std::string_view text)>& callback) {
  std::string path = Join(basic_refdata, name);
  std::optional<std::string> text = engine::Resources::LoadText(path);
  // Only a missing optional counts as failure; a file with empty text still reaches the callback.
  if (!text) {
    engine::Debug::LogError("Failed Load_RefData from " + path);
    return;
  }
  if (callback) callback(*text);
}

LocalAssetMgr::TemplatePtr LocalAssetMgr::Load_UI(std::string_view name) {
  // The inner Join runs first: "MainWindow" becomes "Win_MainWindow", then "ui/Win_MainWindow".
  return LoadOrLog<engine::ObjectTemplate>(Join(basic_ui, Join("Win_", name)), "Failed UIPrb_Local from ");
}

LocalAssetMgr::TemplatePtr LocalAssetMgr::Load_UIPrefab(std::string_view name) {
  return LoadOrLog<engine::ObjectTemplate>(Join(basic_ui, Join("Prefab/", name)),
                                           "Failed Load_UIPrefab from ");
}

LocalAssetMgr::TemplatePtr LocalAssetMgr::Load_Prefab(std::string_view name) {
  return LoadOrLog<engine::ObjectTemplate>(Join("Prefab/", name), "Failed Load_UIPrefab from ");
}

std::shared_ptr<const engine::Sprite> LocalAssetMgr::Load_UISprite(std::string_view pack,
                                                                   std::string_view name) {
  // Written into one kept buffer: list cells load their icons as they scroll in.
  static std::string path;
  // Assigning reuses the buffer's capacity, so a path no longer than an earlier one needs no new
  // allocation. The buffer is shared by every call, which ties this loader to one thread at a
  // time.
  path.assign("Atlas/").append(pack).append("/").append(name);
  auto sprite = engine::Resources::Load<engine::Sprite>(path);
  if (!sprite) engine::Debug::LogError("Load_UISprite: sprite = " + path + ", failed!");
  return sprite;
}

std::shared_ptr<const engine::AudioClip> LocalAssetMgr::Load_Music(std::string_view name) {
  return LoadOrLog<engine::AudioClip>(Join(basic_music, name), "Failed Load_Music from ");
}

LocalAssetMgr::TemplatePtr LocalAssetMgr::Load_Avatar(std::string_view name) {
  return LoadOrLog<engine::ObjectTemplate>(Join("Atlas/Avatar/", name), "Failed Load_UIPrefab from ");
}

LocalAssetMgr::TemplatePtr LocalAssetMgr::Load_Anim(std::string_view name) {
  return LoadOrLog<engine::ObjectTemplate>(Join("Atlas/Anim/", name), "Failed Load_Anim from ");
}

void LocalAssetMgr::Load_Scene(std::string_view name) {
  engine::Debug::LogWarning("Load_Scene : " + std::string(name));
}

}  // namespace bw
