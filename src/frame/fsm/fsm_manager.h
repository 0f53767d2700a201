// The registry of state machines and their per-frame tick.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/fsm/ifsm_manager.h"

class FsmManager final : public IFsmManager {
 public:
  int Count() const override { return static_cast<int>(m_Fsms.size()); }
  std::vector<std::shared_ptr<FsmBase>> GetAllFsms() const override;

  // Ticks every machine that is not destroyed. Works on a copy, so a machine may be
  // created or destroyed while the others run.
  void Update(float elapseSeconds, float realElapseSeconds) override;
  // Shuts every machine down and forgets them.
  void Shutdown() override;

 protected:
  std::shared_ptr<FsmBase> FindFsm(const std::string& key) const override;
  void AddFsm(const std::string& key, std::shared_ptr<FsmBase> fsm) override;
  void RemoveFsm(const std::string& key) override;

 private:
  std::map<std::string, std::shared_ptr<FsmBase>> m_Fsms;
  std::vector<std::shared_ptr<FsmBase>> m_TempFsms;
};
