#include "URLVariables.h"

#include "Network/PercentEncoding.h"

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

std::string URLVariables::percentEncode(const std::string& text) { return percentEncoded(text); }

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
