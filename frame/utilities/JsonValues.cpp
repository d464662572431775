#include "JsonValues.h"

#include <json/writer.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

int clampToInt(double value) {
    if (value >= double(INT_MAX)) return INT_MAX;
    if (value <= double(INT_MIN)) return INT_MIN;
    return int(value);
}

// The member under the key, or null when it is missing or the value has no members.
const Json::Value* member(const Json::Value& object, const std::string& key) {
    if (!object.isObject() && !object.isNull()) return nullptr;
    const Json::Value* found = object.isObject() ? object.find(key.data(), key.data() + key.size()) : nullptr;
    return found && !found->empty() ? found : nullptr;
}

std::string styled(const Json::Value& value) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Json::StyledWriter writer;
    return writer.write(value);
#pragma GCC diagnostic pop
}

}  // namespace

int jsonValueToInt(const Json::Value& value) {
    switch (value.type()) {
        case Json::intValue:
            return clampToInt(double(value.asLargestInt()));
        case Json::uintValue:
            return clampToInt(double(value.asLargestUInt()));
        case Json::booleanValue:
            return value.asBool() ? 1 : 0;
        case Json::realValue:
            return clampToInt(value.asDouble());
        case Json::stringValue:
            return clampToInt(double(std::strtoll(value.asCString(), nullptr, 10)));
        default:
            return 0;
    }
}

std::string jsonValueToString(const Json::Value& value) {
    char text[512];
    switch (value.type()) {
        case Json::uintValue:
            std::snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(value.asLargestUInt()));
            return text;
        case Json::intValue:
            std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value.asLargestInt()));
            return text;
        case Json::booleanValue:
            return value.asBool() ? "true" : "false";
        case Json::realValue:
            std::snprintf(text, sizeof text, "%lf", value.asDouble());
            return text;
        case Json::stringValue:
            return value.asString();
        default:
            return styled(value);
    }
}

int getJsonInt(const Json::Value& object, const std::string& key) {
    const Json::Value* found = member(object, key);
    return found ? jsonValueToInt(*found) : 0;
}

std::string getJsonString(const Json::Value& object, const std::string& key) {
    const Json::Value* found = member(object, key);
    return found ? jsonValueToString(*found) : std::string();
}
