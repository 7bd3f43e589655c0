// The view-set file of the contact-sheet tool: views per size, shared
// blocks, environment per view, and the lines it cannot read.
#include "view_set.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

// Feeds small view-set texts to the parser and compares the views and errors it returns. A header
// gives one view per size, and the lines below it become the commands of each, with blocks and
// repeats written out. Errors are collected beside the views, so one unreadable line does not
// discard the rest.
TEST(ViewSetTest, ViewsRepeatPerSizeWithSharedBlocks) {
  ViewSet set = ParseViewSet(
      "# the look\n"
      "@block rich\n"
      "  addcash 1e9\n"
      "  guide skip\n"
      "@end\n"
      "[fresh 450x800 750x1334]\n"
      "frames 60\n"
      "\n"
      "[rich-de 450x800 LANGUAGE=de]\n"
      "@use rich\n"
      "@repeat 2 upgrade 1\n");
  // The message reads the first error only when the check fails, and then there is one.
  ASSERT_TRUE(set.errors.empty()) << set.errors.front();
  // Two sizes in the first header and one in the second make three views.
  ASSERT_EQ(set.views.size(), 3u);
  EXPECT_EQ(set.views[0].name, "fresh 450x800");
  EXPECT_EQ(set.views[1].name, "fresh 750x1334");
  EXPECT_EQ(set.views[1].width, 750);
  EXPECT_EQ(set.views[1].height, 1334);
  EXPECT_EQ(set.views[0].commands, std::vector<std::string>{"frames 60"});
  EXPECT_EQ(set.views[1].commands, std::vector<std::string>{"frames 60"});
  // The block's two lines come without their indent, followed by the repeated command written out
  // twice: four in all.
  EXPECT_EQ(set.views[2].commands,
            (std::vector<std::string>{"addcash 1e9", "guide skip", "upgrade 1", "upgrade 1"}));
  ASSERT_EQ(set.views[2].env.size(), 1u);
  EXPECT_EQ(set.views[2].env[0], (std::pair<std::string, std::string>{"LANGUAGE", "de"}));
}

// Each text holds one mistake and must give exactly one error. A view whose header was read stays
// even if a line under it fails, while a faulty header adds none. A block left open is reported at
// the last line of the text.
TEST(ViewSetTest, BadLinesAreReportedByNumberAndTheRestStands) {
  struct Case {
    const char* text;
    const char* error;
    size_t views;
  };
  const Case cases[] = {
      {"frames 1\n[a 10x10]\nframes 1\n", "line 1: a command outside a view", 1},
      {"[a]\n", "line 1: view a has no size", 0},
      {"[a 0x10]\n", "line 1: neither a size WxH nor KEY=VALUE: 0x10", 0},
      {"[a 10x10\n", "line 1: a view header ends with ]", 0},
      {"[a 10x10]\n@use none\n", "line 2: no block none", 1},
      {"@end\n", "line 1: @end without @block", 0},
      {"@block b\n[a 10x10]\n@end\n", "line 2: view inside a block", 0},
      {"@block b\nframes 1\n", "line 2: a block is not closed with @end", 0},
      {"@block b\n@end\n@block b\n", "line 3: block b defined twice", 0},
      {"[a 10x10]\n@shot\n", "line 2: unknown directive @shot", 1},
      {"[a 10x10]\n@repeat 0 frames 1\n", "line 2: @repeat takes a count from 1 to 1000 and a command", 1},
      {"@repeat 2 frames 1\n", "line 1: @repeat outside a view", 0},
  };
  for (const Case& c : cases) {
    ViewSet set = ParseViewSet(c.text);
    // Stops the test unless there is exactly one error, since the next line indexes the list.
    ASSERT_EQ(set.errors.size(), 1u) << c.text;
    EXPECT_EQ(set.errors[0], c.error) << c.text;
    EXPECT_EQ(set.views.size(), c.views) << c.text;
  }
}

}  // namespace
}  // namespace screens
