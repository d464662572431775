#include "sprite_nodes/CCSpriteFrameCache.h"

#include "Foundation/NSBundle.h"
#include "cocoa/CCAutoreleasePool.h"
#include "cocoa/CCDictionary.h"
#include "testsupport/ImageFixtures.h"
#include "SheetFixtures.h"
#include "testsupport/TextureTestSupport.h"
#include "platform/CCFileUtils.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrame.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureCache.h"
#include "testsupport/TempDirectory.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace sheetfixtures;

namespace {

class CCSpriteFrameCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::textureTestGL());
        NSBundle::setMainBundlePath(bundle.path());
        CCFileUtils::purgeFileUtils();
        cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    }
    void TearDown() override {
        CCSpriteFrameCache::purgeSharedSpriteFrameCache();
        CCTextureCache::purgeSharedTextureCache();
        CCFileUtils::purgeFileUtils();
        CCPoolManager::sharedPoolManager()->pop();
    }
    void writeTexture(const std::string& name, int width = 64, int height = 64) {
        bundle.write(name,
                     fixtures::text(fixtures::png(width, height, 4, fixtures::Bytes(size_t(width) * height * 4, 255))));
    }

    TempDirectory bundle;
    CCSpriteFrameCache* cache = nullptr;
};

void expectRect(const CCRect& got, const CCRect& expected) {
    EXPECT_FLOAT_EQ(got.origin.x, expected.origin.x);
    EXPECT_FLOAT_EQ(got.origin.y, expected.origin.y);
    EXPECT_FLOAT_EQ(got.size.width, expected.size.width);
    EXPECT_FLOAT_EQ(got.size.height, expected.size.height);
}

TEST_F(CCSpriteFrameCacheTest, EachFormatReadsRectOffsetSizeAndRotation) {
    struct Case {
        int format;
        std::string frame;
        CCRect rect;
        CCPoint offset;
        CCSize original;
        bool rotated;
    };
    const Case cases[] = {
        {0,
         dict({entry("x", real(1)), entry("y", real(2)), entry("width", real(3)), entry("height", real(4)),
               entry("offsetX", real(0.5)), entry("offsetY", real(-1)), entry("originalWidth", integer(-64)),
               entry("originalHeight", integer(8))}),
         CCRect(1, 2, 3, 4), CCPoint(0.5f, -1), CCSize(64, 8), false},
        {1, frame2("{{5,6},{7,8}}", "{1,2}", "{9,10}", true), CCRect(5, 6, 7, 8), CCPoint(1, 2), CCSize(9, 10), false},
        {2, frame2("{{5,6},{7,8}}", "{1,2}", "{9,10}", true), CCRect(5, 6, 7, 8), CCPoint(1, 2), CCSize(9, 10), true},
        {3,
         dict({entry("spriteSize", text("{7,8}")), entry("spriteOffset", text("{1,2}")),
               entry("spriteSourceSize", text("{9,10}")), entry("textureRect", text("{{5,6},{70,80}}")),
               entry("textureRotated", flag(true)), entry("aliases", array({text("alias")}))}),
         CCRect(5, 6, 7, 8), CCPoint(1, 2), CCSize(9, 10), true},
    };
    writeTexture("sheet.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        CCSpriteFrameCache::purgeSharedSpriteFrameCache();
        cache = CCSpriteFrameCache::sharedSpriteFrameCache();
        bundle.write("sheet.plist", sheet(c.format, dict({entry("f.png", c.frame)})));
        cache->addSpriteFramesWithFile("sheet.plist");
        CCSpriteFrame* frame = cache->spriteFrameByName("f.png");
        ASSERT_NE(frame, nullptr);
        expectRect(frame->getRectInPixels(), c.rect);
        expectRect(frame->getRect(), c.rect);  // content scale factor 1
        EXPECT_TRUE(frame->getOffsetInPixels().equals(c.offset));
        EXPECT_TRUE(frame->getOriginalSizeInPixels().equals(c.original));
        EXPECT_EQ(frame->isRotated(), c.rotated);
        EXPECT_EQ(frame->getTexture(), CCTextureCache::sharedTextureCache()->textureForKey("sheet.png"));
        EXPECT_EQ(cache->spriteFrameByName("alias"), c.format == 3 ? frame : nullptr);
    }
}

