#include "Foundation/JSONReader.h"

#include <json/value.h>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string nested(int depth, const std::string& open = "[", const std::string& inner = "",
                   const std::string& close = "]") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

// Whatever the parser makes of a text, the reader answers: refused texts leave the value null.
TEST(JSONReaderTest, RefusesWhatIsNotJsonWithoutThrowing) {
    const struct {
        const char* name;
        std::string text;
        bool read;
    } cases[] = {
        {"an object", "{\"ret\":0}", true},
        {"as deep as the limit", nested(JSONReader::kDeepestNesting), true},
        {"one level deeper", nested(JSONReader::kDeepestNesting + 1), false},
        {"opened and never closed", std::string(1001, '['), false},
        {"objects nested too deep", nested(JSONReader::kDeepestNesting + 1, "{\"a\":", "0", "}"), false},
        {"cut short", "{\"ret\":", false},
        {"not JSON", "<html>busy</html>", false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        Json::Value value(7);
        EXPECT_EQ(JSONReader::parse(c.text, value), c.read) << c.name;
        if (!c.read) EXPECT_TRUE(value.isNull()) << c.name;
    }
    Json::Value value;
    ASSERT_TRUE(JSONReader::parse("{\"ret\":0}", value));
    EXPECT_EQ(value["ret"].asInt(), 0);
}

}  // namespace
