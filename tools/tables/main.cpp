// beltworks-tables check DIR [GENERATED_DIR...]: loads every reference table of DIR with
// the game's parser (its log lines go to standard error), checks the game's invariants
// and exits with 1 when anything is wrong. The content the tables name is looked for
// in the resource root above DIR and in each GENERATED_DIR.
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

#include "loaded_tables.h"
#include "table_checks.h"
#include "table_report.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: beltworks-tables check DIR [GENERATED_DIR...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || std::string_view(argv[1]) != "check") return Usage();
  const std::filesystem::path dir = argv[2];
  const std::vector<std::filesystem::path> generated(argv + 3, argv + argc);
  if (!std::filesystem::is_directory(dir)) {
    std::fprintf(stderr, "beltworks-tables: %s is not a folder\n", dir.string().c_str());
    return 2;
  }
  // Findings on standard output interleave in order with the parser's lines on standard error.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  bw::tables::TableReport report;
  const bw::tables::LoadedTables tables = bw::tables::LoadTables(dir, report);
  bw::tables::CheckFactoryTables(tables, report);
  bw::tables::CheckEconomyTables(tables, report);
  bw::tables::CheckFeatureTables(tables, report);
  bw::tables::CheckLanguageTable(tables, report);
  bw::tables::CheckContentReferences(dir, generated, report);
  std::printf("%s: %d errors, %d warnings\n", dir.string().c_str(), report.errors(), report.warnings());
  return report.errors() == 0 ? 0 : 1;
}
