// Named settings of the process: values given with --set NAME=VALUE (and the few the
// app sets itself: language, sdk.server, ...). Reading a setting that was never set
// gives the caller's default.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rb::settings {

// The name of a setting the code reads, declared once beside the code that reads it,
// so that --set can refuse a name no code knows (a typo would otherwise do nothing):
//   const rb::settings::Name kServerSetting{"sdk.server"};
class Name {
 public:
  explicit Name(std::string name);
  operator const std::string&() const { return name_; }

 private:
  std::string name_;
};
bool IsDeclared(const std::string& name);
// Every declared name, sorted.
std::vector<std::string> DeclaredNames();

void Set(const std::string& name, const std::string& value);
std::optional<std::string> Find(const std::string& name);
std::string Get(const std::string& name, const std::string& fallback = "");
// Unset or unparsable values give the fallback.
int GetInt(const std::string& name, int fallback);
float GetFloat(const std::string& name, float fallback);
bool GetBool(const std::string& name, bool fallback);
const std::map<std::string, std::string>& All();
void Clear();

}  // namespace rb::settings
