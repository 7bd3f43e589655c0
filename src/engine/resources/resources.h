// Content addressed by resource path: a path without extension under the
// resource root ("ui/Win_MainWindow", "Atlas/Common/btn"). Typed resources are
// loaded once and shared; a missing resource is an empty result, not a log line,
// because the game logs its own failure texts.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace bw::engine {

class Resources {
 public:
  using AnyLoader = std::function<std::shared_ptr<const void>(std::string_view path)>;
  template <typename T>
  using Loader = std::function<std::shared_ptr<const T>(std::string_view path)>;

  // The content the build generates from the hand-written one (templates,
  // materials, sprites): assets-generated/ beside the executable, else the one in
  // the build tree this library was built in. A path missing under Root() is
  // looked up here.
  static const std::filesystem::path& GeneratedRoot();

  // The root every resource path is relative to. Unset, it is assets/ beside the
  // executable, else assets/ in the source tree, else assets/ in the current dir.
  static const std::filesystem::path& Root();
  // Set by the app from --assets; also drops every cached resource.
  static void SetRoot(std::filesystem::path root);
  // Back to the default root above; drops every cached resource too.
  static void ResetRoot();

  // The first existing file among path + each extension ("" is the exact name).
  static std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                      std::initializer_list<std::string_view> extensions);
  // Tries path + ".txt", path + ".json", then the exact name.
  static std::optional<std::string> LoadText(std::string_view path);
  static std::optional<std::string> ReadFile(const std::filesystem::path& file);

  // Loaded once per path and kept. The loader is the one registered for T, else
  // T's own `static std::shared_ptr<const T> LoadResource(std::string_view)`.
  // Audio clips ("Sound/click" + ".wav" or ".ogg") are registered here.
  template <typename T>
  static std::shared_ptr<const T> Load(std::string_view path) {
    RawLoader fallback = nullptr;
    if constexpr (requires(std::string_view p) { T::LoadResource(p); }) fallback = &LoadThrough<T>;
    return std::static_pointer_cast<const T>(LoadAny(typeid(T), path, fallback));
  }
  // Replaces the loader of T (modules that add a resource kind for a type they do
  // not own, tests that fake one); drops T's cached entries. An empty loader
  // puts T's own back.
  template <typename T>
  static void RegisterLoader(Loader<T> loader) {
    if (!loader) return SetLoader(typeid(T), nullptr);
    SetLoader(typeid(T), [loader = std::move(loader)](std::string_view path) -> std::shared_ptr<const void> {
      return loader(path);
    });
  }
  static void ClearCache();

 private:
  using RawLoader = std::shared_ptr<const void> (*)(std::string_view path);

  template <typename T>
  static std::shared_ptr<const void> LoadThrough(std::string_view path) {
    return T::LoadResource(path);
  }
  static std::shared_ptr<const void> LoadAny(std::type_index type, std::string_view path, RawLoader fallback);
  static void SetLoader(std::type_index type, AnyLoader loader);
};

}  // namespace bw::engine
