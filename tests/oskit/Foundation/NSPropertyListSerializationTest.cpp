#include "Foundation/NSPropertyListSerialization.h"

#include "testsupport/TempDirectory.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

const char kAllKinds[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>name</key>
	<string>a &amp; b &lt;c&gt;  spaced </string>
	<key>count</key>
	<integer>-42</integer>
	<key>scale</key>
	<real>0.5</real>
	<key>on</key>
	<true/>
	<key>off</key>
	<false/>
	<key>when</key>
	<date>2013-05-04T03:02:01Z</date>
	<key>blob</key>
	<data>
	AAEC/w==
	</data>
	<key>frames</key>
	<array>
		<string>{{0,0},{32,32}}</string>
		<dict/>
		<array/>
		<string></string>
	</array>
</dict>
</plist>
)";

TEST(NSPropertyListSerialization, ReadsEveryKindInFileOrder) {
    const NSPropertyList plist = NSPropertyListSerialization::propertyListWithData(kAllKinds);
    ASSERT_EQ(plist.kind(), NSPropertyList::Kind::Dictionary);
    EXPECT_EQ(plist.keys(),
              (std::vector<std::string>{"name", "count", "scale", "on", "off", "when", "blob", "frames"}));
    EXPECT_EQ(plist.objectForKey("name")->stringValue(), "a & b <c>  spaced ");
    EXPECT_EQ(plist.objectForKey("count")->integerValue(), -42);
    EXPECT_EQ(plist.objectForKey("scale")->doubleValue(), 0.5);
    EXPECT_EQ(plist.objectForKey("on")->kind(), NSPropertyList::Kind::Boolean);
    EXPECT_TRUE(plist.objectForKey("on")->boolValue());
    EXPECT_FALSE(plist.objectForKey("off")->boolValue());
    EXPECT_EQ(plist.objectForKey("when")->dateValue(), 1367636521.0);
    EXPECT_EQ(plist.objectForKey("blob")->dataValue(), (std::vector<unsigned char>{0, 1, 2, 255}));
    const NSPropertyList& frames = *plist.objectForKey("frames");
    ASSERT_EQ(frames.items().size(), 4u);
    EXPECT_EQ(frames.items()[0].stringValue(), "{{0,0},{32,32}}");
    EXPECT_EQ(frames.items()[1].kind(), NSPropertyList::Kind::Dictionary);
    EXPECT_EQ(frames.items()[2].kind(), NSPropertyList::Kind::Array);
    EXPECT_EQ(frames.items()[3].kind(), NSPropertyList::Kind::String);
}

// Every kind of value, nested, with the texts and numbers that a careless writer spoils.
NSPropertyList everyKind() {
    NSPropertyList root = NSPropertyList::dictionary();
    root.setObjectForKey("name", NSPropertyList::string("h\xC3\xA9llo \xE2\x9C\x93 \xF0\x9F\x98\x80"));
    root.setObjectForKey("markup", NSPropertyList::string("]]> & <b> \"q\"  "));
    root.setObjectForKey("empty", NSPropertyList::string(""));
    root.setObjectForKey("negative", NSPropertyList::integer(-42));
    root.setObjectForKey("wide", NSPropertyList::integer(9007199254740993LL));
    root.setObjectForKey("lowest", NSPropertyList::integer(LLONG_MIN));
    root.setObjectForKey("tenth", NSPropertyList::real(0.1));
    root.setObjectForKey("huge", NSPropertyList::real(1e300));
    root.setObjectForKey("on", NSPropertyList::boolean(true));
    root.setObjectForKey("off", NSPropertyList::boolean(false));
    root.setObjectForKey("when", NSPropertyList::date(1367636521.0));
    root.setObjectForKey("blob", NSPropertyList::data({0, 1, 2, 255}));
    root.setObjectForKey("one byte", NSPropertyList::data({1}));
    NSPropertyList frames = NSPropertyList::array();
    frames.append(NSPropertyList::string("{{0,0},{32,32}}"));
    frames.append(NSPropertyList::dictionary());
    frames.append(NSPropertyList::array());
    NSPropertyList inner = NSPropertyList::dictionary();
    inner.setObjectForKey("z", NSPropertyList::integer(1));
    inner.setObjectForKey("a", NSPropertyList::integer(2));
    frames.append(inner);
    root.setObjectForKey("frames", frames);
    return root;
}

TEST(NSPropertyListSerialization, EveryKindRoundTripsThroughXmlAndBinary) {
    const struct {
        NSPropertyListFormat format;
        const char* start;
    } formats[] = {{NSPropertyListFormat::XML, "<?xml"}, {NSPropertyListFormat::Binary, "bplist00"}};
    const NSPropertyList value = everyKind();
    TempDirectory dir;
    for (const auto& f : formats) {
        const std::string written = NSPropertyListSerialization::dataWithPropertyList(value, f.format);
        EXPECT_EQ(written.compare(0, std::strlen(f.start), f.start), 0) << f.start;
        const NSPropertyList read = NSPropertyListSerialization::propertyListWithData(written);
        EXPECT_EQ(read, value) << f.start;
        EXPECT_EQ(read.keys(), value.keys()) << "keys in the order they were set";
        EXPECT_EQ(NSPropertyListSerialization::propertyListWithContentsOfFile(dir.write("list", written)), value)
            << "a file is told XML or binary by its content";
    }
}

