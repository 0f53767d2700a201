/*
 * Keeps machines by key and ticks them from a snapshot taken at the start of each Update. The
 * snapshot stays until the next Update or Shutdown, so a machine removed in between may live on
 * until then. A machine added during a tick gets its first one in the next Update.
 */
#include "frame/fsm/fsm_manager.h"

std::vector<std::shared_ptr<FsmBase>> FsmManager::GetAllFsms() const {
  std::vector<std::shared_ptr<FsmBase>> fsms;
  fsms.reserve(m_Fsms.size());
  for (const auto& [key, fsm] : m_Fsms) fsms.push_back(fsm);
  return fsms;
}

void FsmManager::Update(float elapseSeconds, float realElapseSeconds) {
  // Cleared before the early return, so an empty registry does not keep old machines alive.
  m_TempFsms.clear();
  if (m_Fsms.empty()) return;
  m_TempFsms = GetAllFsms();
  // By index and by value: a machine's state may shut this manager down mid-loop.
  for (size_t i = 0; i < m_TempFsms.size(); ++i) {
    std::shared_ptr<FsmBase> fsm = m_TempFsms[i];
    if (fsm->IsDestroyed()) continue;
    fsm->Update(elapseSeconds, realElapseSeconds);
  }
}

void FsmManager::Shutdown() {
  for (const auto& [key, fsm] : m_Fsms) fsm->Shutdown();
  m_Fsms.clear();
  m_TempFsms.clear();
}

std::shared_ptr<FsmBase> FsmManager::FindFsm(const std::string& key) const {
  auto it = m_Fsms.find(key);
  return it == m_Fsms.end() ? nullptr : it->second;
}

void FsmManager::AddFsm(const std::string& key, std::shared_ptr<FsmBase> fsm) {
  // emplace would leave an existing entry in place; CreateFsm checks the key beforehand.
  m_Fsms.emplace(key, std::move(fsm));
}

void FsmManager::RemoveFsm(const std::string& key) { m_Fsms.erase(key); }
