// A component that records every hook it receives, for lifecycle tests.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"

namespace rb::test {

inline std::vector<std::string>& HookLog() {
  static std::vector<std::string> log;
  return log;
}

class Recorder : public Behaviour {
  RB_COMPONENT(Recorder)

 public:
  std::string label = "r";
  bool logFixed = false;  // fixed steps depend on the frame time; most tests skip them
  Ref<GameObject> target;
  std::function<void(Recorder&)> onAwake, onUpdate;
  void Fields(FieldVisitor& v) override {
    v.Field("label", label);
    v.Field("target", target);
  }

 protected:
  void Note(const char* hook) { HookLog().push_back(label + "." + hook); }
  void Awake() override {
    Note("Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void FixedUpdate() override {
    if (logFixed) Note("FixedUpdate");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

}  // namespace rb::test
