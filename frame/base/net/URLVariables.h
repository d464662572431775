#pragma once

#include <map>
#include <string>

// Parameters of one web request: one value per name, written in the byte order of the names.
class URLVariables {
public:
    struct _url_value {
        _url_value() = default;
        _url_value(const char* text);
        _url_value& operator=(const char* text);
        _url_value& operator=(const std::string& text);
        _url_value& operator=(int number);
        _url_value& operator=(long number);

        std::string value;
    };

    _url_value& operator[](const std::string& name);

    // The query text: name=value pairs joined by "&", each value percent-encoded.
    std::string decode() const;

    bool empty() const { return m_values.empty(); }

    static std::string percentEncode(const std::string& text);

private:
    std::map<std::string, _url_value> m_values;
};
