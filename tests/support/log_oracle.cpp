#include "support/log_oracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/debug.h"

namespace bw::test {

namespace {

struct Declaration {
  std::string part;
  bool required;  // ExpectError: some line must match
};

struct OracleState {
  bool inTest = false;
  std::vector<std::string> errors;
  std::vector<Declaration> declared;
};

OracleState& State() {
  // Never destroyed: the log's watcher may still be called from late destructors at exit.
  static OracleState* state = new OracleState();
  return *state;
}

void Watch(const engine::LogEntry& entry) {
  if (entry.level == engine::LogLevel::Error && State().inTest) State().errors.push_back(entry.text);
}

bool Covers(const Declaration& d, const std::string& line) { return line.find(d.part) != std::string::npos; }

// Ends before the result printer's OnTestEnd (end events run in reverse order of
// appending), so its failures belong to the test that is still current.
class LogOracle : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    OracleState& s = State();
    s.errors.clear();
    s.declared.clear();
    s.inTest = true;
  }
  void OnTestEnd(const ::testing::TestInfo& info) override {
    OracleState& s = State();
    s.inTest = false;
    std::string undeclared;
    for (const std::string& line : s.errors)
      if (std::ranges::none_of(s.declared, [&](const Declaration& d) { return Covers(d, line); }))
        undeclared += "\n  " + line;
    std::string unlogged;
    for (const Declaration& d : s.declared)
      if (d.required &&
          std::ranges::none_of(s.errors, [&](const std::string& line) { return Covers(d, line); }))
        unlogged += "\n  " + d.part;
    if (!undeclared.empty())
      ADD_FAILURE_AT(info.file(), info.line())
          << "logged errors it did not declare (test::ExpectError):" << undeclared;
    if (!unlogged.empty())
      ADD_FAILURE_AT(info.file(), info.line()) << "declared errors it never logged:" << unlogged;
  }
};

void Declare(std::string_view part, bool required) {
  OracleState& s = State();
  if (!s.inTest || part.empty()) {
    ADD_FAILURE() << "an error declaration needs a running test and a non-empty part of the line";
    return;
  }
  s.declared.push_back({std::string(part), required});
}

}  // namespace

void ExpectError(std::string_view part) { Declare(part, true); }
void AllowErrors(std::string_view part) { Declare(part, false); }

void InstallLogOracle() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new LogOracle());
  engine::Debug::SetWatcher(Watch);
}

}  // namespace bw::test
