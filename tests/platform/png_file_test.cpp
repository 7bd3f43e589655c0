// Reading PNG files that are damaged or claim more than a texture holds: a
// reason every time, and no pixel decoded for a size past the limit.
#include "platform/sdl/png_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace bw::platform {
namespace {

void PutBigEndian(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(v >> shift & 0xFF);
}

// A signature and an RGBA IHDR of the given size, then one chunk (IDAT unless
// named) that declares `length` bytes and holds 16 (stb checks no CRC).
std::string PngHead(uint32_t width, uint32_t height, uint32_t length, std::string_view chunk = "IDAT") {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  PutBigEndian(png, 13);
  png += "IHDR";
  PutBigEndian(png, width);
  PutBigEndian(png, height);
  png += std::string("\x08\x06\x00\x00\x00", 5);
  PutBigEndian(png, 0);
  PutBigEndian(png, length);
  png += chunk;
  png += std::string(16 + 4, '\0');
  return png;
}

class PngFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "bw-png-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Write(const std::string& bytes) {
    std::filesystem::path file = dir_ / "image.png";
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
  }

  std::filesystem::path dir_;
};

TEST_F(PngFileTest, DamagedFilesFailWithAReason) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      // stb gives up on a chunk length past 2 GiB without naming a reason, and
      // allocates any shorter one before it reads the chunk.
      {"a 2 GiB chunk", PngHead(4, 4, 0x80000000u), "a chunk runs past the end of the file"},
      {"a 1 GiB chunk", PngHead(4, 4, 0x40000000u), "a chunk runs past the end of the file"},
      {"no chunk end", PngHead(4, 4, 16).substr(0, 40), "a chunk runs past the end of the file"},
      {"16384x16384", PngHead(16384, 16384, 16), "image is 16384x16384 pixels, more than 4096x4096"},
      {"4097 wide", PngHead(4097, 1, 16), "image is 4097x1 pixels, more than 4096x4096"},
      {"no PNG", "GIF89a", "unknown image type"},
      // stb names an unknown critical chunk by its raw bytes: none when the first is 0.
      {"a chunk named 0abc", PngHead(4, 4, 16, std::string_view("\0abc", 4)), "not a readable PNG"},
      {"a chunk named 1BCD",
       PngHead(4, 4, 16,
               "\x01"
               "BCD"),
       "?BCD PNG chunk not known"},
  };
  for (const Case& c : cases) {
    RgbaImage image;
    std::string error;
    EXPECT_FALSE(ReadPng(Write(c.bytes), image, error)) << c.what;
    EXPECT_EQ(error, c.reason) << c.what;
    EXPECT_TRUE(image.pixels.empty()) << c.what;
  }
}

TEST_F(PngFileTest, ImageAtTheSizeLimitReadsBack) {
  RgbaImage written{kMaxImageSide, 2, std::vector<uint8_t>(static_cast<size_t>(kMaxImageSide) * 2 * 4, 0x7F)};
  written.pixels[0] = 0x12;
  std::string file = (dir_ / "limit.png").string();
  std::string error;
  ASSERT_TRUE(WritePng(file, written, error)) << error;
  RgbaImage read;
  ASSERT_TRUE(ReadPng(file, read, error)) << error;
  EXPECT_EQ(read.width, kMaxImageSide);
  EXPECT_EQ(read.height, 2);
  EXPECT_EQ(read.pixels, written.pixels);
}

// An IDAT chunk may be empty; stb would copy its nothing from a null buffer
// (undefined behaviour the sanitizer build reports).
TEST_F(PngFileTest, EmptyImageDataChunkIsSkipped) {
  RgbaImage written{2, 1, {1, 2, 3, 4, 5, 6, 7, 8}};
  std::string file = (dir_ / "small.png").string();
  std::string error;
  ASSERT_TRUE(WritePng(file, written, error)) << error;
  std::ifstream in(file, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // After the signature (8 bytes) and the IHDR chunk (25).
  std::string empty;
  PutBigEndian(empty, 0);
  empty += "IDAT";
  PutBigEndian(empty, 0);
  bytes.insert(33, empty);
  RgbaImage read;
  ASSERT_TRUE(ReadPng(Write(bytes), read, error)) << error;
  EXPECT_EQ(read.pixels, written.pixels);
}

}  // namespace
}  // namespace bw::platform
