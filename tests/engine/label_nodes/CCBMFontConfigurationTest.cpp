#include "label_nodes/CCBMFontConfiguration.h"

#include "Foundation/NSBundle.h"
#include "testsupport/PoolScope.h"
#include "testsupport/TempDirectory.h"
#include "platform/CCFileUtils.h"

#include <gtest/gtest.h>

#include <regex>

using namespace engine;

namespace {

const char* const kFont =
    "info face=\"Test\" size=32 bold=0 italic=0 charset=\"\" unicode=1 padding=1,2,3,4 spacing=1,1\n"
    "common lineHeight=32 base=26 scaleW=256 scaleH=256 pages=1 packed=0\n"
    "page id=0 file=\"fonts/a.png\"\n"
    "chars count=2\n"
    "char id=65   x=10    y=20    width=14    height=18    xoffset=-1    yoffset=5    xadvance=13   page=0\n"
    "char id=86 x=30 y=0 width=12.5 height=16 xoffset=2 yoffset=-3 xadvance=12 page=0\n"
    "kernings count=1\n"
    "kerning first=65  second=86  amount=-2";

class CCBMFontConfigurationTest : public PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        NSBundle::setMainBundlePath(bundle_.path());
        CCFileUtils::purgeFileUtils();
    }
    void TearDown() override {
        FNTConfigRemoveCache();
        CCFileUtils::purgeFileUtils();
        PoolTest::TearDown();
    }

    TempDirectory bundle_;
};

TEST_F(CCBMFontConfigurationTest, ParsesPaddingLineHeightGlyphsKerningAndPage) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"ui/lf.fnt", kFont},
        {"ui/crlf.fnt", std::regex_replace(std::string(kFont), std::regex("\n"), "\r\n")},
    };
    bundle_.write("ui/fonts/a.png", "png");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bundle_.write(c.name, c.text);
        CCBMFontConfiguration* config = FNTConfigLoadFile(c.name);
        ASSERT_NE(config, nullptr);

        EXPECT_EQ(config->getPadding().top, 1);
        EXPECT_EQ(config->getPadding().right, 2);
        EXPECT_EQ(config->getPadding().bottom, 3);
        EXPECT_EQ(config->getPadding().left, 4);
        EXPECT_EQ(config->getCommonHeight(), 32);
        EXPECT_EQ(*config->getCharacterSet(), (std::set<unsigned int>{65, 86}));
        EXPECT_EQ(config->getAtlasName(), bundle_.file("ui/fonts/a.png"));

        const ccBMFontDef* a = config->fontDefForChar(65);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->charID, 65u);
        EXPECT_TRUE(a->rect.equals(CCRect(10, 20, 14, 18)));
        EXPECT_EQ(a->xOffset, -1);
        EXPECT_EQ(a->yOffset, 5);
        EXPECT_EQ(a->xAdvance, 13);
        const ccBMFontDef* v = config->fontDefForChar(86);
        ASSERT_NE(v, nullptr);
        EXPECT_FLOAT_EQ(v->rect.size.width, 12.5f);
        EXPECT_EQ(v->yOffset, -3);
        EXPECT_EQ(config->fontDefForChar(66), nullptr);

        EXPECT_EQ(config->kerningAmountForPair(65, 86), -2);
        EXPECT_EQ(config->kerningAmountForPair(86, 65), 0);
    }
}

TEST_F(CCBMFontConfigurationTest, MissingKeysAndLinesLeaveZeros) {
    bundle_.write("bare.fnt", "char id=33\nbogus line\n");
    CCBMFontConfiguration* config = FNTConfigLoadFile("bare.fnt");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->getCommonHeight(), 0);
    EXPECT_EQ(config->getPadding().left, 0);
    EXPECT_EQ(config->getAtlasName(), "");
    EXPECT_EQ(config->kerningAmountForPair(33, 33), 0);
    const ccBMFontDef* glyph = config->fontDefForChar(33);
    ASSERT_NE(glyph, nullptr);
    EXPECT_TRUE(glyph->rect.equals(CCRectZero));
    EXPECT_EQ(glyph->xAdvance, 0);
}

TEST_F(CCBMFontConfigurationTest, TheCacheParsesOnceUntilRemoved) {
    EXPECT_EQ(FNTConfigLoadFile("late.fnt"), nullptr);
    bundle_.write("late.fnt", "common lineHeight=20\nchar id=65 xadvance=3\n");
    CCBMFontConfiguration* first = FNTConfigLoadFile("late.fnt");
    ASSERT_NE(first, nullptr);
    first->retain();
    drain();
    EXPECT_EQ(FNTConfigLoadFile("late.fnt"), first);

    bundle_.write("late.fnt", "common lineHeight=40\nchar id=65 xadvance=3\n");
    EXPECT_EQ(FNTConfigLoadFile("late.fnt")->getCommonHeight(), 20);
    FNTConfigRemoveCache();
    EXPECT_EQ(first->retainCount(), 1u);
    CCBMFontConfiguration* second = FNTConfigLoadFile("late.fnt");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->getCommonHeight(), 40);
    first->release();
}

}  // namespace
