/*
 * Shows an error in SDL's simple message box without a parent window, and logs SDL's reason when
 * that fails.
 */
#include "platform/sdl/message_box.h"

#include <SDL.h>

#include "engine/log/debug.h"

namespace bw::platform {

void ShowErrorBox(const std::string& title, const std::string& text) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0)
    engine::Debug::LogWarning(std::string("cannot show a message box: ") + SDL_GetError());
}

}  // namespace bw::platform