TEST_F(CCSpriteFrameCacheTest, SheetWithoutFormatReadsAsFormat0AndNamesItsTextureAfterThePlist) {
    writeTexture("ui/items.png");
    bundle.write("ui/items.plist", plist(dict({entry("frames", dict({entry("a.png", dict({entry("width", real(3))}))})),
                                               entry("metadata", dict({}))})));
    cache->addSpriteFramesWithFile("ui/items.plist");
    CCSpriteFrame* frame = cache->spriteFrameByName("a.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->getRectInPixels().size.width, 3);
    EXPECT_EQ(frame->getTexture(), CCTextureCache::sharedTextureCache()->textureForKey("ui/items.png"));
    EXPECT_EQ(cache->spriteFrameByName("b.png"), nullptr);
}

TEST_F(CCSpriteFrameCacheTest, FirstSheetWinsAndRemovalGoesByName) {
    writeTexture("one.png");
    writeTexture("two.png");
    bundle.write("one.plist", sheet(2, dict({entry("icon.png", frame2("{{0,0},{1,1}}", "{0,0}", "{1,1}", false))})));
    bundle.write("two.plist",
                 sheet(2, dict({entry("icon.png", frame2("{{2,2},{1,1}}", "{0,0}", "{1,1}", false)),
                                entry("two_only.png", frame2("{{4,4},{1,1}}", "{0,0}", "{1,1}", false))})));
    cache->addSpriteFramesWithFile("one.plist");
    cache->addSpriteFramesWithFile("two.plist");
    CCTexture2D* one = CCTextureCache::sharedTextureCache()->textureForKey("one.png");
    EXPECT_EQ(cache->spriteFrameByName("icon.png")->getTexture(), one);

    cache->removeSpriteFramesFromFile("two.plist");
    EXPECT_EQ(cache->spriteFrameByName("icon.png"), nullptr);
    EXPECT_EQ(cache->spriteFrameByName("two_only.png"), nullptr);

    // Added again after removal: read anew.
    cache->addSpriteFramesWithFile("two.plist");
    ASSERT_NE(cache->spriteFrameByName("icon.png"), nullptr);
    EXPECT_FLOAT_EQ(cache->spriteFrameByName("icon.png")->getRectInPixels().origin.x, 2);
    // Still listed as loaded: not read again, so the frame removed by hand stays away.
    cache->removeSpriteFramesFromDictionary(CCDictionary::createWithContentsOfFile(bundle.file("one.plist").c_str()));
    cache->addSpriteFramesWithFile("two.plist");
    EXPECT_EQ(cache->spriteFrameByName("icon.png"), nullptr);
}

TEST_F(CCSpriteFrameCacheTest, SheetWhoseTextureIsMissingIsTriedAgain) {
    bundle.write("late.plist", sheet(2, dict({entry("x.png", frame2("{{0,0},{1,1}}", "{0,0}", "{1,1}", false))}),
                                     "art/late_texture.png"));
    cache->addSpriteFramesWithFile("late.plist");
    EXPECT_EQ(cache->spriteFrameByName("x.png"), nullptr);
    writeTexture("art/late_texture.png");
    cache->addSpriteFramesWithFile("late.plist");
    ASSERT_NE(cache->spriteFrameByName("x.png"), nullptr);

    cache->addSpriteFramesWithFile("never_written.plist");
    bundle.write("bad.plist", "not a property list");
    cache->addSpriteFramesWithFile("bad.plist");
    bundle.write("odd.plist", sheet(7, dict({entry("odd.png", frame2("{{0,0},{1,1}}", "{0,0}", "{1,1}", false))}),
                                    "art/late_texture.png"));
    cache->addSpriteFramesWithFile("odd.plist");
    EXPECT_EQ(cache->spriteFrameByName("odd.png"), nullptr);
}

TEST_F(CCSpriteFrameCacheTest, SpritesShowFramesByName) {
    writeTexture("sheet.png", 256, 256);
    bundle.write("sheet.plist",
                 sheet(2, dict({entry("trim.png", frame2("{{0,0},{50,40}}", "{10,-5}", "{100,80}", false)),
                                entry("turned.png", frame2("{{10,20},{30,40}}", "{0,0}", "{30,40}", true))})));
    cache->addSpriteFramesWithFile("sheet.plist");

    CCSprite* trimmed = CCSprite::createWithSpriteFrameName("trim.png");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_TRUE(trimmed->getContentSize().equals(CCSize(100, 80)));
    EXPECT_TRUE(trimmed->getOffsetPosition().equals(CCPoint(35, 15)));

    CCSprite* turned = CCSprite::create();
    ASSERT_TRUE(turned->initWithSpriteFrameName("turned.png"));
    EXPECT_TRUE(turned->isTextureRectRotated());
    const float u = 1.0f / 256;
    EXPECT_FLOAT_EQ(turned->getQuad().bl.texCoords.u, 10 * u);
    EXPECT_FLOAT_EQ(turned->getQuad().bl.texCoords.v, 20 * u);
    EXPECT_FLOAT_EQ(turned->getQuad().tr.texCoords.u, 50 * u);
    EXPECT_FLOAT_EQ(turned->getQuad().tr.texCoords.v, 50 * u);

    EXPECT_EQ(CCSprite::createWithSpriteFrameName("absent.png"), nullptr);
    EXPECT_FALSE(CCSprite::create()->initWithSpriteFrameName("absent.png"));
}

TEST_F(CCSpriteFrameCacheTest, FrameCopyAndTextureReferences) {
    writeTexture("sheet.png");
    bundle.write("sheet.plist", sheet(2, dict({entry("a.png", frame2("{{1,2},{3,4}}", "{1,1}", "{5,6}", true)),
                                               entry("b.png", frame2("{{1,2},{3,4}}", "{1,1}", "{5,6}", true))})));
    cache->addSpriteFramesWithFile("sheet.plist");
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->textureForKey("sheet.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->retainCount(), 3u);  // the texture cache and two frames

    CCSpriteFrame* copy = static_cast<CCSpriteFrame*>(cache->spriteFrameByName("a.png")->copyWithZone(nullptr));
    EXPECT_EQ(copy->retainCount(), 1u);
    expectRect(copy->getRectInPixels(), CCRect(1, 2, 3, 4));
    EXPECT_TRUE(copy->isRotated());
    EXPECT_EQ(copy->getTexture(), texture);
    EXPECT_EQ(texture->retainCount(), 4u);
    copy->release();

    // Unloading the sheet leaves the texture to the texture cache alone, which can then drop it.
    cache->removeSpriteFramesFromFile("sheet.plist");
    EXPECT_EQ(texture->retainCount(), 1u);
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->textureForKey("sheet.png"), nullptr);
}

}  // namespace
