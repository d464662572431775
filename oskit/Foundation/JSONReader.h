#pragma once

#include <string>

namespace Json {
class Value;
}

// The one way replies of web services are read as JSON, by the game and by the platform SDK. The
// parser's own errors never leave it: a text that is not JSON, nests too deep or is cut short is
// refused, with the value left null.
class JSONReader {
public:
    // JSON nested deeper than this is refused (the parser's own limit).
    static const int kDeepestNesting = 1000;

    static bool parse(const char* begin, const char* end, Json::Value& value);
    static bool parse(const std::string& text, Json::Value& value);
};
