// The addresses of the config and report server: path "/gss" on the server of the
// setting "sdk.server" (scheme included), an operation's own query, then the common
// suffix. Only the parts marked below are URL-encoded.
#pragma once

#include <string>

struct GssClient {
  std::string appId;
  std::string version;
  int uid = 0;
};

// Percent-encoding of everything but letters, digits and "-._~".
std::string GssUrlEncode(const std::string& text);

// "&zez=true&app_id=...&channel=wechat&device_uid=0&uid=...&game_version=..."
std::string GssSuffix(const GssClient& client);
// The full URL for a query ("m=gconfig").
std::string GssUrl(const std::string& query, const GssClient& client);

std::string GssConfigQuery();
// The device record is encoded, the login code is not.
std::string GssLoginQuery(const std::string& systemInfoJson, const std::string& code);
std::string GssLevelQuery(const std::string& levelStatus, int level);
// The event key is encoded.
std::string GssEventQuery(const std::string& key);
