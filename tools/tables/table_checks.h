// The game's invariants over the loaded tables, by area.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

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

// The placeholder numbers {n} of a format text.
std::set<int32_t> Placeholders(std::string_view text);
// The cell of `field` in every parsed row holds a decimal integer (whole numbers only).
void CheckWholeNumbers(const LoadedTables& tables, std::string_view table, std::string_view field,
                       TableReport& report);

}  // namespace bw::tables
