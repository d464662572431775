#include "sprite_nodes/CCAnimationCache.h"

#include "Foundation/NSBundle.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCAutoreleasePool.h"
#include "cocoa/CCDictionary.h"
#include "testsupport/ImageFixtures.h"
#include "SheetFixtures.h"
#include "testsupport/TextureTestSupport.h"
#include "platform/CCFileUtils.h"
#include "sprite_nodes/CCAnimation.h"
#include "sprite_nodes/CCAnimationFrame.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrame.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "textures/CCTextureCache.h"
#include "testsupport/TempDirectory.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace sheetfixtures;

namespace {

class CCAnimationCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::textureTestGL());
        NSBundle::setMainBundlePath(bundle.path());
        CCFileUtils::purgeFileUtils();
        bundle.write("walk.png", fixtures::text(fixtures::png(64, 64, 4, fixtures::Bytes(64 * 64 * 4, 255))));
        bundle.write("walk.plist",
                     sheet(2, dict({entry("w0.png", frame2("{{0,0},{8,8}}", "{0,0}", "{8,8}", false)),
                                    entry("w1.png", frame2("{{8,0},{8,8}}", "{0,0}", "{8,8}", false)),
                                    entry("w2.png", frame2("{{16,0},{8,8}}", "{1,0}", "{10,8}", true))})));
        cache = CCAnimationCache::sharedAnimationCache();
    }
    void TearDown() override {
        CCAnimationCache::purgeSharedAnimationCache();
        CCSpriteFrameCache::purgeSharedSpriteFrameCache();
        CCTextureCache::purgeSharedTextureCache();
        CCFileUtils::purgeFileUtils();
        CCPoolManager::sharedPoolManager()->pop();
    }
    CCSpriteFrame* frameNamed(const char* name) {
        return CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    }
    CCAnimationFrame* frameOf(CCAnimation* animation, unsigned int i) {
        return static_cast<CCAnimationFrame*>(animation->getFrames()->objectAtIndex(i));
    }

    TempDirectory bundle;
    CCAnimationCache* cache = nullptr;
};

TEST_F(CCAnimationCacheTest, Version1AnimationPlaysOnASprite) {
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("walk.plist");
    bundle.write(
        "anim.plist",
        plist(dict({entry(
            "animations",
            dict({entry("walk", dict({entry("frames", array({text("w0.png"), text("missing.png"), text("w1.png"),
                                                             text("w2.png")})),
                                      entry("delay", real(0.1))})),
                  entry("ghost", dict({entry("frames", array({text("missing.png")})), entry("delay", real(0.1))})),
                  entry("empty", dict({entry("delay", real(0.1))}))}))})));
    cache->addAnimationsWithFile("anim.plist");

    CCAnimation* walk = cache->animationByName("walk");
    ASSERT_NE(walk, nullptr);
    ASSERT_EQ(walk->getFrames()->count(), 3u);
    EXPECT_FLOAT_EQ(walk->getTotalDelayUnits(), 3);
    EXPECT_NEAR(walk->getDuration(), 0.3f, 1e-6);
    EXPECT_EQ(walk->getLoops(), 1u);
    EXPECT_FALSE(walk->getRestoreOriginalFrame());
    EXPECT_EQ(frameOf(walk, 2)->getSpriteFrame(), frameNamed("w2.png"));
    EXPECT_EQ(cache->animationByName("ghost"), nullptr);
    EXPECT_EQ(cache->animationByName("empty"), nullptr);

    CCSprite* sprite = CCSprite::createWithSpriteFrameName("w0.png");
    ASSERT_NE(sprite, nullptr);
    for (unsigned int i = 0; i < 3; ++i) {
        sprite->setDisplayFrameWithAnimationName("walk", int(i));
        EXPECT_TRUE(sprite->isFrameDisplayed(frameOf(walk, i)->getSpriteFrame())) << "frame " << i;
    }
    EXPECT_TRUE(sprite->isTextureRectRotated());
    // A name or index the cache does not have leaves the frame shown.
    sprite->setDisplayFrameWithAnimationName("walk", 3);
    sprite->setDisplayFrameWithAnimationName("nothing", 0);
    EXPECT_TRUE(sprite->isFrameDisplayed(frameNamed("w2.png")));
}

