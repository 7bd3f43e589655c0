/*
 * Runs Util::TryDoubleParse on good and bad text, checking the returned flag, the output value and
 * the error log together, then parses once more under a locale that writes decimals with a comma.
 */
#include "core/util.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "engine/log/debug.h"
#include "support/log_oracle.h"

using namespace bw;
using engine::Debug;
using engine::LogLevel;

namespace {

TEST(UtilTest, TryDoubleParseReadsInvariantDecimals) {
  Debug::SetEchoToStderr(false);
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  const Case cases[] = {
      {"0", true, 0.0},      {"123456789012345678", true, 123456789012345678.0},
      {"-1.5", true, -1.5},  {" 42 ", true, 42.0},
      {"1e3", true, 1000.0}, {"", false, 0.0},
      {"abc", false, 0.0},   {"1,5", false, 0.0},
      {"1.5x", false, 0.0},
  };
  for (const Case& c : cases) {
    Debug::ClearEntries();
    // Starting from 99 shows that a failed parse sets the output to 0 instead of leaving the old
    // value.
    double value = 99.0;
    EXPECT_EQ(Util::TryDoubleParse(c.text, value), c.ok) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
    EXPECT_EQ(Debug::Contains(LogLevel::Error, std::string(c.text) + " Error:"), !c.ok) << c.text;
    if (!c.ok) test::ExpectError(std::string(c.text) + " Error:not a decimal number");
  }
}

TEST(UtilTest, TryDoubleParseIgnoresTheProcessLocale) {
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  double value = 0.0;
  EXPECT_TRUE(Util::TryDoubleParse("1.25", value));
  EXPECT_EQ(value, 1.25);
  // The locale belongs to the whole process, so "C" is put back for the tests that follow.
  std::setlocale(LC_ALL, "C");
}

}  // namespace
