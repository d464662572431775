#include "Foundation/NSLocale.h"

#include <cctype>
#include <vector>

const char* const NSLocaleLanguageCode = "kCFLocaleLanguageCodeKey";
const char* const NSLocaleScriptCode = "kCFLocaleScriptCodeKey";
const char* const NSLocaleCountryCode = "kCFLocaleCountryCodeKey";

namespace {

bool allOf(const std::string& text, size_t length, int (*test)(int)) {
    if (text.size() != length) return false;
    for (const char c : text)
        if (!test(static_cast<unsigned char>(c))) return false;
    return true;
}

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = text.find_first_of("-_", start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

std::map<std::string, std::string> NSLocale::componentsFromLocaleIdentifier(const std::string& identifier) {
    std::map<std::string, std::string> components;
    const std::vector<std::string> parts = split(identifier.substr(0, identifier.find_first_of("@.")));
    if (parts[0].empty()) return components;
    components[NSLocaleLanguageCode] = parts[0];
    size_t next = 1;
    if (next < parts.size() && allOf(parts[next], 4, isalpha)) components[NSLocaleScriptCode] = parts[next++];
    if (next < parts.size() && (allOf(parts[next], 2, isalpha) || allOf(parts[next], 3, isdigit)))
        components[NSLocaleCountryCode] = parts[next];
    return components;
}
