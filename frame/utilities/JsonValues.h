#ifndef FRAME_UTILITIES_JSONVALUES_H
#define FRAME_UTILITIES_JSONVALUES_H

#include <json/value.h>
#include <string>

// Reading values out of parsed web replies; every kind maps to a number or a text.
int jsonValueToInt(const Json::Value& value);
std::string jsonValueToString(const Json::Value& value);
int getJsonInt(const Json::Value& object, const std::string& key);
std::string getJsonString(const Json::Value& object, const std::string& key);

#endif
