/*
 * Finds content files under two roots and keeps loaded objects in one cache per type. A typed load
 * ends in LoadAny, which looks in the type's cache, then runs the registered loader or, without
 * one, the fallback it was handed. The main root, the loaders and the caches share one State,
 * created on first use. Changing the root empties the caches but keeps the loaders. Nothing here
 * locks, so calls must not overlap between threads.
 */
#include "engine/resources/resources.h"

#include <fstream>
#include <string>
#include <system_error>
#include <unordered_map>

#include "engine/audio/audio_clip.h"
#include "engine/log/debug.h"

namespace bw::engine {

namespace {

namespace fs = std::filesystem;

bool IsDirectory(const fs::path& p) {
  // The error_code overload makes a missing or unreadable path answer false instead of throwing.
  std::error_code ec;
  return fs::is_directory(p, ec);
}

std::optional<fs::path> BesideExecutable(std::string_view name) {
  std::error_code ec;
  // On Linux this link names the running binary, so the result does not depend on the current
  // directory.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return std::nullopt;
  fs::path beside = exe.parent_path() / name;
  if (!IsDirectory(beside)) return std::nullopt;
  return beside;
}

fs::path DefaultRoot() {
  if (std::optional<fs::path> beside = BesideExecutable("assets")) return *beside;
#ifdef BW_RESOURCES_SOURCE_DIR
  fs::path inSource = fs::path(BW_RESOURCES_SOURCE_DIR) / "assets";
  if (IsDirectory(inSource)) return inSource;
#endif
  std::error_code ec;
  return fs::current_path(ec) / "assets";
}

// Looked up by view, so finding a cached resource copies no path.
struct PathHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
};

struct TypeEntry {
  Resources::AnyLoader loader;
  std::unordered_map<std::string, std::shared_ptr<const void>, PathHash, std::equal_to<>> cache;
};

struct State {
  std::optional<fs::path> root;
  std::unordered_map<std::type_index, TypeEntry> types;
};

// Clips are the audio module's type; the registry is where they become resources.
std::shared_ptr<const void> LoadAudioClip(std::string_view path) {
  std::optional<fs::path> file = Resources::Resolve(path, {".wav", ".ogg"});
  if (!file) return nullptr;
  return AudioClip::Load(*file);
}

State& GetState() {
  // Allocated once and never freed, so loaders and cached resources stay usable while other
  // statics are destroyed at exit.
  static State* state = [] {
    auto* s = new State();
    s->types[typeid(AudioClip)].loader = &LoadAudioClip;
    return s;
  }();
  return *state;
}

}  // namespace

const fs::path& Resources::GeneratedRoot() {
  // Chosen on the first call and fixed for the process; SetRoot and ResetRoot do not affect it.
  static const fs::path root = BesideExecutable("assets-generated").value_or(BW_RESOURCES_GENERATED_DIR);
  return root;
}

const fs::path& Resources::Root() {
  State& s = GetState();
  if (!s.root) s.root = DefaultRoot();
  return *s.root;
}

void Resources::SetRoot(fs::path root) {
  GetState().root = std::move(root);
  // Cache keys are paths relative to the root, so an old entry would otherwise answer for a
  // different file under the new root.
  ClearCache();
}

void Resources::ResetRoot() {
  GetState().root.reset();
  ClearCache();
}

std::optional<fs::path> Resources::Resolve(std::string_view path,
                                           std::initializer_list<std::string_view> extensions) {
  // The root counts before the extension: for LoadText("a"), a.json under Root() wins over a.txt
  // under GeneratedRoot().
  for (const fs::path* root : {&Root(), &GeneratedRoot()}) {
    const fs::path base = *root / fs::path(path);
    for (std::string_view ext : extensions) {
      fs::path candidate = base;
      // Appends the text without a separator and keeps dots already in the name: "btn.v2" with
      // ".png" gives "btn.v2.png".
      candidate += ext;
      std::error_code ec;
      if (fs::is_regular_file(candidate, ec)) return candidate;
    }
  }
  return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(const fs::path& file) {
  // Opened at the end so that tellg gives the size; binary mode keeps that size equal to the bytes
  // read.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  // One read of the whole file: start-up reads every template and table.
  std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::string text(static_cast<size_t>(size), '\0');
  in.seekg(0);
  in.read(text.data(), size);
  if (in.gcount() != size) return std::nullopt;
  return text;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  std::optional<fs::path> file = Resolve(path, {".txt", ".json", ""});
  if (!file) return std::nullopt;
  return ReadFile(*file);
}

std::shared_ptr<const void> Resources::LoadAny(std::type_index type, std::string_view path,
                                               RawLoader fallback) {
  TypeEntry& entry = GetState().types[type];
  if (auto it = entry.cache.find(path); it != entry.cache.end()) return it->second;
  std::shared_ptr<const void> loaded;
  if (entry.loader) {
    // A registered loader has the last word: when it returns null, the fallback is not tried.
    loaded = entry.loader(path);
  } else if (fallback) {
    loaded = fallback(path);
  } else {
    Debug::LogError(std::string("Resources: no loader for ") + type.name());
    return nullptr;
  }
  // Misses are not cached: content written later (tools, tests) must be found.
  if (loaded) GetState().types[type].cache.emplace(std::string(path), loaded);
  return loaded;
}

void Resources::SetLoader(std::type_index type, AnyLoader loader) {
  TypeEntry& entry = GetState().types[type];
  entry.loader = std::move(loader);
  // Entries made by the former loader are dropped here, but callers holding a shared_ptr keep
  // their object.
  entry.cache.clear();
}

void Resources::ClearCache() {
  for (auto& [type, entry] : GetState().types) entry.cache.clear();
}

}  // namespace bw::engine
