// The log oracle judging the tests of oracle_cases.cpp, each run alone in a
// process of its own: the verdict, and the lines its failure names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/shell_run.h"

namespace {

struct Case {
  const char* test;
  bool passes;
  std::vector<std::string> output;  // in the run's output, in this order
};

TEST(LogOracle, FailsATestOnEveryErrorItDidNotDeclare) {
  const Case cases[] = {
      {"OracleCase.LogsAnUndeclaredError",
       false,
       {"logged errors it did not declare (test::ExpectError):\n  Gauge: pressure lost",
        "[  FAILED  ] OracleCase.LogsAnUndeclaredError"}},
      {"OracleCase.DeclaresALineItNeverLogs",
       false,
       {"declared errors it never logged:\n  Gauge: pressure lost",
        "[  FAILED  ] OracleCase.DeclaresALineItNeverLogs"}},
      {"OracleCase.DeclaresBeforeAndAfterWhateverTheRingHolds", true, {}},
      {"OracleCase.AllowsAnyNumberOfLinesNoneIncluded", true, {}},
      {"OracleCase.LogsWarningsAndInfoOnly", true, {}},
      {"TearingDown.LogsInItsFixtureTearDown",
       false,
       {"  Valve: stuck open", "[  FAILED  ] TearingDown.LogsInItsFixtureTearDown"}},
      // A declaration holds for its own test only, and so does a line logged.
      {"OracleCase.DeclaresBeforeAndAfterWhateverTheRingHolds:OracleCase.LogsAnUndeclaredError",
       false,
       {"[       OK ] OracleCase.DeclaresBeforeAndAfterWhateverTheRingHolds",
        "[  FAILED  ] OracleCase.LogsAnUndeclaredError"}},
      {"OracleCase.LogsAnUndeclaredError:OracleCase.LogsWarningsAndInfoOnly",
       false,
       {"[  FAILED  ] OracleCase.LogsAnUndeclaredError", "[       OK ] OracleCase.LogsWarningsAndInfoOnly"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.test);
    bw::test::ShellRun run =
        bw::test::RunShell(std::string(BW_ORACLE_CASES) + " --gtest_filter=" + c.test + " 2>&1");
    EXPECT_EQ(run.exitCode, c.passes ? 0 : 1) << run.out;
    size_t at = 0;
    for (const std::string& part : c.output) {
      at = run.out.find(part, at);
      ASSERT_NE(at, std::string::npos) << part << "\n" << run.out;
    }
  }
}

}  // namespace
