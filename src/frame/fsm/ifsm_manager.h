// The registry of state machines. A machine is registered under its owner type and its
// name, so HasFsm<T>(), GetFsm<T>() and DestroyFsm<T>() find the unnamed machine of T,
// the one the unnamed CreateFsm forms make.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/fsm/fsm.h"
#include "frame/fsm/fsm_base.h"
#include "frame/fsm/game_framework_exception.h"
#include "platform/core/type_name.h"

class IFsmManager {
 public:
  virtual ~IFsmManager() = default;

  virtual int Count() const = 0;

  template <class T>
  bool HasFsm() const {
    return FindFsm(FsmKey<T>("")) != nullptr;
  }
  template <class T>
  std::shared_ptr<Fsm<T>> GetFsm() const {
    return std::static_pointer_cast<Fsm<T>>(FindFsm(FsmKey<T>("")));
  }
  virtual std::vector<std::shared_ptr<FsmBase>> GetAllFsms() const = 0;

  template <class T>
  std::shared_ptr<Fsm<T>> CreateFsm(T* owner, const FsmStateList<T>& states) {
    return CreateFsm<T>("", owner, states);
  }
  template <class T>
  std::shared_ptr<Fsm<T>> CreateFsm(const std::string& name, T* owner, const FsmStateList<T>& states) {
    std::string key = FsmKey<T>(name);
    if (FindFsm(key) != nullptr) throw GameFrameworkException("Already exist FSM '" + name + "'.");
    std::shared_ptr<Fsm<T>> fsm = Fsm<T>::Create(name, owner, states);
    AddFsm(key, fsm);
    return fsm;
  }

  // Shuts the unnamed machine of T down and forgets it; false when there is none.
  template <class T>
  bool DestroyFsm() {
    std::string key = FsmKey<T>("");
    std::shared_ptr<FsmBase> fsm = FindFsm(key);
    if (fsm == nullptr) return false;
    fsm->Shutdown();
    RemoveFsm(key);
    return true;
  }

  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void Shutdown() = 0;

 protected:
  // The owner's full type name (unique, unlike the short one), then "." and the name
  // when there is one. Type names hold no ".", so keys never collide.
  template <class T>
  static std::string FsmKey(const std::string& name) {
    std::string key = rb::FullTypeName<T>();
    return name.empty() ? key : key + "." + name;
  }

  virtual std::shared_ptr<FsmBase> FindFsm(const std::string& key) const = 0;
  virtual void AddFsm(const std::string& key, std::shared_ptr<FsmBase> fsm) = 0;
  virtual void RemoveFsm(const std::string& key) = 0;
};
