// The command line both executables answer alike: a bad argument, --help and
// --version are handled here; anything else goes to `run`.
#pragma once

#include <functional>

#include "app/options.h"

namespace bw::app {

int RunCommandLine(int argc, char** argv, const std::function<int(const Options&)>& run);

}  // namespace bw::app
