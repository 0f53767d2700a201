/*
 * Builds a GLSL program from two sources and reports failures as exceptions carrying the driver's
 * log. The constructor compiles both stages, links them and lets the shader objects go; the Set
 * overloads then find their locations through Uniform. They write to the program in use, so Use
 * has to come first.
 */
#include "platform/render/gl_program.h"

#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>

namespace rb::render {
namespace {

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // GL counts the terminating null in the length and gives 0 when there is no log; one character
  // is kept even then.
  std::string text(static_cast<size_t>(std::max(length, 1)), '\0');
  program ? glGetProgramInfoLog(object, length, nullptr, text.data())
          : glGetShaderInfoLog(object, length, nullptr, text.data());
  return text;
}

GLuint Compile(GLenum stage, const char* source, const std::string& label) {
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    std::string log = InfoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error(label + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") + " shader: " + log);
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, const std::string& label) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, label);
  GLuint fs = 0;
  try {
    fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, label);
  } catch (...) {
    glDeleteShader(vs);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    std::string log = InfoLog(id_, true);
    // A constructor that throws never reaches the destructor, so the program is deleted here.
    glDeleteProgram(id_);
    throw std::runtime_error(label + " program: " + log);
  }
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

GLint GlProgram::Uniform(const char* name) {
  auto it = uniforms_.find(name);
  // A location of -1 is cached too, so an unused name costs one query. Reusing a buffer for
  // another name would return the old location.
  if (it == uniforms_.end()) it = uniforms_.emplace(name, glGetUniformLocation(id_, name)).first;
  return it->second;
}

void GlProgram::Set(const char* name, const Mat4& m) { glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, glm::value_ptr(m)); }

}  // namespace rb::render
