// Joins the layers of the game: every call a lower layer makes into a higher one
// goes through that layer's hooks, and they are all installed here, as is the
// desktop language of the executables.
#pragma once

#include <string>

namespace bw::app {

// Installs the hooks of the core, the economy model, the services and the scene; call before
// the launch object starts. Calling it again does no harm.
void InstallHooks();

// The executables take a first run's language from the desktop; games booted inside
// tests stay in English, so what they show does not depend on the machine running them.
void InstallDeviceLanguage();
// A replay takes the recorded session's desktop language instead.
void InstallDeviceLanguage(std::string localeTag);

}  // namespace bw::app
