#include <gtest/gtest.h>

#include <string>

#include "WebReply.h"

namespace {

Json::Value parsed(const std::string& text) {
    Json::Value root;
    EXPECT_TRUE(WebReply::parse(text.data(), int(text.size()), root)) << text;
    return root;
}

TEST(WebReplyTest, ResultCodes) {
    const struct {
        const char* json;
        bool counts;
        int code;
    } cases[] = {
        {"0", true, 0},          {"7", true, 7},       {"-1", true, -1},     {"\"0\"", true, 0},
        {"\"12abc\"", true, 12}, {"\"abc\"", true, 0}, {"\"-1\"", true, -1}, {"\"-25x\"", true, -25},
        {"\"-\"", true, 0},      {"\"\"", true, 0},    {"1.0", false, 0},    {"true", false, 0},
        {"{}", false, 0},        {"null", false, 0},   {"[1]", false, 0},
    };
    for (const auto& c : cases) {
        int code = -99;
        EXPECT_EQ(WebReply::readCode(parsed(c.json), code), c.counts) << c.json;
        if (c.counts) {
            EXPECT_EQ(code, c.code) << c.json;
        }
    }
}

TEST(WebReplyTest, FlagsAndEmptiness) {
    EXPECT_TRUE(WebReply::isSet(parsed("true")));
    EXPECT_TRUE(WebReply::isSet(parsed("\"yes\"")));
    EXPECT_TRUE(WebReply::isSet(parsed("\"true\"")));
    for (const char* unset : {"false", "\"0\"", "\"false\"", "\"\"", "1", "0", "null"})
        EXPECT_FALSE(WebReply::isSet(parsed(unset))) << unset;
    for (const char* empty : {"null", "[]", "{}"}) EXPECT_TRUE(WebReply::isEmpty(parsed(empty))) << empty;
    for (const char* full : {"0", "\"\"", "[0]", "{\"a\":1}"}) EXPECT_FALSE(WebReply::isEmpty(parsed(full))) << full;
    Json::Value root;
    EXPECT_FALSE(WebReply::parse("{not json", 9, root));
}

}  // namespace
