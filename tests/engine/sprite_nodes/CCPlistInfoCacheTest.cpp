#include "sprite_nodes/CCPlistInfoCache.h"

#include "Foundation/NSBundle.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCAutoreleasePool.h"
#include "cocoa/CCString.h"
#include "testsupport/ImageFixtures.h"
#include "SheetFixtures.h"
#include "testsupport/TextureTestSupport.h"
#include "platform/CCFileUtils.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureCache.h"
#include "testsupport/TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace engine;
using namespace sheetfixtures;

namespace {

// Each test uses plist names of its own: the information cache lives for the whole process.
class CCPlistInfoCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::textureTestGL());
        NSBundle::setMainBundlePath(bundle.path());
        CCFileUtils::purgeFileUtils();
        info = CCPlistInfoCache::sharedPlistInfoCache();
    }
    void TearDown() override {
        CCSpriteFrameCache::purgeSharedSpriteFrameCache();
        CCTextureCache::purgeSharedTextureCache();
        CCFileUtils::purgeFileUtils();
        CCPoolManager::sharedPoolManager()->pop();
    }
    // A sheet of the given number of frames named after the plist, with its texture.
    void writeSheet(const std::string& name, int frames, const std::string& textureFileName = "") {
        std::string body;
        for (int i = 0; i < frames; ++i) {
            body += entry("f" + std::to_string(i) + ".png",
                          frame2("{{" + std::to_string(i) + ",0},{1,1}}", "{0,0}", "{1,1}", false));
        }
        bundle.write(name + ".plist", sheet(2, "<dict>" + body + "</dict>", textureFileName));
        std::string texture = textureFileName.empty() ? name + ".png" : textureFileName;
        bundle.write(texture, fixtures::text(fixtures::png(16, 16, 4, fixtures::Bytes(16 * 16 * 4, 255))));
    }

    TempDirectory bundle;
    CCPlistInfoCache* info = nullptr;
};

TEST_F(CCPlistInfoCacheTest, FrameNamesAreReadOnceAndKept) {
    writeSheet("twelve", 12);
    EXPECT_EQ(info->getFrameCount("twelve.plist"), 12);
    std::remove(bundle.file("twelve.plist").c_str());
    EXPECT_EQ(info->getFrameCount("twelve.plist"), 12);  // answered without the file
    EXPECT_TRUE(info->loadPlistInfo("twelve.plist"));

    CCArray* names = info->getFrameNames("twelve.plist");
    ASSERT_NE(names, nullptr);
    bool found = false;
    for (unsigned int i = 0; i < names->count(); ++i) {
        found = found || static_cast<CCString*>(names->objectAtIndex(i))->compare("f11.png") == 0;
    }
    EXPECT_TRUE(found);

    EXPECT_EQ(info->getFrameNames(nullptr), nullptr);
    EXPECT_EQ(info->getFrameCount("never_there.plist"), 0);
    EXPECT_FALSE(info->loadPlistInfo("never_there.plist"));
}

TEST_F(CCPlistInfoCacheTest, RetainCountTellsWhenOnlyTheSheetHoldsItsTexture) {
    writeSheet("hero", 3);
    EXPECT_EQ(info->getTextureRetainCount("hero.plist"), 0u);  // nothing recorded yet
    EXPECT_EQ(info->getFrameCount("hero.plist"), 3);
    EXPECT_EQ(info->getTextureRetainCount("hero.plist"), 0u);  // texture never loaded
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->textureForKey("hero.png"), nullptr);

    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    frames->addSpriteFramesWithFile("hero.plist");
    // The texture cache's reference plus one per frame.
    EXPECT_EQ(info->getTextureRetainCount("hero.plist"), 4u);

    frames->removeSpriteFramesFromFile("hero.plist");
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    EXPECT_EQ(info->getTextureRetainCount("hero.plist"), 0u);
    EXPECT_EQ(frames->spriteFrameByName("f0.png"), nullptr);
    EXPECT_EQ(info->getFrameCount("hero.plist"), 3);  // information is kept
}

TEST_F(CCPlistInfoCacheTest, ExcludedTexturesKeepTheirSheetsUnrecorded) {
    writeSheet("menu", 2, "shared/menu_texture.png");
    info->excludeTexture("shared/menu_texture.png");
    info->excludeTexture(nullptr);
    EXPECT_FALSE(info->loadPlistInfo("menu.plist"));
    EXPECT_EQ(info->getFrameCount("menu.plist"), 0);

    writeSheet("kept", 2);
    EXPECT_EQ(info->getFrameCount("kept.plist"), 2);
    info->excludeTexture("kept.png");
    EXPECT_TRUE(info->loadPlistInfo("kept.plist"));  // recorded before the exclusion
}

}  // namespace
