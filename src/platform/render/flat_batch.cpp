/*
 * Records the layout of FlatVertex once in a vertex array, then uploads and draws a new triangle
 * list at each call. A GL context must be current from construction to destruction.
 */
#include "platform/render/flat_batch.h"

#include <cstddef>

namespace rb::render {

FlatBatch::FlatBatch() {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  // Bound before the attribute pointers are set, because each pointer records the buffer bound at
  // that moment.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizei stride = sizeof(FlatVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(FlatVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(FlatVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(FlatVertex, color)));
  glBindVertexArray(0);
}

FlatBatch::~FlatBatch() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void FlatBatch::Draw(const std::vector<FlatVertex>& triangles, GLuint texture) {
  // An empty list returns before any GL state changes.
  if (triangles.empty()) return;
  glBindVertexArray(vao_);
  // The vertex array does not restore the GL_ARRAY_BUFFER binding, which the upload below needs.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // A fresh store each draw, so GL never waits for the previous draw to finish with it.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(FlatVertex)), triangles.data(),
               GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
}

}  // namespace rb::render
