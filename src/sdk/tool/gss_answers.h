// What the config and report server answers, read from the body of the request.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// The integer member "uid" of a login answer, in int range; nullopt for anything else.
std::optional<int> GssLoginUid(const std::string& body);
// The config of a config answer: a JSON object; nullopt for anything else.
std::optional<nlohmann::json> GssConfigAnswer(const std::string& body);
