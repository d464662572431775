#include "WebReply.h"

#include <cctype>
#include <cstdlib>

#include "Foundation/JSONReader.h"

namespace WebReply {

bool parse(const char* body, int length, Json::Value& root) {
    if (!body || length < 0) return false;
    return JSONReader::parse(body, body + length, root);
}

bool isEmpty(const Json::Value& value) {
    return value.isNull() || ((value.isArray() || value.isObject()) && value.empty());
}

bool readCode(const Json::Value& value, int& code) {
    if (value.type() == Json::intValue || value.type() == Json::uintValue) {
        code = value.isInt() ? value.asInt() : -1;
        return true;
    }
    if (!value.isString()) return false;
    const std::string text = value.asString();
    const bool negative = !text.empty() && text[0] == '-';
    const size_t start = negative ? 1 : 0;
    size_t end = start;
    while (end < text.size() && end - start < 9 && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    const int magnitude = end > start ? std::atoi(text.substr(start, end - start).c_str()) : 0;
    code = negative ? -magnitude : magnitude;
    return true;
}

bool isSet(const Json::Value& flag) {
    if (flag.isBool()) return flag.asBool();
    if (!flag.isString()) return false;
    const std::string text = flag.asString();
    return !text.empty() && text != "0" && text != "false";
}

}  // namespace WebReply
