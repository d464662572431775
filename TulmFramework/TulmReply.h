#pragma once

#include <json/value.h>

#include <string>

// A platform reply read as the SDK reads every reply: a JSON object, refused when it has an
// "error" member.
class TulmReply {
public:
    enum class Kind { NotJson, Error, Ok };

    explicit TulmReply(const std::string& text);

    Kind kind() const { return m_kind; }
    bool isOk() const { return m_kind == Kind::Ok; }
    // The error key of a refusal ("" for an error member that is not a string).
    std::string errorKey() const;
    const Json::Value& object() const { return m_object; }
    // A member as text: strings as they are, other values as JSON, absent as "".
    std::string member(const char* name) const;
    bool has(const char* name) const { return m_object.isObject() && m_object.isMember(name); }
    // The result code of the statistics and account calls: 0 for a reply that is neither.
    int failureCode() const;

private:
    Kind m_kind = Kind::NotJson;
    Json::Value m_object;
};
