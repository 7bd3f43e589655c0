#include "app/commands.h"

namespace bw::app {

namespace {

void Screenshot(Console& c, Console::Args args) {
  if (args.size() != 1) {
    c.Error("usage: screenshot FILE.png");
    return;
  }
  FrameDriver& driver = c.driver();
  if (!driver.Draws()) {
    c.Error(
        "screenshot needs the renderer: run without --headless (SDL_VIDEODRIVER=offscreen needs no display)");
    return;
  }
  if (!driver.SaveScreenshot(args[0])) {
    c.Error("cannot write " + Excerpt(args[0]));
    return;
  }
  // The draw calls come with the picture, so a look at a view also shows what it costs.
  const std::string summary = driver.RenderSummary();
  c.Ok(summary.empty() ? args[0] : args[0] + " " + summary);
}

}  // namespace

void RegisterScreenshotCommand(Console& console) {
  console.Register("screenshot", "screenshot FILE.png  save the picture the game shows now", Screenshot);
}

}  // namespace bw::app
