#include "URLVariables.h"

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

URLVariables::_url_value::_url_value(const char* text) : value(text ? text : "") {}

URLVariables::_url_value& URLVariables::_url_value::operator=(const char* text) {
    value = text ? text : "";
    return *this;
}

URLVariables::_url_value& URLVariables::_url_value::operator=(const std::string& text) {
    value = text;
    return *this;
}

URLVariables::_url_value& URLVariables::_url_value::operator=(int number) {
    value = std::to_string(number);
    return *this;
}

URLVariables::_url_value& URLVariables::_url_value::operator=(long number) {
    value = std::to_string(number);
    return *this;
}

URLVariables::_url_value& URLVariables::operator[](const std::string& name) { return m_values[name]; }

std::string URLVariables::percentEncode(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (isUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string URLVariables::decode() const {
    std::string query;
    for (const auto& [name, slot] : m_values) {
        if (!query.empty()) query += '&';
        query += name;
        query += '=';
        query += percentEncode(slot.value);
    }
    return query;
}
