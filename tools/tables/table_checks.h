// The game's invariants over the loaded tables, by area.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "loaded_tables.h"
#include "table_report.h"

namespace bw::tables {

// Units, worlds, factory maps, floors, products.
void CheckFactoryTables(const LoadedTables& tables, TableReport& report);
// Research, boosts, CEOs and their skills.
void CheckEconomyTables(const LoadedTables& tables, TableReport& report);
// Shop, missions, spin wheel, achievements, tips, sign-in days, tasks.
void CheckFeatureTables(const LoadedTables& tables, TableReport& report);
// Translations, and a translation row for every text the other tables show.
void CheckLanguageTable(const LoadedTables& tables, TableReport& report);

// Scene templates and sprites the tables name, in the resource root above the tables
// or in one of the roots of generated content (warnings; folders that no root has
// yet are skipped).
void CheckContentReferences(const std::filesystem::path& tablesDir,
                            const std::vector<std::filesystem::path>& generatedRoots, TableReport& report);

// The parts of `text` between separators, trimmed; one empty part for an empty text.
std::vector<std::string_view> SplitList(std::string_view text, char separator);
// The placeholder numbers {n} of a format text.
std::set<int32_t> Placeholders(std::string_view text);

}  // namespace bw::tables
