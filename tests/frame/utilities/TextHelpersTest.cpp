#include "utilities/TextHelpers.h"
#include "utilities/uuid32.h"

#include "cocoa/CCAutoreleasePool.h"
#include "cocoa/CCString.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

using Pieces = std::vector<std::string>;

TEST(TextHelpersTest, SplitKeepsEmptyPieces) {
    struct Case {
        std::string text, separator;
        Pieces pieces;
    };
    const Case cases[] = {
        {"a,,b", ",", {"a", "", "b"}}, {"", ",", {""}},       {"a,b,", ",", {"a", "b", ""}},
        {"a,,,b", ",,", {"a", ",b"}},  {"abc", ",", {"abc"}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.pieces, splitString(c.text, c.separator)) << c.text;
}

TEST(TextHelpersTest, CompareVersions) {
    struct Case {
        std::string a, b;
        int result;
    };
    const Case cases[] = {
        {"1.2", "1.2.0", 0}, {"1.10", "1.9", 1}, {"1.2", "1.3", -1},
        {"", "0", 0},        {"2.x", "2.0", 0},  {"1.2.1", "1.2", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, compareVersions(c.a, c.b)) << c.a << " " << c.b;
        EXPECT_EQ(-c.result, compareVersions(c.b, c.a)) << c.b << " " << c.a;
    }
}

time_t localTime(int year, int month, int day, int hour, int minute) {
    struct tm t = {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_isdst = -1;
    return mktime(&t);
}

TEST(TextHelpersTest, DaysBetweenCountsCalendarDays) {
    struct Case {
        time_t t1, t2;
        int days;
    };
    const Case cases[] = {
        {localTime(2023, 12, 31, 23, 59), localTime(2024, 1, 1, 0, 1), 1},
        {localTime(2024, 5, 5, 0, 0), localTime(2024, 5, 5, 23, 59), 0},
        {localTime(2024, 2, 28, 12, 0), localTime(2024, 3, 1, 12, 0), 2},  // over 29 February
        {localTime(2023, 2, 28, 12, 0), localTime(2023, 3, 1, 12, 0), 1},
        {localTime(2020, 6, 1, 8, 0), localTime(2024, 6, 1, 8, 0), 1461},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.days, daysBetween(c.t1, c.t2));
        EXPECT_EQ(-c.days, daysBetween(c.t2, c.t1));
    }
}

TEST(TextHelpersTest, Md5MatchesTheReferenceSuite) {
    struct Case {
        std::string input, digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.digest, md5HexDigest(c.input.data(), c.input.size())) << c.input;
    const char* first = md5HexDigest("a", 1);
    md5HexDigest("abc", 3);
    EXPECT_STREQ("900150983cd24fb0d6963f7d28e17f72", first);  // the buffer is reused
}

TEST(TextHelpersTest, NumbersAsEngineStrings) {
    engine::CCPoolManager::sharedPoolManager()->push();
    EXPECT_STREQ("-5", toCString(-5));
    engine::CCString* text = toCCString(1234);
    ASSERT_NE(nullptr, text);
    EXPECT_STREQ("1234", text->getCString());
    EXPECT_EQ(1u, text->retainCount());  // held by the pool only
    engine::CCPoolManager::purgePoolManager();
}

TEST(Uuid32Test, IdsAreVersionOneAndDistinct) {
    std::set<std::string> seen;
    uuid_record previous = {}, current = {};
    for (int i = 0; i < 1000; ++i) {
        std::string id = uuid_string();
        ASSERT_EQ(36u, id.size());
        EXPECT_EQ('-', id[8]);
        EXPECT_EQ('1', id[14]);  // version digit
        EXPECT_NE(std::string::npos, std::string("89AB").find(id[19])) << id;
        for (char c : id) EXPECT_TRUE(c == '-' || isdigit(c) || (c >= 'A' && c <= 'F')) << id;
        EXPECT_TRUE(seen.insert(id).second) << id;
    }
    uuid_create(&previous);
    uuid_create(&current);
    const uint64_t a =
        uint64_t(previous.time_hi_and_version & 0x0FFF) << 48 | uint64_t(previous.time_mid) << 32 | previous.time_low;
    const uint64_t b =
        uint64_t(current.time_hi_and_version & 0x0FFF) << 48 | uint64_t(current.time_mid) << 32 | current.time_low;
    EXPECT_GT(b, a);
    EXPECT_EQ(previous.node_lo, current.node_lo);
    EXPECT_EQ(previous.clock_seq, current.clock_seq);
    EXPECT_EQ(0x0100, current.node_hi & 0x0100);
}

}  // namespace
