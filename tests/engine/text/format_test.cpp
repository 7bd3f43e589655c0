/*
 * Checks placeholder formatting: arguments are put in by index, in any order and repeatedly, with
 * the same text whatever the locale. A placeholder that cannot be filled is logged and left
 * standing.
 */
#include "engine/text/format.h"

#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "support/log_oracle.h"

using namespace bw::engine;

TEST(FormatTest, FillsPlaceholdersWithInvariantTexts) {
  EXPECT_EQ(Format("{0}_{1}_{2}", "FLOOR_UNLOCK_TIME", 3, int64_t{12}), "FLOOR_UNLOCK_TIME_3_12");
  EXPECT_EQ(Format("{0}/s", 0.26), "0.26/s");
  EXPECT_EQ(Format("x{0}", 1.5f), "x1.5");
  EXPECT_EQ(Format("{0} {1}", true, false), "True False");
  EXPECT_EQ(Format("{1}{0}{1}", std::string("a"), std::string_view("b")), "bab");
  EXPECT_EQ(Format("{0}:{1}", "02", "05"), "02:05");
  EXPECT_EQ(Format("{10}", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, "ten"), "ten");
  EXPECT_EQ(Format("no placeholders"), "no placeholders");
  EXPECT_EQ(Format("{0}", ""), "");
}

TEST(FormatTest, DoubledBracesAreLiteral) {
  // Read from the left: "{{" gives a brace, {0} gives 7 and "}}" gives the closing brace.
  EXPECT_EQ(Format("{{{0}}}", 7), "{7}");
  EXPECT_EQ(Format("{{0}}", 7), "{0}");
}

TEST(FormatTest, BadPlaceholdersStayAsWrittenAndLog) {
  struct Case {
    const char* pattern;
    const char* text;
  };
  // Only one argument is passed, so index 1 or 2 is out of range. In the last case {0} is still
  // filled while {2} stays.
  const Case cases[] = {
      {"a{1}b", "a{1}b"}, {"a{0", "a{0"}, {"{x}", "{x}"},           {"{}", "{}"},
      {"{-1}", "{-1}"},   {"a}b", "a}b"}, {"{0:0.00}", "{0:0.00}"}, {"{99999999999}", "{99999999999}"},
      {"{0}{2}", "v{2}"},
  };
  bw::test::ExpectError("Format: bad placeholder");
  for (const Case& c : cases) {
    Debug::ClearEntries();
    EXPECT_EQ(Format(c.pattern, "v"), c.text) << c.pattern;
    EXPECT_TRUE(Debug::Contains(LogLevel::Error, "bad placeholder")) << c.pattern;
  }
}
