#include "Foundation/NSLocale.h"

#include <gtest/gtest.h>

namespace {

TEST(NSLocale, SplitsIdentifiersIntoCodes) {
    const struct {
        const char* identifier;
        const char* language;
        const char* script;
        const char* country;
    } cases[] = {
        {"zh-Hans", "zh", "Hans", ""},
        {"zh-Hans-CN", "zh", "Hans", "CN"},
        {"en_US", "en", "", "US"},
        {"sv", "sv", "", ""},
        {"es-419", "es", "", "419"},
        {"pt_BR.UTF-8", "pt", "", "BR"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        auto components = NSLocale::componentsFromLocaleIdentifier(c.identifier);
        EXPECT_EQ(components[NSLocaleLanguageCode], c.language) << c.identifier;
        EXPECT_EQ(components[NSLocaleScriptCode], c.script) << c.identifier;
        EXPECT_EQ(components[NSLocaleCountryCode], c.country) << c.identifier;
    }
}

}  // namespace
