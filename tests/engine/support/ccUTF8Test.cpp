#include <gtest/gtest.h>

#include <vector>

#include "support/ccUTF8.h"

using namespace engine;

namespace {

std::vector<unsigned short> decode(const char* text, long* count = nullptr) {
    long n = 0;
    unsigned short* units = ccUTF8ToUTF16(text, -1, &n);
    std::vector<unsigned short> out(units, units + n);
    EXPECT_EQ(units[n], 0);
    delete[] units;
    if (count) {
        *count = n;
    }
    return out;
}

}  // namespace

TEST(ccUTF8Test, DecodesMultiByteText) {
    const struct {
        const char* text;
        std::vector<unsigned short> units;
    } cases[] = {
        {"", {}},
        {"ab", {'a', 'b'}},
        {"\xC3\xA9", {0x00E9}},
        {"\xC3\x41", {0xFFFF}},                          // the 2-byte step takes the 41 along
        {"\xE4\xB8\xAD\xE6\x96\x87", {0x4E2D, 0x6587}},  // two CJK characters
        {"x\xE3\x80\x80y", {'x', 0x3000, 'y'}},
        {"\xF0\x9F\x98\x80", {0xF600}},  // U+1F600 keeps its low 16 bits
        {"\x80z", {0xFFFF, 'z'}},        // stray continuation byte
        {"\xFF"
         "a",
         {0xFFFF, 'a'}},
        {"a\xE4\xB8", {'a', 0xFFFF}},  // cut short by the terminator
    };
    for (const auto& c : cases) {
        long count = -1;
        EXPECT_EQ(decode(c.text, &count), c.units) << c.text;
        EXPECT_EQ(count, static_cast<long>(c.units.size()));
        EXPECT_EQ(ccUTF8Length(c.text), static_cast<long>(c.units.size()));
    }
    EXPECT_EQ(ccUTF8Length(nullptr), 0);
}

TEST(ccUTF8Test, LengthBoundsTheDecoding) {
    long count = 0;
    unsigned short* units = ccUTF8ToUTF16("ab\xC3\xA9zz", 4, &count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(units[2], 0x00E9);
    EXPECT_EQ(units[3], 0);
    delete[] units;
}

TEST(ccUTF8Test, UnicodeSpaces) {
    for (unsigned short ch : std::vector<unsigned short>{0x09, 0x0D, 0x20, 0x85, 0xA0, 0x1680, 0x2000, 0x200A, 0x2028,
                                                         0x2029, 0x202F, 0x205F, 0x3000}) {
        EXPECT_TRUE(ccIsUnicodeSpace(ch)) << ch;
    }
    for (unsigned short ch : std::vector<unsigned short>{0x08, 0x0E, 'a', 0x200B, 0x2030, 0xFEFF}) {
        EXPECT_FALSE(ccIsUnicodeSpace(ch)) << ch;
    }
}

TEST(ccUTF8Test, TrimAndFindOnUnitVectors) {
    std::vector<unsigned short> v = {'a', 0x3000, 0x0020};
    ccUTF16TrimTrailingSpace(v);
    EXPECT_EQ(v, (std::vector<unsigned short>{'a'}));
    v = {'a', 0x20, 'b'};
    ccUTF16TrimTrailingSpace(v);
    EXPECT_EQ(v.size(), 3u);
    v = {0x20, 0x20};
    ccUTF16TrimTrailingSpace(v);
    EXPECT_TRUE(v.empty());
    ccUTF16TrimTrailingSpace(v);

    std::vector<unsigned short> f = {'a', 'b', 'b'};
    EXPECT_EQ(ccUTF16FindLastNotChar(f, 'b'), 0);
    std::vector<unsigned short> same = {'b', 'b'};
    EXPECT_EQ(ccUTF16FindLastNotChar(same, 'b'), -1);
    std::vector<unsigned short> empty;
    EXPECT_EQ(ccUTF16FindLastNotChar(empty, 'b'), -1);

    const unsigned short str[] = {'h', 0x4E2D, 0};
    EXPECT_EQ(ccUTF16Length(str), 2);
    EXPECT_EQ(ccUTF16VectorFromString(str), (std::vector<unsigned short>{'h', 0x4E2D}));
}
