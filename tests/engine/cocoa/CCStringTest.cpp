#include <gtest/gtest.h>

#include <string>

#include "cocoa/CCBool.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "testsupport/PoolScope.h"

using namespace engine;

using CCStringTest = PoolTest;

TEST_F(CCStringTest, BoolValue) {
    const struct {
        const char* text;
        bool value;
    } cases[] = {
        {"false", false}, {"0", false}, {"", false},     {"FALSE", true},
        {"no", true},     {" 0", true}, {"False", true}, {"1", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CCString::create(c.text)->boolValue(), c.value) << '"' << c.text << '"';
    }
}

TEST_F(CCStringTest, NumericReadings) {
    const struct {
        const char* text;
        int i;
        double d;
    } cases[] = {
        {"", 0, 0.0}, {"-7x", -7, -7.0}, {"12ab", 12, 12.0}, {"ab", 0, 0.0}, {"  3.5e1z", 3, 35.0},
    };
    for (const auto& c : cases) {
        CCString* s = CCString::create(c.text);
        EXPECT_EQ(s->intValue(), c.i) << c.text;
        EXPECT_DOUBLE_EQ(s->doubleValue(), c.d) << c.text;
        EXPECT_FLOAT_EQ(s->floatValue(), static_cast<float>(c.d)) << c.text;
    }
    EXPECT_EQ(CCString::create("-1")->uintValue(), 0xFFFFFFFFu);
}

TEST_F(CCStringTest, FormatIsCutAtTheScratchBuffer) {
    EXPECT_STREQ(CCString::createWithFormat("%d-%s", 42, "x")->getCString(), "42-x");
    const std::string big(200000, 'z');
    CCString* s = CCString::createWithFormat("%s", big.c_str());
    EXPECT_EQ(s->length(), 102399u);
    EXPECT_EQ(s->retainCount(), 1u);
}

TEST_F(CCStringTest, CreateWithDataEndsAtTheFirstNul) {
    const unsigned char bytes[] = {'a', 'b', 0, 'c', 'd'};
    EXPECT_STREQ(CCString::createWithData(bytes, sizeof(bytes))->getCString(), "ab");
    const unsigned char plain[] = {'x', 'y'};
    EXPECT_STREQ(CCString::createWithData(plain, sizeof(plain))->getCString(), "xy");
    EXPECT_EQ(CCString::createWithData(nullptr, 3), nullptr);
}

TEST_F(CCStringTest, EqualityCompareAndCopy) {
    CCString* s = CCString::create("abc");
    EXPECT_TRUE(s->isEqual(CCString::create("abc")));
    EXPECT_FALSE(s->isEqual(CCString::create("abd")));
    EXPECT_FALSE(s->isEqual(CCInteger::create(0)));
    EXPECT_FALSE(s->isEqual(nullptr));
    EXPECT_EQ(s->compare("abc"), 0);
    EXPECT_LT(s->compare("abd"), 0);
    EXPECT_GT(s->compare("ab"), 0);

    CCString* c = static_cast<CCString*>(s->copy());
    EXPECT_NE(c, s);
    EXPECT_STREQ(c->getCString(), "abc");
    EXPECT_EQ(c->retainCount(), 1u);
    c->release();
}

TEST_F(CCStringTest, WrappersHoldTheirValue) {
    EXPECT_EQ(CCInteger::create(-3)->getValue(), -3);
    EXPECT_FALSE(CCBool::create(false)->getValue());
    CCInteger* n = CCInteger::create(1);
    EXPECT_EQ(n->retainCount(), 1u);
    EXPECT_EQ(n->copy(), nullptr);  // wrappers have no copy
}
