// A linked GLSL program and its uniforms by name. Needs a current GL context.
#pragma once

#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

#include "platform/core/math.h"

namespace rb::render {

class GlProgram {
 public:
  // Throws std::runtime_error with the compiler's log when a stage does not build.
  GlProgram(const char* vertexSource, const char* fragmentSource, const std::string& label);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(id_); }
  GLuint id() const { return id_; }
  // Uniform location (-1 for a name the program does not use). Names are string
  // literals: the lookup is cached by the literal's address, the per-draw hot path.
  GLint Uniform(const char* name);
  void Set(const char* name, int v) { glUniform1i(Uniform(name), v); }
  void Set(const char* name, float v) { glUniform1f(Uniform(name), v); }
  void Set(const char* name, const Vec2& v) { glUniform2f(Uniform(name), v.x, v.y); }
  void Set(const char* name, const Vec3& v) { glUniform3f(Uniform(name), v.x, v.y, v.z); }
  void Set(const char* name, const Color& c) { glUniform4f(Uniform(name), c.r, c.g, c.b, c.a); }
  void Set(const char* name, const Mat4& m);

 private:
  GLuint id_ = 0;
  std::unordered_map<const char*, GLint> uniforms_;
};

}  // namespace rb::render
