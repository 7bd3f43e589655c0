#include "support/log_oracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/debug.h"

namespace bw::test {

namespace {

struct OracleState {
  bool inTest = false;
  std::vector<std::string> errors;
  std::vector<std::string> declared;
};

OracleState& State() {
  // Never destroyed: the log's watcher may still be called from late destructors at exit.
  static OracleState* state = new OracleState();
  return *state;
}

void Watch(const engine::LogEntry& entry) {
  if (entry.level == engine::LogLevel::Error && State().inTest) State().errors.push_back(entry.text);
}

bool Covers(const std::string& part, const std::string& line) { return line.find(part) != std::string::npos; }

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
      if (std::ranges::none_of(s.declared, [&](const std::string& p) { return Covers(p, line); }))
        undeclared += "\n  " + line;
    std::string unlogged;
    for (const std::string& part : s.declared)
      if (std::ranges::none_of(s.errors, [&](const std::string& l) { return Covers(part, l); }))
        unlogged += "\n  " + part;
    if (!undeclared.empty())
      ADD_FAILURE_AT(info.file(), info.line())
          << "logged errors it did not declare (test::ExpectError):" << undeclared;
    if (!unlogged.empty())
      ADD_FAILURE_AT(info.file(), info.line()) << "declared errors it never logged:" << unlogged;
  }
};

}  // namespace

void ExpectError(std::string_view part) {
  OracleState& s = State();
  if (!s.inTest || part.empty()) {
    ADD_FAILURE() << "ExpectError needs a running test and a non-empty part of the line";
    return;
  }
  s.declared.emplace_back(part);
}

void InstallLogOracle() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new LogOracle());
  engine::Debug::SetWatcher(Watch);
}

}  // namespace bw::test
