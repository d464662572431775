#pragma once

// What every platform call reads from its form and answers: one parameter of the form, and the
// compact JSON texts of a reply, a refusal and a plain success.
#include "devserver/PlatformRules.h"

#include <json/value.h>
#include <json/writer.h>

#include <string>

namespace devserver {

inline std::string parameter(const PlatformService::Query& query, const char* name) {
    auto found = query.find(name);
    return found == query.end() ? std::string() : found->second;
}

inline std::string answer(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

inline std::string failure(const char* key) {
    Json::Value value;
    value["error"] = key;
    return answer(value);
}

inline std::string ok() {
    Json::Value value;
    value["ok"] = "1";
    return answer(value);
}

}  // namespace devserver
