#include "utilities/JsonValues.h"

#include <gtest/gtest.h>

#include <json/reader.h>

#include <climits>

namespace {

Json::Value parse(const std::string& text) {
    Json::Value value;
    Json::Reader().parse(text, value);
    return value;
}

TEST(JsonValuesTest, ValuesAsNumbersAndTexts) {
    struct Case {
        Json::Value value;
        int number;
        std::string text;
    };
    const Case cases[] = {
        {Json::Value(42), 42, "42"},
        {Json::Value(-7), -7, "-7"},
        {Json::Value(4294967295u), INT_MAX, "4294967295"},
        {Json::Value(true), 1, "true"},
        {Json::Value(false), 0, "false"},
        {Json::Value(1.5), 1, "1.500000"},
        {Json::Value(-2.9), -2, "-2.900000"},
        {Json::Value("12abc"), 12, "12abc"},
        {Json::Value("abc"), 0, "abc"},
        {parse("[8888888888]")[0], INT_MAX, "8888888888"},
        {parse("[-8888888888]")[0], INT_MIN, "-8888888888"},
        {parse("[18446744073709551615]")[0], INT_MAX, "18446744073709551615"},
        {Json::Value("99999999999"), INT_MAX, "99999999999"},
        {Json::Value("-99999999999"), INT_MIN, "-99999999999"},
        {Json::Value(), 0, "null\n"},
        {parse("[1,2]"), 0, "[ 1, 2 ]\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.number, jsonValueToInt(c.value)) << c.text;
        EXPECT_EQ(c.text, jsonValueToString(c.value));
    }
}

TEST(JsonValuesTest, MembersByKey) {
    Json::Value object = parse("{\"a\":\"42\",\"n\":null,\"e\":[],\"s\":\"\",\"r\":\"ok\"}");
    struct Case {
        std::string key;
        int number;
        std::string text;
    };
    const Case cases[] = {
        {"a", 42, "42"}, {"b", 0, ""}, {"n", 0, ""}, {"e", 0, ""}, {"s", 0, ""}, {"r", 0, "ok"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.number, getJsonInt(object, c.key)) << c.key;
        EXPECT_EQ(c.text, getJsonString(object, c.key)) << c.key;
    }
    EXPECT_FALSE(object.isMember("b"));  // looking up does not insert
    EXPECT_EQ(0, getJsonInt(parse("[1]"), "a"));
    EXPECT_EQ(0, getJsonInt(Json::Value(), "a"));
    EXPECT_EQ("", getJsonString(Json::Value(5), "a"));
}

}  // namespace
