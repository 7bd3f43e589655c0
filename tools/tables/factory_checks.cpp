/*
 * Checks that units, worlds, maps, floors and products fit together as the game's lookups expect.
 * Most rows are read from the static cache maps, which must be filled first, while the theme
 * columns of the map table are read from the parsed text. The factory ids in the loaded tables are
 * the common reference: worlds, maps and floors are compared with them. A problem is added to the
 * report and the checks go on, leaving out tests that would repeat it.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/text/format.h"
#include "engine/text/number_text.h"
#include "refdata/ref_floor.h"
#include "refdata/ref_map.h"
#include "refdata/ref_product.h"
#include "refdata/ref_units.h"
#include "refdata/ref_world.h"
#include "table_checks.h"

namespace bw::tables {

using engine::Format;

namespace {

// Floor ids follow from this number: factory f owns the ids 10f - 9 to 10f, so factory 2 has
// floors 11 to 20.
constexpr int32_t kFloorsPerFactory = 10;
// Used both for the levels the product table must cover and for the product names a map row must
// list.
constexpr int32_t kProductLevels = 10;
// A suffix shows for 1 <= k < rows, k being the number of divisions by 1000; the largest
// double (1.8e308) needs k = 102.
constexpr int32_t kUnitRowsForAnyDouble = 103;
// The world a new player starts in.
constexpr int32_t kFirstWorld = 100;

void CheckUnits(TableReport& report) {
  // 64 bits: a key of the largest int has a successor too.
  int64_t expected = 0;
  std::set<std::string> parts;
  for (const auto& [key, row] : RefUnits::cacheMap) {
    // The count resumes from the key just seen, so a gap is reported once: 0, 1, 5, 6 gives an
    // error for 5 and none for 6.
    if (key != expected)
      report.Error("units", Format("UnitsID {0} follows {1}; ids must run 0, 1, 2, ...", key, expected - 1));
    expected = int64_t{key} + 1;
    if (row->Part.empty()) report.Error("units", Format("UnitsID {0} has no suffix", key));
    if (!parts.insert(row->Part).second)
      report.Error("units", Format("suffix \"{0}\" appears twice", row->Part));
  }
  // With n rows the suffixes reach k = n - 1, which covers amounts below 1000^n. Five rows
  // therefore serve amounts below 1e15, the 3 * rows in the message.
  const auto rows = static_cast<int32_t>(RefUnits::cacheMap.size());
  if (rows < kUnitRowsForAnyDouble)
    report.Error("units",
                 Format("{0} rows give suffixes to amounts below 1e{1}; {2} rows cover every amount a "
                        "double can hold",
                        rows, 3 * rows, kUnitRowsForAnyDouble));
}

// Checks that the starting world holds factory 1, that world ranges are the right way round and
// cover existing factories, and that no factory lies in two worlds.
void CheckWorlds(const LoadedTables& tables, TableReport& report) {
  const RefWorld* first = RefWorld::cacheMap.Find(kFirstWorld);
  if (!first)
    report.Error("world", Format("no world {0}, the world a new player starts in", kFirstWorld));
  else if (first->StartFactory > 1 || first->EndFactory < 1)
    report.Error("world",
                 Format("world {0} does not hold factory 1, where a new player starts", kFirstWorld));
  // Holds the first world that claimed a factory, so that a second claim can name both.
  std::map<int32_t, int32_t> worldOfFactory;
  for (const auto& [key, row] : RefWorld::cacheMap) {
    if (row->WorldName.empty()) report.Error("world", Format("world {0} has no name (column MapName)", key));
    if (row->StartFactory > row->EndFactory) {
      report.Error("world", Format("world {0} starts at factory {1} after its end {2}", key,
                                   row->StartFactory, row->EndFactory));
      // A reversed range holds no factories, so there is nothing further to compare.
      continue;
    }
    // Up to the first factory missing: the range may be as wide as the ints.
    for (int64_t f = row->StartFactory; f <= row->EndFactory; ++f) {
      // The cast loses nothing, as `f` lies between two ints. The counter itself is 64 bits wide
      // because stepping past an EndFactory of the largest int would overflow.
      if (!tables.factories.contains(static_cast<int32_t>(f))) {
        report.Error("world", Format("world {0} spans factory {1}, which has no floors", key, f));
        break;
      }
      // emplace keeps an existing entry. If world 100 spans 1 to 5 and world 101 spans 5 to 9,
      // factory 5 stays with 100 and the clash is reported when 101 is reached.
      auto [it, added] = worldOfFactory.emplace(static_cast<int32_t>(f), key);
      if (!added)
        report.Error("world", Format("factory {0} lies in world {1} and in world {2}", f, it->second, key));
    }
  }
}

void CheckColour(std::string_view table, int32_t key, std::string_view field, std::string_view text,
                 TableReport& report) {
  // The length test comes first, so text[0] exists. "#1A2b3C" passes; "#FFF" and "1A2B3C" do not.
  // The cast matters because isxdigit is undefined for negative char values.
  bool ok = text.size() == 7 && text[0] == '#' && std::all_of(text.begin() + 1, text.end(), [](char c) {
              return std::isxdigit(static_cast<unsigned char>(c));
            });
  if (!ok) report.Error(table, Format("factory {0}: {1} \"{2}\" is not a colour #RRGGBB", key, field, text));
}

// The theme columns are content data for the factory's look; the game reads only MapName.
void CheckMaps(const LoadedTables& tables, TableReport& report) {
  // The match is tested both ways: here each factory needs a map row, and in the loop below each
  // loaded map row needs a factory.
  for (int32_t f : tables.factories)
    if (!RefMap::cacheMap.Contains(f)) report.Error("map", Format("factory {0} has no map row", f));
  for (const ParsedRow& parsed : tables.Parsed("map")) {
    int32_t key = 0;
    engine::TryParseInt32(parsed.key, key);
    const RefMap* row = RefMap::cacheMap.Find(key);
    // A parsed line whose key leads to no loaded row has nothing to compare and is passed over.
    if (!row) continue;
    if (!tables.factories.contains(key))
      report.Error("map", Format("map {0} names no factory of the floor table", key));
    if (row->MapName.empty()) report.Error("map", Format("factory {0} has no scene template (MapName)", key));
    // Fetches a required theme cell. A missing column and an empty cell are reported alike, and
    // the empty view returned tells the caller that the error has been recorded.
    auto cell = [&](std::string_view field) -> std::string_view {
      auto it = parsed.cells.find(field);
      if (it == parsed.cells.end() || it->second.empty()) {
        report.Error("map", Format("factory {0} has no {1}", key, field));
        return {};
      }
      return it->second;
    };
    // Called for its report alone; the name's text is not examined.
    cell("Name");
    for (std::string_view field : {"MainColor", "AccentColor", "BeltColor"}) {
      std::string_view colour = cell(field);
      // An empty colour was already reported by `cell`, so it does not get a second error about
      // its format.
      if (!colour.empty()) CheckColour("map", key, field, colour, report);
    }
    std::string_view products = cell("Products");
    if (products.empty()) continue;
    const std::vector<std::string_view> names = SplitList(products, ';');
    if (static_cast<int32_t>(names.size()) != kProductLevels ||
        std::any_of(names.begin(), names.end(), [](std::string_view n) { return n.empty(); }))
      report.Error("map", Format("factory {0} names {1} products; it needs {2} names, one per product level",
                                 key, static_cast<int32_t>(names.size()), kProductLevels));
  }
}

// Checks that factory ids are consecutive, that each floor's id agrees with its Factory column,
// and that the factories have exactly their ten floors.
void CheckFloors(const LoadedTables& tables, TableReport& report) {
  if (tables.factories.empty()) {
    report.Error("floor", "no floors at all");
    return;
  }
  int64_t expected = 1;
  for (int32_t f : tables.factories) {
    if (f != expected)
      report.Error("floor", Format("factory ids must run 1, 2, 3, ...; {0} follows {1}", f, expected - 1));
    expected = int64_t{f} + 1;
  }
  std::map<int32_t, std::vector<int32_t>> floorsByFactory;
  for (const auto& [key, row] : RefFloor::cacheMap) {
    // Grouped by the Factory column, not by id, so a misplaced floor shows on both sides: floor 11
    // listed in factory 1 gives that factory an extra floor and leaves a gap in factory 2.
    floorsByFactory[row->Factory].push_back(key);
    // Floor 10 gives (10 - 1) / 10 + 1 = 1 and floor 11 gives 2. Keys below 1 get owner 0, because
    // integer division rounds towards zero and would put key 0 in factory 1.
    const int32_t owner = key >= 1 ? (key - 1) / kFloorsPerFactory + 1 : 0;
    if (row->Factory != owner)
      report.Error("floor", Format("floor {0} is listed in factory {1}; its id belongs to factory {2}", key,
                                   row->Factory, owner));
  }
  for (const auto& [factory, floors] : floorsByFactory) {
    // 64 bits: the ids of factory 2^31 - 1 lie past the ints.
    const int64_t firstId = (int64_t{factory} - 1) * kFloorsPerFactory + 1;
    const int64_t lastId = int64_t{factory} * kFloorsPerFactory;
    std::vector<std::string> missing;
    for (int64_t id = firstId; id <= lastId; ++id)
      if (std::find(floors.begin(), floors.end(), id) == floors.end()) missing.push_back(engine::ToText(id));
    // Both tests are needed. Eleven floors can include all ten right ids, and ten floors can
    // include a foreign id in place of a right one.
    if (static_cast<int32_t>(floors.size()) != kFloorsPerFactory || !missing.empty()) {
      std::string list;
      for (const std::string& id : missing) list += (list.empty() ? "" : ", ") + id;
      report.Error("floor", Format("factory {0} has {1} floors; it needs ten with ids {2} to {3}{4}", factory,
                                   static_cast<int32_t>(floors.size()), firstId, lastId,
                                   missing.empty() ? "" : " (missing: " + list + ")"));
    }
  }
  if (const RefFloor* first = RefFloor::cacheMap.Find(1); first && first->UnlockTime > 1)
    report.Warning("floor", "the very first floor takes more than a minute to build");
}

void CheckProducts(TableReport& report) {
  // Rows per Level value. Levels outside 1 to 10 are counted but not examined below.
  std::map<int32_t, int32_t> rowsByLevel;
  for (const auto& [key, row] : RefProduct::cacheMap) {
    ++rowsByLevel[row->Level];
  }
  for (int32_t level = 1; level <= kProductLevels; ++level) {
    // Tested before operator[] is used, which would add an entry of 0 for a missing level.
    if (!rowsByLevel.contains(level))
      report.Error("product", Format("no product of level {0}", level));
    else if (rowsByLevel[level] > 1)
      report.Error("product",
                   Format("{0} rows of level {1}; only the first is used", rowsByLevel[level], level));
    // The belt finds a level's row by its Level column, the new-product window by its key.
    const RefProduct* keyed = RefProduct::cacheMap.Find(level);
    // A row keyed 3 with Level 4 would satisfy a search by level for 4, yet the lookup by key 3
    // would get the wrong product, so key and level must agree.
    if (!keyed || keyed->Level != level)
      report.Error("product",
                   Format("no row keyed {0} holds level {0}; the new-product window reads it by key", level));
  }
}

}  // namespace

// The checks pass nothing to one another. Units and products are judged on their own; the other
// three need the factory ids.
void CheckFactoryTables(const LoadedTables& tables, TableReport& report) {
  CheckUnits(report);
  CheckWorlds(tables, report);
  CheckMaps(tables, report);
  CheckFloors(tables, report);
  CheckProducts(report);
}

}  // namespace bw::tables
