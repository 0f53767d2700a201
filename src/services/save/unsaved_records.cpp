/*
 * Keeps the set of save keys whose last write failed and switches the shared notice with it: the
 * first failure of a key shows it, and the save that empties the set removes it.
 */
#include "services/save/unsaved_records.h"

#include <set>

#include "platform/core/log.h"
#include "services/save/save_notice.h"
#include "base/debugger.h"

namespace unsaved_records {
namespace {

std::set<std::string>& Keys() {
  static std::set<std::string> keys;
  return keys;
}

}  // namespace

void Failed(const std::string& key, const std::string& why) {
  if (!Keys().insert(key).second) return;
  Debugger::LogError(rb::log::Cat("save record \"", key, "\" cannot be saved (", why,
                                  "); play goes on with it in memory and saving is tried again at each save"));
  ShowSaveNotice(true);
}

void Saved(const std::string& key) {
  // Ordinary saves end here, as their key was not in the set.
  if (Keys().erase(key) == 0) return;
  Debugger::Log(rb::log::Cat("save record \"", key, "\" is saved again"));
  if (Keys().empty()) ShowSaveNotice(false);
}

}  // namespace unsaved_records
