// What every state machine offers regardless of its owner type; the registry and its
// per-frame tick see machines only through this.
#pragma once

#include <string>
#include <typeindex>

class FsmBase {
 public:
  virtual ~FsmBase() = default;

  const std::string& Name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }

  virtual std::type_index OwnerType() const = 0;
  virtual int FsmStateCount() const = 0;
  virtual bool IsRunning() const = 0;
  virtual bool IsDestroyed() const = 0;
  // Full type name of the current state's class; empty when no state is current.
  virtual std::string CurrentStateName() const = 0;
  virtual float CurrentStateTime() const = 0;
  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void Shutdown() = 0;

 protected:
  std::string m_Name;
};
