/*
 * Compiles a vertex and a fragment shader, links them and owns the resulting GL program. Failures
 * are logged with the driver's message and reported as false. Building, using and destroying a
 * program all need a current GL context.
 */
#include "platform/sdl/gl_program.h"

#include <string>

#include "engine/log/debug.h"
#include "platform/sdl/gl.h"

namespace bw::platform {

namespace {

// The desktop header; a GLSL ES 3.00 build uses "#version 300 es" and default precisions.
constexpr std::string_view kHeader = "#version 330 core\n";

unsigned Compile(std::string_view name, GLenum stage, std::string_view source) {
  // The joined text must be null-terminated, since glShaderSource gets no lengths; GL copies it,
  // so it may die with this call.
  std::string text = std::string(kHeader) + std::string(source);
  const char* ptr = text.c_str();
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &ptr, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    engine::Debug::LogError("Shader " + std::string(name) +
                            (stage == GL_VERTEX_SHADER ? " (vertex): " : " (fragment): ") + log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource) {
  GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  // Both stages are compiled before this test, so one run logs the errors of both.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only marked for deletion here and go away with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    engine::Debug::LogError("Shader " + std::string(name) + " (link): " + log);
    glDeleteProgram(program);
    return false;
  }
  // The old program is dropped only after the new one has linked, so a failed rebuild leaves the
  // previous one usable.
  if (program_) glDeleteProgram(program_);
  program_ = program;
  return true;
}

// GL returns -1 for a name that is not an active uniform, and glUniform calls silently ignore that
// location.
int GlProgram::Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

void GlProgram::Use() const { glUseProgram(program_); }

}  // namespace bw::platform
