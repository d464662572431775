#include "Foundation/BinaryPropertyList.h"
#include "Foundation/NSPropertyListSerialization.h"

#include "testsupport/TempDirectory.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The binary form of a value as libplist writes it.
std::string writtenByLibplist(plist_t value) {
    char* bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(value, &bytes, &length);
    std::string out(bytes, length);
    std::free(bytes);
    plist_free(value);
    return out;
}

// A list made by hand: the objects in order, 2-byte references, 4-byte offsets.
std::string handMade(const std::vector<std::string>& objects, unsigned long long top = 0) {
    std::string out = "bplist00";
    std::vector<size_t> offsets;
    for (const std::string& object : objects) {
        offsets.push_back(out.size());
        out += object;
    }
    const size_t table = out.size();
    auto bigEndian = [&out](unsigned long long value, int width) {
        for (int i = width - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    for (size_t offset : offsets) bigEndian(offset, 4);
    out += std::string(6, '\0');
    out += '\x04';
    out += '\x02';
    bigEndian(objects.size(), 8);
    bigEndian(top, 8);
    bigEndian(table, 8);
    return out;
}

std::string ref(unsigned int index) { return {static_cast<char>(index >> 8), static_cast<char>(index & 0xFF)}; }

// An array of one object: the next one.
std::string chainLink(unsigned int next) { return "\xA1" + ref(next); }

TEST(BinaryPropertyList, ReadsWhatLibplistWritesWithEveryKindMapped) {
    plist_t root = plist_new_dict();
    plist_dict_set_item(root, "name", plist_new_string("h\xC3\xA9llo \xE2\x9C\x93 \xF0\x9F\x98\x80"));
    plist_dict_set_item(root, "plain", plist_new_string("ascii"));
    plist_dict_set_item(root, "count", plist_new_uint(static_cast<uint64_t>(-42LL)));
    plist_dict_set_item(root, "small", plist_new_uint(200));
    plist_dict_set_item(root, "big", plist_new_uint(1ULL << 40));
    plist_dict_set_item(root, "scale", plist_new_real(0.5));
    plist_dict_set_item(root, "on", plist_new_bool(1));
    plist_dict_set_item(root, "off", plist_new_bool(0));
    plist_dict_set_item(root, "when", plist_new_date(389329321, 0));  // 2013-05-04T03:02:01Z
    plist_dict_set_item(root, "blob", plist_new_data("\x00\x01\x02\xFF", 4));
    plist_t frames = plist_new_array();
    plist_array_append_item(frames, plist_new_string("{{0,0},{32,32}}"));
    plist_array_append_item(frames, plist_new_dict());
    plist_array_append_item(frames, plist_new_array());
    plist_dict_set_item(root, "frames", frames);
    const std::string bytes = writtenByLibplist(root);
    ASSERT_TRUE(BinaryPropertyList::isBinary(bytes));

    NSPropertyList expected = NSPropertyList::dictionary();
    expected.setObjectForKey("name", NSPropertyList::string("h\xC3\xA9llo \xE2\x9C\x93 \xF0\x9F\x98\x80"));
    expected.setObjectForKey("plain", NSPropertyList::string("ascii"));
    expected.setObjectForKey("count", NSPropertyList::integer(-42));
    expected.setObjectForKey("small", NSPropertyList::integer(200));
    expected.setObjectForKey("big", NSPropertyList::integer(1LL << 40));
    expected.setObjectForKey("scale", NSPropertyList::real(0.5));
    expected.setObjectForKey("on", NSPropertyList::boolean(true));
    expected.setObjectForKey("off", NSPropertyList::boolean(false));
    expected.setObjectForKey("when", NSPropertyList::date(1367636521.0));
    expected.setObjectForKey("blob", NSPropertyList::data({0, 1, 2, 255}));
    NSPropertyList items = NSPropertyList::array();
    items.append(NSPropertyList::string("{{0,0},{32,32}}"));
    items.append(NSPropertyList::dictionary());
    items.append(NSPropertyList::array());
    expected.setObjectForKey("frames", items);

    const NSPropertyList read = NSPropertyListSerialization::propertyListWithData(bytes);
    ASSERT_EQ(read.kind(), NSPropertyList::Kind::Dictionary);
    for (const std::string& key : expected.keys()) {
        ASSERT_NE(read.objectForKey(key), nullptr) << key;
        EXPECT_EQ(*read.objectForKey(key), *expected.objectForKey(key)) << key;
    }
    EXPECT_EQ(read.keys().size(), expected.keys().size());

    TempDirectory dir;
    EXPECT_EQ(NSPropertyListSerialization::propertyListWithContentsOfFile(dir.write("binary.plist", bytes)), read)
        << "files read as binary by their content";
}

TEST(BinaryPropertyList, WideIntegersAndSharedObjectsAndExtendedCounts) {
    const std::string high = std::string("\x14") + std::string(7, '\0') + '\x01' + std::string(8, '\0');
    const std::string negative = std::string("\x14") + std::string(8, '\xFF') + std::string(7, '\xFF') + '\xFE';
    const std::string unsignedMax = std::string("\x14") + std::string(8, '\0') + std::string(8, '\xFF');
    const std::string longText = std::string("\x5F\x10\x14") + std::string(20, 'x');
    const NSPropertyList read =
        BinaryPropertyList::read(handMade({"\xA6" + ref(1) + ref(2) + ref(3) + ref(4) + ref(4) + ref(5), high, negative,
                                           unsignedMax, std::string("\x51") + "k", longText}));
    ASSERT_EQ(read.items().size(), 6u);
    EXPECT_EQ(read.items()[0].integerValue(), LLONG_MAX) << "past 64 bits: held at the end";
    EXPECT_EQ(read.items()[1].integerValue(), -2);
    EXPECT_EQ(read.items()[2].integerValue(), LLONG_MAX);
    EXPECT_EQ(read.items()[3].stringValue(), "k");
    EXPECT_EQ(read.items()[4].stringValue(), "k") << "one object, referred to twice";
    EXPECT_EQ(read.items()[5].stringValue(), std::string(20, 'x'));
}

TEST(BinaryPropertyList, MalformedListsGiveNull) {
    const std::string good = handMade({"\xA1" + ref(1), "\x10\x07"});
    ASSERT_EQ(BinaryPropertyList::read(good).items().at(0).integerValue(), 7);
    for (size_t length = 0; length < good.size(); ++length)
        EXPECT_TRUE(BinaryPropertyList::read(good.substr(0, length)).isNull()) << "cut at " << length;

    std::string badOffsetSize = good;
    badOffsetSize[badOffsetSize.size() - 26] = 0;
    std::string tableInTheHeader = good;
    tableInTheHeader[tableInTheHeader.size() - 1] = 3;
    std::string offsetIntoTheTable = good;
    offsetIntoTheTable[offsetIntoTheTable.size() - 32 - 1] = 0x7F;

    std::vector<std::string> deep;
    for (unsigned int i = 0; i < 200; ++i) deep.push_back(chainLink(i + 1));
    deep.push_back("\xA0");
    // Each level refers twice to the one below: 2^40 values once copied out.
    std::vector<std::string> doubling;
    for (unsigned int i = 0; i < 40; ++i) doubling.push_back("\xA2" + ref(i + 1) + ref(i + 1));
    doubling.push_back("\x09");

    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"offset size 0", badOffsetSize},
        {"offset table inside the header", tableInTheHeader},
        {"object offset past the objects", offsetIntoTheTable},
        {"top object out of range", handMade({"\x09"}, 1)},
        {"reference out of range", handMade({"\xA1" + ref(5)})},
        {"array that holds itself", handMade({"\xA1" + ref(0)})},
        {"two arrays that hold each other", handMade({"\xA1" + ref(1), "\xA1" + ref(0)})},
        {"nesting past the bound", handMade(deep)},
        {"shared objects that expand past the bound", handMade(doubling)},
        {"count larger than the data", handMade({std::string("\x4F\x13") + std::string(8, '\x7F')})},
        {"string longer than the data", handMade({"\x5E"
                                                  "abc"})},
        {"dictionary key that is no string", handMade({"\xD1" + ref(1) + ref(1), "\x10\x01"})},
        {"keyed-archive uid", handMade({"\x80\x01"})},
        {"null object", handMade({std::string(1, '\0')})},
        {"set", handMade({"\xC0"})},
        {"integer of 32 bytes", handMade({"\x15" + std::string(32, '\0')})},
    };
    for (const auto& c : cases) EXPECT_TRUE(BinaryPropertyList::read(c.bytes).isNull()) << c.what;

    deep.resize(50);
    deep.push_back("\xA0");
    EXPECT_FALSE(BinaryPropertyList::read(handMade(deep)).isNull()) << "50 levels are fine";
}

}  // namespace
