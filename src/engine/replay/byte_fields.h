// Little-endian fixed fields and length-prefixed texts, written and read back:
// the recording's header and records. A reader that runs past its end fails
// from then on instead of reading beyond the bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace bw::engine {

class ByteWriter {
 public:
  template <typename T>
  void Put(T value) {
    static_assert(std::is_trivially_copyable_v<T>);
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  void PutText(std::string_view text) {
    Put(static_cast<uint32_t>(text.size()));
    bytes_.append(text);
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
  template <typename T>
  bool Get(T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (!ok_ || bytes_.size() - at_ < sizeof value) return ok_ = false;
    std::memcpy(&value, bytes_.data() + at_, sizeof value);
    at_ += sizeof value;
    return true;
  }
  bool GetText(std::string& text) {
    uint32_t size = 0;
    if (!Get(size) || bytes_.size() - at_ < size) return ok_ = false;
    text.assign(bytes_.substr(at_, size));
    at_ += size;
    return true;
  }
  // The next `size` bytes, in place.
  bool GetView(size_t size, std::string_view& view) {
    if (!ok_ || bytes_.size() - at_ < size) return ok_ = false;
    view = bytes_.substr(at_, size);
    at_ += size;
    return true;
  }
  bool done() const { return at_ == bytes_.size(); }
  bool ok() const { return ok_; }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
  bool ok_ = true;
};

}  // namespace bw::engine
