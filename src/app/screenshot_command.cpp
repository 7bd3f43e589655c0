#include "app/commands.h"
#include "platform/sdl/window_runner.h"

namespace bw::app {

namespace {

void Screenshot(Console& c, Console::Args args) {
  if (args.size() != 1) {
    c.Error("usage: screenshot FILE.png");
    return;
  }
  platform::WindowRunner* runner = platform::WindowRunner::Active();
  if (!runner) {
    c.Error(
        "screenshot needs the renderer: run without --headless (SDL_VIDEODRIVER=offscreen needs no display)");
    return;
  }
  if (!runner->SaveScreenshot(args[0])) {
    c.Error("cannot write " + args[0]);
    return;
  }
  c.Ok(args[0]);
}

}  // namespace

void RegisterScreenshotCommand(Console& console) {
  console.Register("screenshot", "screenshot FILE.png  save the picture the game shows now", Screenshot);
}

}  // namespace bw::app
