#include "TulmReply.h"

#include "TulmResult.h"

#include "Foundation/JSONReader.h"

#include <json/writer.h>

TulmReply::TulmReply(const std::string& text) {
    Json::Value value;
    if (!JSONReader::parse(text, value) || !value.isObject()) return;
    m_object = value;
    m_kind = value.isMember("error") ? Kind::Error : Kind::Ok;
}

std::string TulmReply::errorKey() const {
    const Json::Value& error = m_object["error"];
    return error.isString() ? error.asString() : std::string();
}

std::string TulmReply::member(const char* name) const {
    if (!has(name)) return std::string();
    const Json::Value& value = m_object[name];
    if (value.isString()) return value.asString();
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, value);
}

int TulmReply::failureCode() const {
    switch (m_kind) {
        case Kind::NotJson:
            return tulm::kReplyNotJson;
        case Kind::Error:
            return tulm::kReplyError;
        case Kind::Ok:
            break;
    }
    return 0;
}