TEST(NSPropertyListSerialization, WritesWhatOtherReadersReadAndReadsWhatTheyWrite) {
    const std::string binary =
        NSPropertyListSerialization::dataWithPropertyList(everyKind(), NSPropertyListFormat::Binary);
    plist_t node = nullptr;
    plist_from_bin(binary.data(), static_cast<uint32_t>(binary.size()), &node);
    ASSERT_NE(node, nullptr);
    char* text = nullptr;
    plist_get_string_val(plist_dict_get_item(node, "name"), &text);
    EXPECT_STREQ(text, "h\xC3\xA9llo \xE2\x9C\x93 \xF0\x9F\x98\x80");
    std::free(text);
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(node, &xml, &length);
    plist_free(node);
    EXPECT_EQ(NSPropertyListSerialization::propertyListWithData(std::string(xml, length)), everyKind());
    std::free(xml);
}

TEST(NSPropertyListSerialization, NullValuesAreLeftOut) {
    NSPropertyList root = NSPropertyList::dictionary();
    root.setObjectForKey("gone", NSPropertyList());
    root.setObjectForKey("kept", NSPropertyList::string("v"));
    NSPropertyList items = NSPropertyList::array();
    items.append(NSPropertyList());
    items.append(NSPropertyList::integer(3));
    root.setObjectForKey("items", items);
    for (const NSPropertyListFormat format : {NSPropertyListFormat::XML, NSPropertyListFormat::Binary}) {
        const NSPropertyList read = NSPropertyListSerialization::propertyListWithData(
            NSPropertyListSerialization::dataWithPropertyList(root, format));
        EXPECT_EQ(read.keys(), (std::vector<std::string>{"kept", "items"}));
        ASSERT_EQ(read.objectForKey("items")->items().size(), 1u);
        EXPECT_EQ(read.objectForKey("items")->items()[0].integerValue(), 3);
    }
    EXPECT_EQ(NSPropertyListSerialization::dataWithPropertyList(NSPropertyList()), "");
}

TEST(NSPropertyListSerialization, SignedAndHexIntegers) {
    const struct {
        const char* text;
        long long value;
    } cases[] = {{"42", 42}, {" -007 ", -7}, {"0x1F", 31}, {"-0x10", -16}, {"-9223372036854775808", LLONG_MIN}};
    for (const auto& c : cases) {
        const std::string text = std::string("<plist><dict><key>n</key><integer>") + c.text +
                                 "</integer><key>next</key><string>kept</string></dict></plist>";
        const NSPropertyList plist = NSPropertyListSerialization::propertyListWithData(text);
        ASSERT_EQ(plist.kind(), NSPropertyList::Kind::Dictionary) << c.text;
        EXPECT_EQ(plist.objectForKey("n")->integerValue(), c.value) << c.text;
        EXPECT_EQ(plist.objectForKey("next")->stringValue(), "kept");
    }
}

TEST(NSPropertyListSerialization, MalformedDataGivesNull) {
    const std::string binary =
        NSPropertyListSerialization::dataWithPropertyList(everyKind(), NSPropertyListFormat::Binary);
    // An array that holds itself: one object, 1-byte references and offsets.
    const std::string selfHolding = std::string("bplist00\xA1\x00\x08", 11) + std::string(6, '\0') + "\x01\x01" +
                                    std::string(7, '\0') + "\x01" + std::string(8, '\0') + std::string(7, '\0') +
                                    "\x0A";
    const std::string cases[] = {
        "",
        "not xml",
        "<plist><dict><string>a</string><string>b</string></dict></plist>",
        "<plist><array><unknown/></array></plist>",
        "<plist></plist>",
        "bplist00",
        binary.substr(0, binary.size() - 1),
        binary.substr(0, binary.size() / 2),
        selfHolding,
    };
    for (const std::string& data : cases)
        EXPECT_TRUE(NSPropertyListSerialization::propertyListWithData(data).isNull()) << data.substr(0, 40);
}

// A binary list made by hand: the objects in order, 2-byte references, 4-byte offsets.
std::string handMade(const std::vector<std::string>& objects) {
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
    bigEndian(0, 8);
    bigEndian(table, 8);
    return out;
}

std::string ref(unsigned int index) { return {static_cast<char>(index >> 8), static_cast<char>(index & 0xFF)}; }

// Arrays nested this deep, each holding the next one `width` times (refer to one object that often).
std::string nested(unsigned int levels, unsigned int width) {
    std::vector<std::string> objects;
    for (unsigned int i = 0; i < levels; ++i) {
        std::string array(1, static_cast<char>(0xA0 | width));
        for (unsigned int w = 0; w < width; ++w) array += ref(i + 1);
        objects.push_back(array);
    }
    objects.push_back("\x09");
    return handMade(objects);
}

TEST(NSPropertyListSerialization, SharedObjectsThatExpandPastTheBoundAreRefused) {
    const struct {
        const char* what;
        std::string bytes;
        bool read;
    } cases[] = {
        {"50 levels", nested(50, 1), true},
        {"10 levels, each the next twice: 2^10 values", nested(10, 2), true},
        {"200 levels", nested(200, 1), false},
        {"40 levels, each the next twice: 2^40 values", nested(40, 2), false},
        {"25 levels, each the next three times", nested(25, 3), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NSPropertyListSerialization::propertyListWithData(c.bytes).isNull(), !c.read) << c.what;
}

TEST(NSPropertyListSerialization, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    TempDirectory dir;
    const std::string path = dir.write("out.plist", "old");
    NSPropertyList plist = NSPropertyList::dictionary();
    plist.setObjectForKey("k", NSPropertyList::string("v"));
    ASSERT_TRUE(NSPropertyListSerialization::writePropertyListToFile(plist, path, true));
    EXPECT_EQ(NSPropertyListSerialization::propertyListWithContentsOfFile(path), plist);
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        (void)entry;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
    EXPECT_FALSE(NSPropertyListSerialization::writePropertyListToFile(plist, dir.file("missing/out.plist"), true));
    EXPECT_TRUE(NSPropertyListSerialization::propertyListWithContentsOfFile(dir.file("none.plist")).isNull());
}

}  // namespace
