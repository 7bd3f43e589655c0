// The log as the tests' oracle: a test fails on any error line it logs that it
// did not declare, and on any declaration none of its error lines matched.
#pragma once

#include <string_view>

namespace bw::test {

// Declares that the running test logs an error line containing `part`; callable
// before or after the line, and one declaration covers every line it matches.
void ExpectError(std::string_view part);

// Has every test of the binary checked (the shared test main calls it once).
void InstallLogOracle();

}  // namespace bw::test
