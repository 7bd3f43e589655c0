// The beltworks executable on the window platform: without a display it says
// how to run headless; with the offscreen driver it draws the real game and
// writes screenshots from the command line and from the console.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sdl/png_file.h"

namespace bw::platform::test {
namespace {

struct ShellRun {
  int exitCode = -1;
  std::string out;  // standard output and error
};

ShellRun Shell(const std::string& command) {
  ShellRun r;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) r.out.append(buf.data(), n);
  int status = pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

class GameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("bw_window_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Offscreen(const std::string& args) const {
    return "env SDL_VIDEODRIVER=offscreen " + std::string(BW_EXECUTABLE) + " --data-dir " +
           (dir_ / "data").string() + " " + args;
  }
  // A picture with more than a handful of colours: the game drew something.
  static void ExpectAPicture(const std::filesystem::path& file, int width, int height) {
    RgbaImage image;
    std::string error;
    ASSERT_TRUE(ReadPng(file.string(), image, error)) << error;
    EXPECT_EQ(image.width, width);
    EXPECT_EQ(image.height, height);
    std::array<int, 64> buckets{};
    for (int y = 0; y < image.height; y += 8)
      for (int x = 0; x < image.width; x += 8) {
        uint32_t p = image.At(x, y);
        ++buckets[((p >> 30) & 3) << 4 | ((p >> 22) & 3) << 2 | ((p >> 14) & 3)];
      }
    int used = 0;
    for (int b : buckets) used += b > 0;
    EXPECT_GE(used, 3) << "a blank picture";
  }

  std::filesystem::path dir_;
};

TEST_F(GameWindowTest, WithoutADisplayItSaysHowToRunHeadlessAndFails) {
  ShellRun r = Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(BW_EXECUTABLE) +
                     " --data-dir " + (dir_ / "data").string());
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.out.find("--headless"), std::string::npos) << r.out;
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << "one line: " << r.out;
  EXPECT_FALSE(std::filesystem::exists(dir_ / "data")) << "the game did not start";
}

TEST_F(GameWindowTest, TheCommandLineScreenshotShowsTheGameAfterItsFrames) {
  std::filesystem::path out = dir_ / "out.png";
  ShellRun r = Shell(Offscreen("--screenshot " + out.string() + " --frames 30"));
  EXPECT_EQ(r.exitCode, 0) << r.out;
  ExpectAPicture(out, 750, 1334);

  std::filesystem::path small = dir_ / "small.png";
  r = Shell(Offscreen("--screenshot " + small.string() + " --frames 2 --size 360x640"));
  EXPECT_EQ(r.exitCode, 0) << r.out;
  ExpectAPicture(small, 360, 640);

  r = Shell(Offscreen("--screenshot " + (dir_ / "no" / "such" / "dir.png").string() + " --frames 1"));
  EXPECT_NE(r.exitCode, 0) << "a screenshot that cannot be written is a failure";
  EXPECT_NE(r.out.find("Screenshot"), std::string::npos) << r.out;
}

TEST_F(GameWindowTest, TheConsoleScreenshotWorksAtAnyPointOfAScriptAndHeadlessSaysWhyNot) {
  std::filesystem::path a = dir_ / "a.png", b = dir_ / "b.png";
  std::ofstream(dir_ / "script.txt") << "screenshot " << a.string() << "\nframes 10\nscreenshot "
                                     << b.string() << "\nscreenshot\nquit\n";
  ShellRun r = Shell(Offscreen("--script " + (dir_ / "script.txt").string()));
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_NE(r.out.find("ok " + a.string()), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("ok " + b.string()), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("error: usage: screenshot FILE.png"), std::string::npos) << r.out;
  ExpectAPicture(a, 750, 1334);
  ExpectAPicture(b, 750, 1334);

  r = Shell(std::string(BW_EXECUTABLE) + " --headless --script " + (dir_ / "script.txt").string() +
            " --data-dir " + (dir_ / "headless").string());
  EXPECT_NE(r.out.find("error: screenshot needs the renderer"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace bw::platform::test
