// Cost of the save store: a commit of a thousand changed keys (what a busy
// stretch of play piles up between two auto-commits) and one write.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/log/debug.h"
#include "engine/prefs/sqlite_pref_store.h"

using namespace bw::engine;

namespace {

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bw-prefs-bench-XXXXXX").string();
    // mkdtemp replaces the X's in the string's own buffer, so on success pattern holds the real
    // name; on failure the path is left empty.
    path_ = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~ScratchDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

std::vector<std::string> Keys(int count) {
  std::vector<std::string> keys;
  // Splitting i into i / 10 and i % 10 keeps the names distinct: 437 gives FACTORY_LEVEL_43_7.
  for (int i = 0; i < count; ++i)
    keys.push_back("FACTORY_LEVEL_" + std::to_string(i / 10) + "_" + std::to_string(i % 10));
  return keys;
}

void BM_ThousandWritesThenSaveAll(benchmark::State& state) {
  Debug::SetEchoToStderr(false);
  // Declared before the store, so it is destroyed after it and the directory outlives the open
  // database.
  ScratchDir dir;
  auto store = SqlitePrefStore::Open(dir.Path());
  const std::vector<std::string> keys = Keys(1000);
  int32_t value = 0;
  for (auto _ : state) {
    // A new value each pass means that no write repeats what the key already holds.
    ++value;
    for (const std::string& key : keys) store->SetInt(key, value);
    benchmark::DoNotOptimize(store->Flush());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_ThousandWritesThenSaveAll)->Unit(benchmark::kMillisecond);

void BM_SingleWrite(benchmark::State& state) {
  Debug::SetEchoToStderr(false);
  ScratchDir dir;
  auto store = SqlitePrefStore::Open(dir.Path());
  const std::vector<std::string> keys = Keys(1000);
  // All keys are written and flushed before timing starts, so the loop updates existing keys
  // instead of adding them.
  for (const std::string& key : keys) store->SetInt(key, 0);
  store->Flush();
  int32_t value = 0;
  size_t next = 0;
  for (auto _ : state) {
    store->SetInt(keys[next], ++value);
    next = next + 1 == keys.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_SingleWrite)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
