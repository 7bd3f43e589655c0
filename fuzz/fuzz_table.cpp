// The reference tables' reader and loader: the first byte picks the table, the
// rest is its text, cut into rows and typed by that table's own row loader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_log.h"
#include "refdata/ref_data_mgr.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bw::fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::size_t tables = 0;
  bw::RefTables::ForEach([&]<typename Row>() { ++tables; });
  const std::size_t pick = data[0] % tables;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::size_t index = 0;
  bw::RefTables::ForEach([&]<typename Row>() {
    if (index++ != pick) return;
    bw::ParsedTable parsed = bw::D2TableMgr::LoadTableByText(
        Row::TableName(), text, bw::D2TableMgr::kFieldLine, bw::D2TableMgr::kContentLine);
    bw::D2TableMgr::LoadByTable<Row>(Row::cacheMap, parsed);
    Row::cacheMap.Clear();
  });
  return 0;
}
