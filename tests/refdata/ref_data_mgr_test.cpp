/*
 * Loads the game's tables through RefDataMgr, once from the real assets folder and once from an
 * empty one, and checks the log, the pending counter and the row caches afterwards. Both tests
 * walk RefTables::ForEach, so the expected log lines and the cache checks follow the same table
 * list. The caches are static members of the row types, so the tests rely on the fixture clearing
 * the manager between them.
 */
#include "refdata/ref_data_mgr.h"

#include <filesystem>
#include <string>
#include <vector>

#include "engine/log/debug.h"
#include "engine/resources/resources.h"
#include "refdata/ref_data_test.h"
#include "support/log_oracle.h"

namespace bw {
namespace {

using RefDataMgrTest = test::RefDataTest;

using engine::Debug;

std::vector<std::string> TableNames() {
  std::vector<std::string> names;
  // ForEach passes a row type and no argument, so the lambda names it as an explicit template
  // parameter and reads the type's static TableName().
  RefTables::ForEach([&]<typename Row>() { names.push_back(Row::TableName()); });
  return names;
}

TEST_F(RefDataMgrTest, LoadsEveryTableOfTheGameInOrder) {
  engine::Resources::SetRoot(BW_ASSETS_DIR);
  RefDataMgr::Instance().Init();

  EXPECT_EQ(TableNames(),
            (std::vector<std::string>{"units", "world", "map", "ceo", "ceoskill", "boost", "shop", "mission",
                                      "spin", "achievement", "tipgift", "tipguide", "upgrade", "floor",
                                      "product", "language", "sign", "task"}));
  std::vector<std::string> lines;
  // Drops the row count, so the test does not depend on how many rows the assets hold. When "
  // cnt:" is absent, find returns npos and substr keeps the whole text.
  for (const engine::LogEntry& e : Debug::Entries()) lines.push_back(e.text.substr(0, e.text.find(" cnt:")));
  std::vector<std::string> expected{"RefDataMgr Init Start!!!"};
  for (const std::string& name : TableNames()) expected.push_back("LoadTable:<" + name + "> end !!!");
  expected.push_back("RefDataMgr Init End!!!");
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(RefDataMgr::pendings, 0);

  RefTables::ForEach([]<typename Row>() { EXPECT_FALSE(Row::cacheMap.empty()) << Row::TableName(); });
  ASSERT_NE(RefFloor::GetRef(1), nullptr);
  EXPECT_EQ(RefFloor::GetRef(1)->UnlockTime, 0.0f);
  EXPECT_EQ(RefUnits::GetRef(0)->Part, "K");
  EXPECT_EQ(RefWorld::GetRef(100)->StartFactory, 1);
}

TEST_F(RefDataMgrTest, MissingResourcesLeaveEmptyTablesAndTheLoadCompletes) {
  const std::filesystem::path empty = std::filesystem::path(testing::TempDir()) / "refdata_missing";
  // Does not fail when the folder is left over from an earlier run.
  std::filesystem::create_directories(empty);
  engine::Resources::SetRoot(empty);
  RefDataMgr::Instance().Init();

  for (const std::string& name : TableNames()) test::ExpectError("Failed Load_RefData from refdata/" + name);
  EXPECT_TRUE(Debug::Contains("LoadTable:<units> end !!! cnt:0"));
  EXPECT_TRUE(Debug::Contains("RefDataMgr Init End!!!"));
  EXPECT_EQ(RefDataMgr::pendings, 0);
  RefTables::ForEach([]<typename Row>() { EXPECT_TRUE(Row::cacheMap.empty()) << Row::TableName(); });
}

}  // namespace
}  // namespace bw
