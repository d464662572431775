#pragma once

#include <gtest/gtest.h>

#include "Foundation/NSBundle.h"
#include "cocoa/CCAutoreleasePool.h"
#include "platform/CCFileUtils.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "textures/CCTextureCache.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/TextureTestSupport.h"

namespace testsupport {

// A test of textures and what is drawn with them, on the shared GL context with identity
// matrices: the texture cache is emptied and the autorelease pool drained after each test. A
// fixture that adds its own set-up calls these first: ASSERT_NO_FATAL_FAILURE(TextureTest::SetUp()),
// and TextureTest::TearDown() last.
class TextureTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(textureTestGL()); }
    void TearDown() override {
        engine::CCTextureCache::purgeSharedTextureCache();
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
};

// The same with a bundle of its own that files are written into, found through fresh file
// utilities; the sprite-frame cache is emptied as well.
class BundleTextureTest : public TextureTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TextureTest::SetUp());
        NSBundle::setMainBundlePath(bundle.path());
        engine::CCFileUtils::purgeFileUtils();
    }
    void TearDown() override {
        engine::CCSpriteFrameCache::purgeSharedSpriteFrameCache();
        engine::CCFileUtils::purgeFileUtils();
        TextureTest::TearDown();
    }

    TempDirectory bundle;
};

}  // namespace testsupport
