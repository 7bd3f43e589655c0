// The log as the tests' oracle: a test fails on any error line it logs that it
// did not declare, and on any ExpectError declaration none of its lines matched.
#pragma once

#include <string_view>

namespace bw::test {

// Declares that the running test logs an error line containing `part`; callable
// before or after the line, and one declaration covers every line it matches.
void ExpectError(std::string_view part);
// Declares that the running test may log any number of error lines containing
// `part`, none included: for damaged input whose lines vary with the damage.
void AllowErrors(std::string_view part);

// Has every test of the binary checked (the shared test main calls it once).
void InstallLogOracle();

}  // namespace bw::test
