// A linked GLSL program. Sources are written once for GLSL 3.30 core and GLSL
// ES 3.00; only the header line in front differs.
#pragma once

#include <string_view>

namespace bw::platform {

class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  // False, with the compiler's log, when either stage fails.
  bool Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
  unsigned id() const { return program_; }
  // -1 for a uniform the program does not use.
  int Uniform(const char* name) const;
  void Use() const;

 private:
  unsigned program_ = 0;
};

}  // namespace bw::platform