TEST_F(CCAnimationCacheTest, Version2LoadsItsSheetsAndReadsUnitsLoopsAndNotifications) {
    const std::string frames = array({dict({entry("spriteframe", text("w0.png")), entry("delayUnits", real(1)),
                                            entry("notification", dict({entry("step", text("left"))}))}),
                                      dict({entry("spriteframe", text("missing.png")), entry("delayUnits", real(5))}),
                                      dict({entry("spriteframe", text("w1.png")), entry("delayUnits", real(2))})});
    bundle.write(
        "anim2.plist",
        plist(dict(
            {entry("properties",
                   dict({entry("format", integer(2)), entry("spritesheets", array({text("walk.plist")}))})),
             entry("animations",
                   dict({entry("walk", dict({entry("frames", frames), entry("delayPerUnit", real(0.25)),
                                             entry("restoreOriginalFrame", flag(true))})),
                         entry("still", dict({entry("frames", array({})), entry("loops", integer(0)),
                                              entry("delayPerUnit", real(0.5))})),
                         entry("lost", dict({entry("frames", array({dict({entry("spriteframe", text("none.png"))})})),
                                             entry("loops", integer(4))}))}))})));
    cache->addAnimationsWithFile("anim2.plist");

    CCAnimation* walk = cache->animationByName("walk");
    ASSERT_NE(walk, nullptr);
    ASSERT_EQ(walk->getFrames()->count(), 2u);
    EXPECT_FLOAT_EQ(walk->getTotalDelayUnits(), 3);
    EXPECT_FLOAT_EQ(walk->getDuration(), 0.75f);
    EXPECT_EQ(walk->getLoops(), 1u);
    EXPECT_TRUE(walk->getRestoreOriginalFrame());
    EXPECT_EQ(frameOf(walk, 0)->getSpriteFrame(), frameNamed("w0.png"));
    ASSERT_NE(frameOf(walk, 0)->getUserInfo(), nullptr);
    EXPECT_STREQ(frameOf(walk, 0)->getUserInfo()->valueForKey("step")->getCString(), "left");
    EXPECT_EQ(frameOf(walk, 1)->getUserInfo(), nullptr);

    EXPECT_EQ(cache->animationByName("still")->getLoops(), 0u);
    CCAnimation* lost = cache->animationByName("lost");
    ASSERT_NE(lost, nullptr);  // kept, with no frames
    EXPECT_EQ(lost->getFrames()->count(), 0u);
    EXPECT_FLOAT_EQ(lost->getDuration(), 0);
    EXPECT_EQ(lost->getLoops(), 4u);

    CCSprite* sprite = CCSprite::createWithSpriteFrameName("w0.png");
    sprite->setDisplayFrameWithAnimationName("walk", 1);
    EXPECT_TRUE(sprite->isFrameDisplayed(frameNamed("w1.png")));
}

TEST_F(CCAnimationCacheTest, UnknownFormatAddsNothingButStillLoadsTheSheets) {
    const std::string animations =
        entry("animations", dict({entry("walk", dict({entry("frames", array({text("w0.png")}))}))}));
    for (const std::string& properties :
         {entry("properties", dict({entry("spritesheets", array({text("walk.plist")}))})),
          entry("properties",
                dict({entry("format", integer(3)), entry("spritesheets", array({text("walk.plist")}))}))}) {
        CCSpriteFrameCache::purgeSharedSpriteFrameCache();
        bundle.write("anim.plist", plist(dict({properties, animations})));
        cache->addAnimationsWithFile("anim.plist");
        EXPECT_EQ(cache->animationByName("walk"), nullptr);
        EXPECT_NE(frameNamed("w0.png"), nullptr);
    }
    cache->addAnimationsWithFile("no_such_file.plist");
    EXPECT_EQ(cache->animationByName("walk"), nullptr);
}

TEST_F(CCAnimationCacheTest, AddingUnderAUsedNameReplacesAndCopiesShareFrames) {
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("walk.plist");
    CCAnimationFrame* frame = new CCAnimationFrame();
    frame->initWithSpriteFrame(frameNamed("w0.png"), 2, nullptr);
    CCArray* frames = CCArray::create(frame, nullptr);
    frame->release();

    CCAnimation* first = CCAnimation::create(frames, 0.5f, 2);
    CCAnimation* second = CCAnimation::create(frames, 0.1f, 1);
    cache->addAnimation(first, "a");
    cache->addAnimation(second, "a");
    EXPECT_EQ(cache->animationByName("a"), second);
    EXPECT_EQ(cache->animationByName(nullptr), nullptr);

    first->setRestoreOriginalFrame(true);
    CCAnimation* copy = static_cast<CCAnimation*>(first->copyWithZone(nullptr));
    EXPECT_NE(copy->getFrames(), first->getFrames());
    EXPECT_EQ(copy->getFrames()->objectAtIndex(0), frame);
    EXPECT_FLOAT_EQ(copy->getDuration(), 1.0f);
    EXPECT_EQ(copy->getLoops(), 2u);
    EXPECT_TRUE(copy->getRestoreOriginalFrame());
    copy->release();

    CCAnimationFrame* frameCopy = static_cast<CCAnimationFrame*>(frame->copyWithZone(nullptr));
    EXPECT_NE(frameCopy->getSpriteFrame(), frame->getSpriteFrame());
    EXPECT_TRUE(frameCopy->getSpriteFrame()->getRect().equals(frame->getSpriteFrame()->getRect()));
    EXPECT_FLOAT_EQ(frameCopy->getDelayUnits(), 2);
    EXPECT_EQ(frameCopy->getUserInfo(), nullptr);
    frameCopy->release();
}

}  // namespace
