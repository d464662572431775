#include "base/net/URLVariables.h"

#include <gtest/gtest.h>

TEST(URLVariablesTest, PairsFollowNameByteOrder) {
    URLVariables vars;
    vars["uuid"] = "u1";
    vars["platform"] = "vesk_ios";
    vars["password"] = "p";
    vars["Zeta"] = 7;
    EXPECT_EQ(vars.decode(), "Zeta=7&password=p&platform=vesk_ios&uuid=u1");
}

TEST(URLVariablesTest, ValuesArePercentEncoded) {
    struct Case {
        const char* value;
        const char* encoded;
    };
    const Case cases[] = {
        {"a b", "a%20b"},   {"x&y=z", "x%26y%3Dz"},        {"AZaz09-._~", "AZaz09-._~"},
        {"100%", "100%25"}, {"\xE4\xB8\xAD", "%E4%B8%AD"}, {"/?#+", "%2F%3F%23%2B"},
        {"", ""},
    };
    for (const Case& c : cases) {
        URLVariables vars;
        vars["k"] = c.value;
        EXPECT_EQ(vars.decode(), std::string("k=") + c.encoded) << c.value;
    }
}

TEST(URLVariablesTest, NumbersAndNullTextsAndReplacedValues) {
    URLVariables vars;
    vars["n"] = -42;
    vars["l"] = 9876543210L;
    vars["z"] = static_cast<const char*>(nullptr);
    vars["r"] = "first";
    vars["r"] = "second";
    EXPECT_EQ(vars.decode(), "l=9876543210&n=-42&r=second&z=");
    EXPECT_EQ(URLVariables().decode(), "");
}
