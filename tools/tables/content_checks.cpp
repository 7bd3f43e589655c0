#include <filesystem>

#include "engine/text/format.h"
#include "refdata/ref_boost.h"
#include "refdata/ref_ceo.h"
#include "refdata/ref_map.h"
#include "refdata/ref_tip_guide.h"
#include "refdata/ref_upgrade.h"
#include "table_checks.h"

namespace bw::tables {

using engine::Format;

namespace {

// Warns about a name the tables use that the resource folder `dir` does not hold as
// `name` + `extension`. A resource root without that folder yet is not checked.
void CheckResource(const std::filesystem::path& dir, std::string_view extension, std::string_view table,
                   std::string_view what, const std::string& name, TableReport& report) {
  std::error_code error;
  if (name.empty() || !std::filesystem::is_directory(dir, error)) return;
  if (!std::filesystem::exists(dir / (name + std::string(extension)), error))
    report.Warning(table, Format("{0} \"{1}\" is not in {2}", what, name, dir.string()));
}

}  // namespace

void CheckContentReferences(const std::filesystem::path& tablesDir, TableReport& report) {
  std::filesystem::path tables = std::filesystem::absolute(tablesDir).lexically_normal();
  // "assets/refdata/" names the same folder as "assets/refdata".
  if (!tables.has_filename()) tables = tables.parent_path();
  const std::filesystem::path root = tables.parent_path();
  const std::filesystem::path factories = root / "Prefab" / "Factory";
  const std::filesystem::path sprites = root / "Atlas" / "UI";
  for (const auto& entry : RefMap::cacheMap)
    CheckResource(factories, ".json", "map", "scene template", entry.row->MapName, report);
  for (const auto& entry : RefCEO::cacheMap)
    CheckResource(sprites, ".png", "ceo", "icon", entry.row->Icon, report);
  for (const auto& entry : RefUpgrade::cacheMap)
    CheckResource(sprites, ".png", "upgrade", "icon", entry.row->Icon, report);
  for (const auto& entry : RefBoost::cacheMap)
    CheckResource(sprites, ".png", "boost", "icon", entry.row->IconStr, report);
  for (const auto& entry : RefTipGuide::cacheMap)
    CheckResource(sprites, ".png", "tipguide", "icon", entry.row->IconStr, report);
}

}  // namespace bw::tables
