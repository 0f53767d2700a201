// What the event system tells components about the pointer. A component takes an
// event by implementing its handler interface; the event goes to the nearest object,
// from the one hit upward, that has an enabled component implementing it, and to every
// such component on that object.
#pragma once

#include "platform/core/math.h"

namespace rb {

class GameObject;

struct PointerEventData {
  Vec2 position{0};       // pixels, origin bottom-left
  Vec2 delta{0};          // pixels moved since the last frame
  Vec2 pressPosition{0};  // pixels, where the press began
  GameObject* objectUnderPointer = nullptr;  // top-most pointer target now
  GameObject* pointerPress = nullptr;        // the object that took the press
  bool dragging = false;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};

// Sent to the object that took the press, wherever the pointer is released.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};

// Press and release on the same handler (and no drag taken by another object between).
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

// Selection moves to the object a press lands on (an input field takes the keyboard).
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};

class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

}  // namespace rb
