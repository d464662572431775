#include "Foundation/NSPropertyListSerialization.h"

#include "testsupport/TempDirectory.h"

#include <gtest/gtest.h>

#include <climits>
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

TEST(NSPropertyListSerialization, WrittenTextReadsBackEqual) {
    const NSPropertyList plist = NSPropertyListSerialization::propertyListWithData(kAllKinds);
    const std::string written = NSPropertyListSerialization::dataWithPropertyList(plist);
    EXPECT_NE(written.find("<key>name</key>"), std::string::npos);
    EXPECT_EQ(NSPropertyListSerialization::propertyListWithData(written), plist);

    NSPropertyList odd = NSPropertyList::array();
    odd.append(NSPropertyList::real(0.1));
    odd.append(NSPropertyList::real(1e300));
    odd.append(NSPropertyList::integer(9007199254740993LL));
    odd.append(NSPropertyList::data({1}));
    odd.append(NSPropertyList::data({1, 2}));
    odd.append(NSPropertyList::string("]]> & \"q\""));
    EXPECT_EQ(NSPropertyListSerialization::propertyListWithData(NSPropertyListSerialization::dataWithPropertyList(odd)),
              odd);
}

TEST(NSPropertyListSerialization, IntegersAreDecimalOrHexAndHeldToSixtyFourBits) {
    const struct {
        const char* text;
        long long value;
    } cases[] = {
        {"010", 10},
        {" -007 ", -7},
        {"0x1F", 31},
        {"-0x10", -16},
        {"99999999999999999999", LLONG_MAX},
        {"-99999999999999999999", LLONG_MIN},
    };
    for (const auto& c : cases) {
        const std::string text = std::string("<plist><dict><key>n</key><integer>") + c.text +
                                 "</integer><key>next</key><string>kept</string></dict></plist>";
        const NSPropertyList plist = NSPropertyListSerialization::propertyListWithData(text);
        ASSERT_EQ(plist.kind(), NSPropertyList::Kind::Dictionary) << c.text;
        EXPECT_EQ(plist.objectForKey("n")->integerValue(), c.value) << c.text;
        EXPECT_EQ(plist.objectForKey("next")->stringValue(), "kept");
    }
    EXPECT_TRUE(NSPropertyListSerialization::propertyListWithData("<plist><integer>0x</integer></plist>").isNull());
}

TEST(NSPropertyListSerialization, MalformedTextGivesNull) {
    const char* cases[] = {
        "",
        "not xml",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><string>a</string><string>b</string></dict></plist>",
        "<plist><integer>12abc</integer></plist>",
        "<plist><real>x</real></plist>",
        "<plist><date>yesterday</date></plist>",
        "<plist><data>@@@@</data></plist>",
        "<plist><array><unknown/></array></plist>",
        "<plist></plist>",
    };
    for (const char* text : cases)
        EXPECT_TRUE(NSPropertyListSerialization::propertyListWithData(text).isNull()) << text;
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
