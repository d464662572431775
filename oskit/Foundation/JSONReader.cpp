#include "Foundation/JSONReader.h"

#include <exception>
#include <memory>

#include <json/reader.h>
#include <json/value.h>

bool JSONReader::parse(const char* begin, const char* end, Json::Value& value) {
    value = Json::Value();
    if (!begin || !end || end < begin) return false;
    Json::CharReaderBuilder builder;
    builder["stackLimit"] = kDeepestNesting;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    Json::Value parsed;
    try {
        if (!reader->parse(begin, end, &parsed, &errors)) return false;
    } catch (const std::exception&) {
        // jsoncpp throws past its nesting limit instead of answering false.
        return false;
    }
    value.swap(parsed);
    return true;
}

bool JSONReader::parse(const std::string& text, Json::Value& value) {
    return parse(text.data(), text.data() + text.size(), value);
}
