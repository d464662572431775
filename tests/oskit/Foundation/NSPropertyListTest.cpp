#include "Foundation/NSPropertyList.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

TEST(NSPropertyList, NumberTextForms) {
    const struct {
        NSPropertyList value;
        const char* text;
    } cases[] = {
        {NSPropertyList::integer(1), "1"},    {NSPropertyList::integer(-7), "-7"},
        {NSPropertyList::boolean(true), "1"}, {NSPropertyList::boolean(false), "0"},
        {NSPropertyList::real(0.5), "0.5"},   {NSPropertyList::real(0.1), "0.1"},
        {NSPropertyList::real(2.0), "2"},     {NSPropertyList::real(1.0 / 3.0), "0.3333333333333333"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.numberText(), c.text);
}

TEST(NSPropertyList, RealsPastTheIntegerRangeHoldAtItsEnds) {
    const struct {
        double real;
        long long integer;
    } cases[] = {
        {1e115, LLONG_MAX}, {-1e115, LLONG_MIN}, {std::nan(""), 0},
        {2.9, 2},           {-2.9, -2},          {9.2e18, 9200000000000000000LL},
    };
    for (const auto& c : cases) EXPECT_EQ(NSPropertyList::real(c.real).integerValue(), c.integer) << c.real;
}

TEST(NSPropertyList, StringsReadAsBooleansTheFoundationWay) {
    const struct {
        const char* text;
        bool value;
    } cases[] = {
        {"YES", true}, {"yes", true},    {"true", true}, {"T", true},    {"1", true}, {" 7", true}, {"-01", true},
        {"NO", false}, {"false", false}, {"0", false},   {"000", false}, {"", false}, {"x", false},
    };
    for (const auto& c : cases) EXPECT_EQ(NSPropertyList::string(c.text).boolValue(), c.value) << c.text;
}

TEST(NSPropertyList, DictionaryKeepsInsertionOrderAndReplacesInPlace) {
    NSPropertyList dict = NSPropertyList::dictionary();
    dict.setObjectForKey("b", NSPropertyList::integer(1));
    dict.setObjectForKey("a", NSPropertyList::integer(2));
    dict.setObjectForKey("b", NSPropertyList::integer(3));
    EXPECT_EQ(dict.keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(dict.objectForKey("b")->integerValue(), 3);
    EXPECT_TRUE(dict.removeObjectForKey("b"));
    EXPECT_FALSE(dict.removeObjectForKey("b"));
    EXPECT_EQ(dict.objectForKey("b"), nullptr);
    EXPECT_EQ(dict.keys(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(dict.items().size(), 1u);
}

}  // namespace
