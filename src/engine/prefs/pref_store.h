// The key-value preference store behind the game's save: each key holds one
// int, float or text value. Writes change memory at once; Flush makes them
// durable. The active store is process-wide, replaced by the app at start-up
// and by tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bw::engine {

using PrefValue = std::variant<int32_t, float, std::string>;

class PrefStore {
 public:
  virtual ~PrefStore() = default;

  // The stored value, or nullptr when the key is absent.
  virtual const PrefValue* Find(std::string_view key) const = 0;
  virtual void Set(std::string_view key, PrefValue value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Makes every change so far durable; false when storage refused it (logged).
  virtual bool Flush() = 0;
  // At a clean quit: commits what is left and closes the storage, so its file
  // alone holds the save. Later changes stay in memory.
  virtual void Close() {}
  virtual std::vector<std::string> Keys() const = 0;
  // Writes the owner's last in-memory values into the store, just before it
  // commits on its own, so every commit is one consistent moment.
  using WriteBack = void (*)();
  // Called once per frame of play with the unscaled frame time; a durable
  // store commits on its own from here, calling writeBack first.
  virtual void Tick(double /*unscaledSeconds*/, WriteBack /*writeBack*/ = nullptr) {}
  // What start-up must tell the player about the save, once; None after that.
  enum class Notice {
    None,
    Restored,    // the save was damaged; its last sound copy, minutes older, was restored
    Fresh,       // the save was damaged and no sound copy was left: a new game started
    ReadOnly,    // the save can be read but not written: progress is not saved
    MemoryOnly,  // no save can be written at all: progress is not saved
  };
  virtual Notice TakeNotice() { return Notice::None; }

  bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
  // A key holding another kind reads as the default.
  int32_t GetInt(std::string_view key, int32_t def = 0) const;
  float GetFloat(std::string_view key, float def = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view def = {}) const;
  void SetInt(std::string_view key, int32_t v) { Set(key, v); }
  void SetFloat(std::string_view key, float v) { Set(key, v); }
  void SetString(std::string_view key, std::string_view v) { Set(key, std::string(v)); }

  // The store the game reads and writes; an in-memory store until one is installed.
  static PrefStore& Current();
  static void Install(std::unique_ptr<PrefStore> store);
};

}  // namespace bw::engine
