// URL variables: values taken from outside (replies, user text) written into a request's query.
// The input's lines are the values; the query must read back to exactly those values.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/net/URLVariables.h"

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The value of a percent-encoded text; aborts on anything a query value may not hold.
std::string percentDecoded(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' || text[i] == '=') {
            std::fprintf(stderr, "unescaped '%c' in a query value\n", text[i]);
            std::abort();
        }
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        const int high = i + 2 < text.size() ? hexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(text[i + 2]) : -1;
        if (low < 0) {
            std::fprintf(stderr, "broken escape in a query value\n");
            std::abort();
        }
        out += char(high << 4 | low);
        i += 2;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> values;
    for (size_t start = 0; start <= input.size() && values.size() < 13;) {
        const size_t end = std::min(input.find('\n', start), input.size());
        values.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    URLVariables variables;
    for (size_t i = 0; i < values.size(); ++i) variables[std::string(1, char('a' + i))] = values[i];
    variables["n"] = std::atoi(input.c_str());

    // Names are single letters in order, so the query is "a=...&b=...&...".
    const std::string query = variables.decode();
    size_t at = 0;
    for (size_t i = 0; i < values.size() + 1; ++i) {
        const size_t equals = query.find('=', at);
        const size_t end = std::min(query.find('&', equals), query.size());
        const std::string value = percentDecoded(query.substr(equals + 1, end - equals - 1));
        const std::string name = query.substr(at, equals - at);
        const std::string expected =
            name == "n" ? std::to_string(std::atoi(input.c_str())) : values[size_t(name[0] - 'a')];
        if (value != expected) {
            std::fprintf(stderr, "query value of %s does not read back\n", name.c_str());
            std::abort();
        }
        at = end + 1;
    }
    return 0;
}
