// The settings helper's values read back from the store (a hand-edited or older store
// is outside input): any stored text reads as each type of setting or is refused with
// SettingException.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fuzz_files.h"
#include "platform/prefs/prefs.h"
#include "base/debugger.h"
#include "settings/setting_store/key_value_setting_helper.h"
#include "settings/setting_store/setting_exception.h"

// The debug console is not linked: its log lines go nowhere here.
void Debugger::Write(int, const std::string&) {}

namespace {

template <class T>
void Read(KeyValueSettingHelper& helper, const std::string& name) {
  try {
    (void)SettingObjectValue<T>(helper.GetObject(SettingObjectTypeOf<T>(), name));
  } catch (const SettingException&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool opened = [] {
    rb::paths::SetDataDir((fuzz::ContentRoot() / "data").string());
    rb::prefs::Open();
    return true;
  }();
  (void)opened;
  KeyValueSettingHelper helper;
  const std::string text(reinterpret_cast<const char*>(data), size);
  helper.SetString("fuzz", text);
  (void)helper.GetBool("fuzz");
  (void)helper.GetInt("fuzz", 7);
  (void)helper.GetFloat("fuzz", 0.5f);
  (void)helper.GetString("fuzz");
  Read<std::vector<int>>(helper, "fuzz");
  Read<std::map<std::string, std::string>>(helper, "fuzz");
  Read<std::string>(helper, "fuzz");
  Read<double>(helper, "fuzz");
  return 0;
}
