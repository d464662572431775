#include <gtest/gtest.h>

#include "CCBWriter.h"

using namespace ccbwriter;

namespace {

std::vector<uint8_t> encoded(void (*write)(Encoder&, int), int value) {
    Encoder e;
    write(e, value);
    return e.bytes();
}

TEST(CCBWriterTest, IntegersAndFloatsTakeTheirShortestCodes) {
    auto uint = [](Encoder& e, int v) { e.uint(static_cast<unsigned int>(v)); };
    auto sint = [](Encoder& e, int v) { e.sint(v); };
    auto real = [](Encoder& e, int v) { e.real(v / 4.0); };
    struct Case {
        void (*write)(Encoder&, int);
        int value;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {uint, 0, {0x01}},
        {uint, 5, {0x0C}},
        {uint, 300, {0x00, 0x69, 0x01}},
        {sint, 0, {0x01}},
        {sint, -1, {0x02}},
        {sint, 1, {0x06}},
        {sint, -2, {0x04}},
        {real, 0, {0}},
        {real, 4, {1}},
        {real, -4, {2}},
        {real, 2, {3}},
        {real, 12, {4, 0x1C}},
        {real, 1, {5, 0x00, 0x00, 0x80, 0x3E}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encoded(c.write, c.value), c.bytes) << c.value;
    }
}

TEST(CCBWriterTest, DocumentStartsWithHeaderAndStringTableInOrderOfFirstUse) {
    Document doc;
    doc.root.className = "CCNode";
    doc.root.properties.push_back(Property{7, "alpha", {F(0)}});
    std::vector<uint8_t> bytes = write(doc);
    std::vector<uint8_t> expected = {
        'i',  'b',  'c',  'c',  0x0C, 0x00, 0x06,  // magic, version 5, flag, 2 strings
        0x00, 0x06, 'C',  'C',  'N',  'o',  'd',  'e',  0x00,
        0x05, 'a',  'l',  'p',  'h',  'a',  0x01, 0x02,  // no sequences, autoplay -1
        0x01, 0x01, 0x01,                                // class 0, no member, no animations
        0x02, 0x01, 0x08, 0x02, 0x00, 0x00,              // 1 + 0 properties: type 7, name 1, platform, 0.0
        0x01};                                           // no children
    EXPECT_EQ(bytes, expected);
}

}  // namespace
