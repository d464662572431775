#include "CCConfiguration.h"
#include "CCDirector.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCString.h"
#include "testsupport/SceneTestSupport.h"
#include "testsupport/SpriteTestSupport.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "sprite_nodes/CCAnimation.h"
#include "sprite_nodes/CCAnimationCache.h"
#include "sprite_nodes/CCSpriteFrame.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureCache.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(DirectorSpriteCachesTest, EndingTheDirectorPurgesAnimationsFramesAndTextures) {
    testsupport::TestApplication app;
    CCDirector* director = testsupport::directorWithLaunchView();
    ASSERT_NE(director, nullptr);
    CCTexture2D* texture = testsupport::quadrantTexture();
    ASSERT_NE(texture, nullptr);
    CCSpriteFrame* frame = CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, 1, 1));
    frame->retain();
    CCDictionary* cached = CCDictionary::create();
    cached->setObject(CCString::create("{{0,0},{1,1}}"), "frame");
    CCDictionary* sheetFrames = CCDictionary::create();
    sheetFrames->setObject(cached, "x");
    CCDictionary* sheet = CCDictionary::create();
    sheet->setObject(sheetFrames, "frames");
    CCDictionary* metadata = CCDictionary::create();
    metadata->setObject(CCString::create("1"), "format");
    sheet->setObject(metadata, "metadata");
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithDictionary(sheet, texture);
    ASSERT_NE(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("x"), nullptr);
    CCAnimationCache::sharedAnimationCache()->addAnimation(CCAnimation::create(CCArray::create(), 0.1f, 1), "a");

    director->runWithScene(CCScene::create());
    director->mainLoop();
    director->end();
    director->mainLoop();

    EXPECT_EQ(CCAnimationCache::sharedAnimationCache()->animationByName("a"), nullptr);
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->textureForKey("quadrants"), nullptr);
    EXPECT_EQ(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("x"), nullptr);
    EXPECT_EQ(frame->getTexture()->retainCount(), 1u);  // only the frame made here still holds it
    frame->release();
}

TEST(DirectorSpriteCachesTest, TextureSettingsComeFromTheConfiguration) {
    struct Case {
        const char* pngFormat;
        CCTexture2DPixelFormat expected;
    };
    const Case cases[] = {
        {"rgba4444", kCCTexture2DPixelFormat_RGBA4444},
        {"rgba5551", kCCTexture2DPixelFormat_RGB5A1},
        {"bgra", kCCTexture2DPixelFormat_RGB5A1},  // unknown text changes nothing
        {"rgba8888", kCCTexture2DPixelFormat_RGBA8888},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pngFormat);
        CCConfiguration::sharedConfiguration()->setObject("engine.texture.pixel_format_for_png",
                                                          CCString::create(c.pngFormat));
        CCDirector* director = CCDirector::sharedDirector();
        EXPECT_EQ(CCTexture2D::defaultAlphaPixelFormat(), c.expected);
        director->end();
        director->mainLoop();
    }
}

}  // namespace
