/*
 * Builds request addresses by joining strings. An operation's query comes first, and GssUrl puts
 * the server and path before it and the client's suffix after it. The suffix starts with "&", so a
 * query must not end with one.
 */
#include "sdk/tool/gss_query.h"

#include <cctype>

#include "platform/core/settings.h"

namespace {
const rb::settings::Name kServerSetting{"sdk.server"};
}  // namespace

std::string GssUrlEncode(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // The unsigned type matters: a byte above 127 held in a signed char would be negative, which
  // isalnum does not accept and which would index kHex out of range.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      // One escape per byte, high half first: "/" is 0x2F, so 2 and 15 give "%2F".
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string GssSuffix(const GssClient& client) {
  return "&zez=true&app_id=" + client.appId + "&channel=wechat&device_uid=0&uid=" + std::to_string(client.uid) +
         "&game_version=" + client.version;
}

std::string GssUrl(const std::string& query, const GssClient& client) {
  return rb::settings::Get(kServerSetting) + "/gss?" + query + GssSuffix(client);
}

std::string GssConfigQuery() { return "m=gconfig"; }

std::string GssLoginQuery(const std::string& systemInfoJson, const std::string& code) {
  return "m=login&device_data=" + GssUrlEncode(systemInfoJson) + "&code=" + code;
}

std::string GssLevelQuery(const std::string& levelStatus, int level) {
  return "m=rlevel&level_id=" + std::to_string(level) + "&status=" + levelStatus;
}

std::string GssEventQuery(const std::string& key) { return "m=revent&event=" + GssUrlEncode(key); }
