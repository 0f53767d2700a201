// A one-line text the player types. A press on the field selects it and takes the
// keyboard; the keys pressed each frame edit the text until return is pressed or the
// selection moves elsewhere, which ends the edit (onEndEdit).
//
// Typed characters come from the frame's key presses: a key with a one-character name
// types that character, "space" a space, "backspace" erases the last character,
// "return" and "keypad enter" end the edit.
#pragma once

#include <string>

#include "platform/ui/pointer_events.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event.h"

namespace rb {

class InputField final : public Selectable, public ISelectHandler, public IDeselectHandler {
  RB_COMPONENT(InputField)

 public:
  // Shows the text.
  Ref<Text> textComponent;
  // Most characters typing may reach; 0: no limit.
  int characterLimit = 0;
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Shown at once; onValueChanged runs when the text changes.
  void setText(std::string text);
  bool isFocused() const { return focused_; }

  void OnSelect() override;
  void OnDeselect() override { EndEdit(); }

  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Type(const std::string& key);
  void EndEdit();
  // Ends the edit and gives up the selection, so that the next press selects anew.
  void Submit();
  std::string text_;
  bool focused_ = false;
};

}  // namespace rb
