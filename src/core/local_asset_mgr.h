// The game's resource paths. Every loader logs its own failure line as an
// error and returns an empty result; callers need not log again.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/log/debug.h"
#include "engine/resources/resources.h"

namespace bw::engine {
class AudioClip;
class ObjectTemplate;
struct Sprite;
}  // namespace bw::engine

namespace bw {

class LocalAssetMgr {
 public:
  static constexpr std::string_view basic_ui = "ui/";
  static constexpr std::string_view basic_refdata = "refdata/";
  static constexpr std::string_view basic_music = "Sound/";

  using TemplatePtr = std::shared_ptr<const engine::ObjectTemplate>;

  // Calls back with the text of "refdata/" + name; on failure logs and does not call back.
  static void Load_RefData(std::string_view name, const std::function<void(std::string_view text)>& callback);
  // "ui/Win_" + name.
  static TemplatePtr Load_UI(std::string_view name);
  // "ui/Prefab/" + name.
  static TemplatePtr Load_UIPrefab(std::string_view name);
  // "Prefab/" + name.
  static TemplatePtr Load_Prefab(std::string_view name);
  // "Atlas/{pack}/{name}".
  static std::shared_ptr<const engine::Sprite> Load_UISprite(std::string_view pack, std::string_view name);
  // "Sound/" + name.
  static std::shared_ptr<const engine::AudioClip> Load_Music(std::string_view name);
  // "Atlas/Avatar/" + name.
  static TemplatePtr Load_Avatar(std::string_view name);
  // "Atlas/Anim/" + name.
  static TemplatePtr Load_Anim(std::string_view name);
  // path + "/" + name, any resource type.
  template <typename T>
  static std::shared_ptr<const T> Load_Asset(std::string_view path, std::string_view name) {
    return LoadOrLog<T>(std::string(path) + "/" + std::string(name), "Failed Load_Asset from ");
  }
  // There is one scene and it is never changed: this only logs.
  static void Load_Scene(std::string_view name);

 private:
  template <typename T>
  static std::shared_ptr<const T> LoadOrLog(const std::string& path, std::string_view failure) {
    auto loaded = engine::Resources::Load<T>(path);
    if (!loaded) engine::Debug::LogError(std::string(failure) + path);
    return loaded;
  }
};

}  // namespace bw
