// The console's answers to lines it cannot run: one short plain line each,
// whatever the line held.
#include "app/console.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/commands.h"
#include "engine/prefs/memory_pref_store.h"

namespace {

// Stands in for the frame loop that a Console is built with. It does nothing, because these tests
// look only at the text of the answers.
class NoFrames : public bw::app::FrameDriver {
 public:
  void RunFrames(int64_t) override {}
  void JumpClock(double) override {}
  int64_t frames() const override { return 0; }
};

// Only the first word is echoed. Up to 80 characters appear whole; anything longer is cut to 80
// and followed by "...". In the last case 79 letters and two two-byte characters make 81
// characters, so the first of the two is kept whole and the second is dropped.
TEST(ConsoleTest, AnUnknownCommandEchoesAShortPlainExcerpt) {
  const std::string eighty(80, 'a');
  const std::pair<std::string, std::string> cases[] = {
      {"frobnicate 1 2", "frobnicate"},
      {eighty, eighty},
      {eighty + "b", eighty + "..."},
      {std::string(50'000'000, 'x'), std::string(80, 'x') + "..."},
      // Control characters cannot reach the terminal that shows the answer.
      {"\x1b[2Jclear\x01\x7f", "\\x1b[2Jclear\\x01\\x7f"},
      // Characters, not bytes, count, and none is cut in half.
      {std::string(79, 'a') + "\xc3\xa4\xc3\xa4", std::string(79, 'a') + "\xc3\xa4..."},
  };
  for (const auto& [line, shown] : cases) {
    // Traces the short excerpt instead of the line, which is 50 million characters long in one
    // case.
    SCOPED_TRACE(shown);
    std::ostringstream out;
    NoFrames driver;
    bw::app::Console console(out, driver);
    EXPECT_TRUE(console.Execute(line));
    EXPECT_EQ(out.str(), "error: unknown command \"" + shown + "\" (try help)\n");
  }
}

// The cases share one store and must run in this order. Setting Lucky to 7 makes it an int and
// setting Ratio to 0.5 makes it a float, and the later values are turned down because they do not
// fit those types.
TEST(ConsoleTest, SaveCommandsEchoTheKeysAndValuesTheyRefuseShortAndPlain) {
  // Starts from an empty store, so that both keys take their type from the first value set here.
  bw::engine::PrefStore::Install(std::make_unique<bw::engine::MemoryPrefStore>());
  const std::string longKey = std::string(100, 'k') + "\x1b";
  const std::string longText = std::string(1'000'000, '9') + "x";
  const std::pair<std::string, std::string> cases[] = {
      {"get " + longKey, "error: no key \"" + std::string(80, 'k') + "...\"\n"},
      {"set Lucky 7", "ok\n"},
      {"set Lucky " + longText,
       "error: \"Lucky\" holds an int; \"" + std::string(80, '9') + "...\" is none\n"},
      {"set Ratio 0.5", "ok\n"},
      {"set Ratio a\x07", "error: \"Ratio\" holds a float; \"a\\x07\" is none\n"},
  };
  std::ostringstream out;
  NoFrames driver;
  bw::app::Console console(out, driver);
  bw::app::RegisterCoreCommands(console);
  for (const auto& [line, answer] : cases) {
    SCOPED_TRACE(line.substr(0, 20));
    // Empties the shared stream, so that each comparison sees only the answer to its own command.
    out.str("");
    console.Execute(line);
    EXPECT_EQ(out.str(), answer);
  }
  // Leaves an empty store behind, so that Lucky and Ratio do not reach later tests in the same
  // process.
  bw::engine::PrefStore::Install(std::make_unique<bw::engine::MemoryPrefStore>());
}

// The long path has 101 characters, so its control character falls in the part that is cut away.
// The short path shows that one inside the limit is escaped.
TEST(ConsoleTest, PathCommandsEchoAPathTheyCannotFindShortAndPlain) {
  const std::string longPath = std::string(100, 'p') + "\x1b";
  const std::pair<std::string, std::string> cases[] = {
      {"tap " + longPath, "error: no UI node " + std::string(80, 'p') + "...\n"},
      {"locate " + longPath, "error: no node " + std::string(80, 'p') + "...\n"},
      {"tap Root/\x07", "error: no UI node Root/\\x07\n"},
  };
  std::ostringstream out;
  NoFrames driver;
  bw::app::Console console(out, driver);
  bw::app::RegisterUiCommands(console);
  bw::app::RegisterLocateCommand(console);
  for (const auto& [line, answer] : cases) {
    SCOPED_TRACE(line.substr(0, 20));
    out.str("");
    console.Execute(line);
    EXPECT_EQ(out.str(), answer);
  }
}

}  // namespace
