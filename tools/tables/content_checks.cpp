/*
 * Looks up the scene templates and icons named by the loaded tables among the resource files on
 * disk. The search roots are the folder that holds the tables folder, followed by the generated
 * roots, and a name found under one of them is enough. Names come from the static cache maps, so
 * the tables must be loaded first. Findings are warnings, not errors.
 */
#include <filesystem>
#include <vector>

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

// Warns about a name the tables use that no root holds in the resource folder
// `folder` as `name` + `extension`. A folder no root has yet is not checked.
void CheckResource(const std::vector<std::filesystem::path>& roots, const std::filesystem::path& folder,
                   std::string_view extension, std::string_view table, std::string_view what,
                   const std::string& name, TableReport& report) {
  if (name.empty()) return;
  // The overloads taking an error code do not throw on a failed file query; a folder or file that
  // cannot be queried counts as absent.
  std::error_code error;
  bool folderSeen = false;
  for (const std::filesystem::path& root : roots) {
    const std::filesystem::path dir = root / folder;
    if (!std::filesystem::is_directory(dir, error)) continue;
    // The first hit settles the name, whatever the other roots hold.
    if (std::filesystem::exists(dir / (name + std::string(extension)), error)) return;
    // Set only after a real folder failed to provide the file, which separates a missing file from
    // a folder that does not exist yet.
    folderSeen = true;
  }
  if (folderSeen)
    report.Warning(table, Format("{0} \"{1}\" is not in {2}", what, name, folder.generic_string()));
}

}  // namespace

void CheckContentReferences(const std::filesystem::path& tablesDir,
                            const std::vector<std::filesystem::path>& generatedRoots, TableReport& report) {
  // Made absolute because a bare "refdata" has an empty parent path, and the parent is needed
  // below as a root.
  std::filesystem::path tables = std::filesystem::absolute(tablesDir).lexically_normal();
  // "assets/refdata/" names the same folder as "assets/refdata".
  if (!tables.has_filename()) tables = tables.parent_path();
  // For tables in "assets/refdata" the first root is "assets", so a map row's scene template is
  // sought as assets/Prefab/Factory/<MapName>.json before the generated roots are tried.
  std::vector<std::filesystem::path> roots{tables.parent_path()};
  roots.insert(roots.end(), generatedRoots.begin(), generatedRoots.end());
  const std::filesystem::path factories = std::filesystem::path("Prefab") / "Factory";
  const std::filesystem::path sprites = std::filesystem::path("Atlas") / "UI";
  for (const auto& entry : RefMap::cacheMap)
    CheckResource(roots, factories, ".json", "map", "scene template", entry.row->MapName, report);
  for (const auto& entry : RefCEO::cacheMap)
    CheckResource(roots, sprites, ".png", "ceo", "icon", entry.row->Icon, report);
  for (const auto& entry : RefUpgrade::cacheMap)
    CheckResource(roots, sprites, ".png", "upgrade", "icon", entry.row->Icon, report);
  for (const auto& entry : RefBoost::cacheMap)
    CheckResource(roots, sprites, ".png", "boost", "icon", entry.row->IconStr, report);
  for (const auto& entry : RefTipGuide::cacheMap)
    CheckResource(roots, sprites, ".png", "tipguide", "icon", entry.row->IconStr, report);
}

}  // namespace bw::tables
