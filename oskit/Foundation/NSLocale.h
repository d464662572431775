#pragma once

#include <map>
#include <string>

extern const char* const NSLocaleLanguageCode;
extern const char* const NSLocaleScriptCode;
extern const char* const NSLocaleCountryCode;

class NSLocale {
public:
    // Splits an identifier such as "zh-Hans-CN" or "en_US" into its language, script and
    // country codes (keys NSLocaleLanguageCode, NSLocaleScriptCode, NSLocaleCountryCode).
    static std::map<std::string, std::string> componentsFromLocaleIdentifier(const std::string& identifier);
};
