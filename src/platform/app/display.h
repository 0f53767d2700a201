// Where frames are shown: the desktop window, an offscreen target for headless runs,
// or nothing at all. The renderer provides the real ones.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/input/input.h"

namespace rb {

class Display {
 public:
  virtual ~Display() = default;
  // Size in pixels.
  virtual Vec2 size() const = 0;
  // Reads the devices into `frame`; false when the player closed the window.
  virtual bool Poll(InputFrame& frame) = 0;
  // True while the window is minimised (the frame loop then waits).
  virtual bool minimized() const { return false; }
  // Blocks until something happens (used while minimised).
  virtual void WaitForEvents() {}
  // Hands the frame just drawn over to the screen. A window only starts it here: see
  // ShowBy.
  virtual void Present() {}
  // Shows the handed-over frame once it is drawn, waiting for that until `due` (when the
  // next frame is due). A frame still being drawn then is shown when the next frame first
  // draws into the window, so that the next frame's update overlaps its drawing.
  virtual void ShowBy(std::chrono::steady_clock::time_point /*due*/) {}
  // Writes the last frame as PNG; false when it cannot.
  virtual bool Screenshot(const std::string& file) = 0;
};

// No window and no drawing: the size headless runs assume.
class NullDisplay final : public Display {
 public:
  explicit NullDisplay(Vec2 size) : size_(size) {}
  Vec2 size() const override { return size_; }
  bool Poll(InputFrame&) override { return true; }
  bool Screenshot(const std::string&) override { return false; }

 private:
  Vec2 size_;
};

}  // namespace rb
