// The beltworks executable on the window platform: without a display it says
// how to run headless; with the offscreen driver it draws the real game,
// writes screenshots from the command line and from the console, and plays
// the console's fingers as a headless run does.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sdl/png_file.h"
#include "support/shell_run.h"
#include "support/test_dir.h"

namespace bw::platform::test {
namespace {

using bw::test::ShellRun;

// The command's standard output and error together.
ShellRun Shell(const std::string& command) { return bw::test::RunShell(command + " 2>&1"); }

// Each test gets a fresh directory and runs the real executable as a child process, so all it can
// judge is the exit code, the merged output and the files left behind. Scripts, pictures and the
// game's data live under dir_, which goes away with the test.
class GameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = bw::test::FreshTestDir("bw_window_"); }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The variable is set through env for the child alone, so the test process and the runs without
  // this prefix keep their own video driver.
  std::string Offscreen(const std::string& args) const {
    return "env SDL_VIDEODRIVER=offscreen " + std::string(BW_EXECUTABLE) + " --data-dir " +
           (dir_ / "data").string() + " " + args;
  }
  // A picture with more than a handful of colours: the game drew something.
  static void ExpectAPicture(const std::filesystem::path& file, int width, int height) {
    // The ASSERT below leaves only this helper when the file cannot be read; the calling test is
    // marked failed and carries on with its next line.
    RgbaImage image;
    std::string error;
    ASSERT_TRUE(ReadPng(file.string(), image, error)) << error;
    EXPECT_EQ(image.width, width);
    EXPECT_EQ(image.height, height);
    // One counter for each mix of the top two bits of red, green and blue, so slight shading does
    // not count as a new colour.
    std::array<int, 64> buckets{};
    // Every 8th pixel both ways is enough: a 750x1334 picture gives 94 x 167 samples.
    for (int y = 0; y < image.height; y += 8)
      for (int x = 0; x < image.width; x += 8) {
        uint32_t p = image.At(x, y);
        // A pixel is packed with red in the highest byte and alpha in the lowest. For 0xFAD21EFF
        // the top bits are 3, 3 and 0, so the index is 48 + 12 + 0 = 60; the largest possible is
        // 63.
        ++buckets[((p >> 30) & 3) << 4 | ((p >> 22) & 3) << 2 | ((p >> 14) & 3)];
      }
    int used = 0;
    for (int b : buckets) used += b > 0;
    // A single fill uses one bucket and a fill with one other flat colour two, so three is the
    // least that counts as drawn.
    EXPECT_GE(used, 3) << "a blank picture";
  }

  std::filesystem::path dir_;
};

TEST_F(GameWindowTest, WithoutADisplayItSaysHowToRunHeadlessAndFails) {
  // The variables are removed rather than left to the machine, or a developer's desktop would open
  // a real window and the test would pass or fail by where it runs.
  ShellRun r = Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(BW_EXECUTABLE) +
                     " --data-dir " + (dir_ / "data").string());
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.out.find("--headless"), std::string::npos) << r.out;
  // Shell joins both output streams, so this one line is all the program says on either of them.
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << "one line: " << r.out;
  EXPECT_FALSE(std::filesystem::exists(dir_ / "data")) << "the game did not start";
}

TEST_F(GameWindowTest, TheCommandLineScreenshotShowsTheGameAfterItsFrames) {
  std::filesystem::path out = dir_ / "out.png";
  // No --size here, so the picture also pins the default of 750x1334.
  ShellRun r = Shell(Offscreen("--screenshot " + out.string() + " --frames 30"));
  EXPECT_EQ(r.exitCode, 0) << r.out;
  ExpectAPicture(out, 750, 1334);

  std::filesystem::path small = dir_ / "small.png";
  r = Shell(Offscreen("--screenshot " + small.string() + " --frames 2 --size 360x640"));
  EXPECT_EQ(r.exitCode, 0) << r.out;
  ExpectAPicture(small, 360, 640);

  // The parent directories do not exist, so the write has to fail after the game has run its
  // frame.
  r = Shell(Offscreen("--screenshot " + (dir_ / "no" / "such" / "dir.png").string() + " --frames 1"));
  EXPECT_NE(r.exitCode, 0) << "a screenshot that cannot be written is a failure";
  EXPECT_NE(r.out.find("Screenshot"), std::string::npos) << r.out;
}

TEST_F(GameWindowTest, TheConsoleScreenshotWorksAtAnyPointOfAScriptAndHeadlessSaysWhyNot) {
  std::filesystem::path a = dir_ / "a.png", b = dir_ / "b.png";
  // One picture before any frame command, one after ten frames, then a command without a file
  // name. That last one must answer with its usage and still let the script reach quit with exit
  // code 0.
  std::ofstream(dir_ / "script.txt") << "screenshot " << a.string() << "\nframes 10\nscreenshot "
                                     << b.string() << "\nscreenshot\nquit\n";
  ShellRun r = Shell(Offscreen("--script " + (dir_ / "script.txt").string()));
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_NE(r.out.find("ok " + a.string()), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("ok " + b.string()), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("error: usage: screenshot FILE.png"), std::string::npos) << r.out;
  ExpectAPicture(a, 750, 1334);
  ExpectAPicture(b, 750, 1334);

  // The pictures of the first run are still on disk, so only the printed error tells what the
  // headless run did.
  r = Shell(std::string(BW_EXECUTABLE) + " --headless --script " + (dir_ / "script.txt").string() +
            " --data-dir " + (dir_ / "headless").string());
  EXPECT_NE(r.out.find("error: screenshot needs the renderer"), std::string::npos) << r.out;
}

