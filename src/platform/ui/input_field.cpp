/*
 * Edits a line of text from the frame's key presses while the field has focus. Selection gives
 * focus, Update turns each new key press into a changed copy of the text, and setText stores it,
 * shows it and tells the listeners. Return, deselection and disabling all end in EndEdit, which
 * reports the final text once per focus.
 */
#include "platform/ui/input_field.h"

#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/ui/event_system.h"

namespace rb {

RB_REGISTER_COMPONENT(InputField);

namespace {

size_t CodePoints(const std::string& s) {
  size_t n = 0;
  // UTF-8 continuation bytes look like 10xxxxxx and are skipped, so "é", two bytes long, counts as
  // one.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

void EraseLastCodePoint(std::string& s) {
  while (!s.empty()) {
    unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) return;
  }
}

}  // namespace

void InputField::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v.Field("text", text_);
  v.Field("characterLimit", characterLimit);
  v.Field("textComponent", textComponent);
}

void InputField::Awake() {
  Selectable::Awake();
  if (textComponent) textComponent->text = text_;
}

void InputField::setText(std::string text) {
  // The label is written before the equality test, so it is brought in line even when the text is
  // unchanged.
  if (textComponent) textComponent->text = text;
  if (text == text_) return;
  text_ = std::move(text);
  onValueChanged.Invoke(text_);
}

void InputField::OnSelect() {
  if (IsInteractable()) focused_ = true;
}

void InputField::EndEdit() {
  if (!focused_) return;
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::Submit() {
  // Focus is dropped first: the deselect sent by the next line then finds no edit to end, and
  // onEndEdit does not run twice.
  EndEdit();
  if (EventSystem::currentSelectedGameObject() == gameObject()) EventSystem::SetSelectedGameObject(nullptr);
}

void InputField::Type(const std::string& key) {
  std::string next = text_;
  if (key == "backspace") {
    EraseLastCodePoint(next);
  } else {
    bool printable = key.size() == 1 && key[0] > ' ' && key[0] < 0x7F;
    std::string typed = key == "space" ? " " : printable ? key : "";
    // The limit stops typing only; setText and loaded text may exceed it, and backspace still
    // works.
    if (typed.empty() || (characterLimit > 0 && CodePoints(next) >= static_cast<size_t>(characterLimit))) return;
    next += typed;
  }
  setText(std::move(next));
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_) return;
  for (const std::string& key : Input::current().keysHeld) {
    if (!Input::GetKeyDown(key)) continue;
    if (key == "return" || key == "keypad enter") {
      Submit();
      return;
    }
    Type(key);
  }
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  Submit();
}

}  // namespace rb
