/*
 * Keeps an overlay picture in a texture and blends it over whatever target is bound. A redraw goes
 * BeginRedraw, the caller's drawing, then EndRedraw, which copies the result to the texture that
 * Composite samples. Composite may then run on any number of frames without another redraw, and
 * puts back the GL state it changes. The framebuffer name doubles as the flag for whether a layer
 * exists.
 */
#include "platform/render/gui_layer.h"

#include <stdexcept>
#include <string>

namespace rb::render {
namespace {

// One triangle covering the screen, its corners from the vertex index: no buffers.
constexpr const char* kLayerVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  vUv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kLayerFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uLayer;
out vec4 fragColor;
void main() { fragColor = texture(uLayer, vUv); }
)";

// The state Composite sets, put back as it was for whatever draws next.
class SavedState {
 public:
  SavedState() {
    glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray_);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture_);
    // The 2D binding belongs to the active unit, so unit 0 is selected before its binding is read,
    // after the caller's unit has been noted.
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture_);
    for (int i = 0; i < 4; ++i) glGetIntegerv(kBlendParts[i], &blend_[i]);
    glGetIntegerv(GL_BLEND_EQUATION_RGB, &equation_[0]);
    glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &equation_[1]);
    for (int i = 0; i < 4; ++i) enabled_[i] = glIsEnabled(kCapabilities[i]);
  }
  ~SavedState() {
    glUseProgram(static_cast<GLuint>(program_));
    glBindVertexArray(static_cast<GLuint>(vertexArray_));
    // Restored while unit 0 is still active; switching units first would put the texture on the
    // caller's unit instead.
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture_));
    glActiveTexture(static_cast<GLenum>(activeTexture_));
    glBlendFuncSeparate(blend_[0], blend_[1], blend_[2], blend_[3]);
    glBlendEquationSeparate(equation_[0], equation_[1]);
    for (int i = 0; i < 4; ++i) {
      if (enabled_[i]) glEnable(kCapabilities[i]);
      else glDisable(kCapabilities[i]);
    }
  }
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;

 private:
  // In the order of glBlendFuncSeparate's arguments, which the destructor passes by index.
  static constexpr GLenum kBlendParts[4] = {GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA};
  static constexpr GLenum kCapabilities[4] = {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST};
  GLint program_, vertexArray_, activeTexture_, texture_, blend_[4], equation_[2];
  GLboolean enabled_[4];
};

}  // namespace

GuiLayer::~GuiLayer() {
  Release();
  if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

void GuiLayer::Release() {
  if (!framebuffer_) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
  glDeleteTextures(1, &shown_);
  framebuffer_ = texture_ = shown_ = 0;
}

void GuiLayer::Make(int width, int height) {
  Release();
  width_ = width;
  height_ = height;
  // Both textures get the same size and format, as EndRedraw copies one onto the other texel for
  // texel.
  for (GLuint* texture : {&texture_, &shown_}) {
    glGenTextures(1, texture);
    glBindTexture(GL_TEXTURE_2D, *texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Texel for pixel: nearest keeps the text as sharp as drawn.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("debug overlay layer " + std::to_string(width) + "x" + std::to_string(height) +
                             " is incomplete (status " + std::to_string(status) + ")");
  }
}

void GuiLayer::BeginRedraw(int width, int height) {
  // Read before Make, which binds the layer's own framebuffer and would otherwise be what
  // EndRedraw returns to.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousFramebuffer_);
  glGetIntegerv(GL_VIEWPORT, previousViewport_);
  if (!framebuffer_ || width != width_ || height != height_) Make(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
  // glClear obeys the scissor box, so a leftover one would keep old pixels outside it.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GuiLayer::EndRedraw() {
  glBindTexture(GL_TEXTURE_2D, shown_);
  // Copies from the framebuffer being read, so it has to come before the previous one is bound
  // again.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width_, height_);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer_));
  glViewport(previousViewport_[0], previousViewport_[1], previousViewport_[2], previousViewport_[3]);
}

void GuiLayer::Composite() {
  if (!framebuffer_) return;
  if (!program_) {
    program_ = std::make_unique<GlProgram>(kLayerVertex, kLayerFragment, "debug overlay layer");
    // Holds no attributes, but a core profile context draws nothing without a vertex array bound.
    glGenVertexArrays(1, &vertexArray_);
  }
  const SavedState saved;
  program_->Use();
  program_->Set("uLayer", 0);
  // Lands on unit 0, where uLayer looks, because SavedState has just made that unit active.
  glBindTexture(GL_TEXTURE_2D, shown_);
  glBindVertexArray(vertexArray_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // Half-transparent white is stored as 0.5 in all four channels and adds 0.5 over black;
  // multiplying by alpha again would give 0.25.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // premultiplied
  // Indices 0, 1 and 2 give the corners (0,0), (2,0) and (0,2), so positions (-1,-1), (3,-1) and
  // (-1,3): the screen is the part of the triangle inside the clip range.
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace rb::render