TEST_F(GameWindowTest, TimedFramesAnswerTheirMedianBesideABareFrameAndCountAsFrames) {
  // The zero in frames 0 runs nothing and just has the console report the frame count; the zero in
  // timeframes 0 is refused with the usage text.
  std::ofstream(dir_ / "script.txt") << "timeframes 5\nframes 0\ntimeframes 0\nquit\n";
  ShellRun r = Shell(Offscreen("--script " + (dir_ / "script.txt").string()));
  EXPECT_EQ(r.exitCode, 0) << r.out;
  // The answer's KEY=VALUE words; read by hand, as std::regex trips GCC 12's sanitized build.
  std::map<std::string, std::string> fields;
  const size_t at = r.out.find("ok frames=5 ");
  ASSERT_NE(at, std::string::npos) << r.out;
  // The 3 skips "ok ". In "ok frames=5 medianMs=2.1" the line ends at 24, so 21 characters are
  // taken. Without a line end the length is huge and substr stops at the end of the output.
  std::istringstream words(r.out.substr(at + 3, r.out.find('\n', at) - at - 3));
  for (std::string word; words >> word;)
    if (size_t eq = word.find('='); eq != std::string::npos) fields[word.substr(0, eq)] = word.substr(eq + 1);
  // Checked before the values are read, since operator[] would add a missing key as an empty
  // string and std::stod would throw on it.
  for (const char* key : {"medianMs", "bareMs", "cpuMs", "bareCpuMs", "drawCalls"})
    ASSERT_TRUE(fields.count(key)) << key << " in " << r.out;
  EXPECT_GT(std::stod(fields["medianMs"]), 0.0);
  EXPECT_GT(std::stod(fields["bareMs"]), 0.0);
  EXPECT_GT(std::stoi(fields["drawCalls"]), 0) << "the summary is of a drawn frame";
  // This cannot match the timing answer itself, where an s follows "frame".
  EXPECT_NE(r.out.find("ok frame=5"), std::string::npos) << "the timed frames ran the game: " << r.out;
  EXPECT_NE(r.out.find("error: usage: timeframes N"), std::string::npos) << r.out;

  r = Shell(std::string(BW_EXECUTABLE) + " --headless --script " + (dir_ / "script.txt").string() +
            " --data-dir " + (dir_ / "headless").string());
  EXPECT_NE(r.out.find("error: timeframes needs the renderer"), std::string::npos) << r.out;
}

// The `camera` of every `state` line a run printed.
std::vector<nlohmann::json> Cameras(const std::string& out) {
  // Only lines that open a JSON object are parsed; the console's "ok" and "error:" answers are
  // passed over. The order of the result is the order of the state commands.
  std::vector<nlohmann::json> cameras;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("{\"")) cameras.push_back(nlohmann::json::parse(line)["camera"]);
  return cameras;
}

TEST_F(GameWindowTest, AScriptedDragAndPinchMoveTheCameraAsTheyDoHeadless) {
  // Every frame is drawn in software: few of them, enough for the zoom to settle.
  std::ofstream(dir_ / "script.txt") << "guide skip\nstate\ndrag 375 400 375 900\nframes 30\nstate\n"
                                        "pinch 100 400\nframes 60\nstate\npinch 400 300\nframes 60\n"
                                        "state\nquit\n";
  ShellRun window = Shell(Offscreen("--script " + (dir_ / "script.txt").string()));
  ASSERT_EQ(window.exitCode, 0) << window.out;
  // The same script file drives both runs, each with its own data directory, so neither starts
  // from what the other saved.
  ShellRun headless = Shell(std::string(BW_EXECUTABLE) + " --headless --script " +
                            (dir_ / "script.txt").string() + " --data-dir " + (dir_ / "headless").string());
  ASSERT_EQ(headless.exitCode, 0) << headless.out;

  std::vector<nlohmann::json> cams = Cameras(window.out), expected = Cameras(headless.out);
  // Four state commands: at the start, after the drag, after the spread and after the close. The
  // indexes below rely on exactly that many.
  ASSERT_EQ(cams.size(), 4u) << window.out;
  ASSERT_EQ(expected.size(), 4u) << headless.out;
  // Distance over the ground only; the height, position[1], is left out.
  auto moved = [](const nlohmann::json& a, const nlohmann::json& b) {
    float dx = a["position"][0].get<float>() - b["position"][0].get<float>();
    float dz = a["position"][2].get<float>() - b["position"][2].get<float>();
    return std::sqrt(dx * dx + dz * dz);
  };
  EXPECT_GT(moved(cams[1], cams[0]), 5.0f) << "the drag pans: " << cams[0] << " -> " << cams[1];
  EXPECT_FLOAT_EQ(cams[0]["size"].get<float>(), 15.0f);
  // The zoom approaches its limit over the frames, hence a looser tolerance than for the
  // comparison with the headless run.
  EXPECT_NEAR(cams[2]["size"].get<float>(), 10.0f, 1e-2) << "spread fingers zoom in to the nearest";
  EXPECT_NEAR(cams[3]["size"].get<float>(), 17.0f, 1e-2) << "closed fingers zoom out to the farthest";
  // The checks above hold the window run to known values; this loop holds every sample, the first
  // included, to the headless run.
  for (size_t i = 0; i < cams.size(); ++i) {
    EXPECT_LT(moved(cams[i], expected[i]), 1e-3f) << i << ": " << cams[i] << " headless " << expected[i];
    EXPECT_NEAR(cams[i]["size"].get<float>(), expected[i]["size"].get<float>(), 1e-4) << i;
  }
}

}  // namespace
}  // namespace bw::platform::test
