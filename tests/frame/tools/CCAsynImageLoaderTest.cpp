#include "tools/CCAsynImageLoader.h"

#include <memory>

#include "WidgetTestSupport.h"
#include "sprite_nodes/CCSprite.h"
#include "platform/CCFileUtils.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureCache.h"
#include "tools/CCTextureAsynLoader.h"

using namespace engine;
using namespace widgettest;
using asyn_loader::CCTextureAsynLoader;

namespace {

// Remembers which image names arrived, and in which frame.
class Arrivals : public CCObject {
public:
    void loaded(const char* name, CCObject* texture) {
        names.push_back(name);
        frames.push_back(*frame);
        textures.push_back(dynamic_cast<CCTexture2D*>(texture));
    }
    int* frame = nullptr;
    std::vector<std::string> names;
    std::vector<int> frames;
    std::vector<CCTexture2D*> textures;
};

// Remembers the names of the textures the background loader handed over.
class TextureArrivals : public CCObject {
public:
    void loaded(CCObject*, const char* name) { names.push_back(name); }
    std::vector<std::string> names;
};

// A page that embeds its loader, as the game's pages do.
struct Page {
    CCAsynImageLoader loader;
};

class CCAsynImageLoaderTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        arrivals.frame = &frame;
        for (int i = 0; i < 10; ++i) {
            saveImage("icon" + std::to_string(i) + ".png.mine", 8 + i, 8, 255, 0, 0);
        }
    }
    void TearDown() override {
        runUntilIdle();
        WidgetTest::TearDown();
    }
    CCSprite* sprite() {
        CCSprite* made = CCSprite::create();
        made->setAnchorPoint(CCPoint(0.25f, 0.75f));
        return made;
    }
    // One frame, once the worker has handed over what it can.
    void frameStep() {
        CCTextureAsynLoader::sharedTextureAsynLoader()->waitForResult(2000);
        step();
        ++frame;
    }
    void runUntilIdle(int limit = 200) {
        for (int i = 0; i < limit && CCTextureAsynLoader::sharedTextureAsynLoader()->activeRequests() > 0; ++i) {
            frameStep();
        }
    }
    static CCAsynImageLoader::SEL_ImageLoaded loaded() {
        return static_cast<CCAsynImageLoader::SEL_ImageLoaded>(&Arrivals::loaded);
    }

    int frame = 0;
    Arrivals arrivals;
};

TEST_F(CCAsynImageLoaderTest, ImageNamesGetTheMineSuffix) {
    struct Case {
        std::string name, loaded;
    };
    for (const Case& c : {Case{"icon.png", "icon.png.mine"}, Case{"icon.png.mine", "icon.png.mine"},
                          Case{"a.jpg", "a.jpg.mine"}, Case{"icon.jpeg", "icon.jpeg"}, Case{"icon.PNG", "icon.PNG"}}) {
        EXPECT_EQ(CCAsynImageLoader::mineImageName(c.name), c.loaded);
    }
    struct Format {
        std::string path;
        int format;
    };
    for (const Format& f : {Format{"x.jpg.mine", 0}, Format{"b.png.mine", 1}, Format{"c.TIFF", 2}, Format{"d.webp", 3},
                            Format{"e.gif", 5}}) {
        EXPECT_EQ(CCTextureAsynLoader::computeImageFormatType(f.path), f.format) << f.path;
    }
}

TEST_F(CCAsynImageLoaderTest, TexturesArriveOnePerFrameInRequestOrder) {
    CCAsynImageLoader loader;
    std::vector<CCSprite*> sprites;
    for (int i = 0; i < 10; ++i) {
        sprites.push_back(sprite());
        loader.loadImage("icon" + std::to_string(i) + ".png", sprites.back(), true, &arrivals, loaded());
        EXPECT_FALSE(sprites.back()->isVisible());
    }
    EXPECT_TRUE(arrivals.names.empty());  // never in the frame of the request
    runUntilIdle();
    ASSERT_EQ(arrivals.names.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(arrivals.names[i], "icon" + std::to_string(i) + ".png.mine");
        EXPECT_TRUE(sprites[i]->isVisible());
        EXPECT_FLOAT_EQ(sprites[i]->getContentSize().width, 8 + i);
        EXPECT_FLOAT_EQ(sprites[i]->getAnchorPoint().x, 0.25f);
        if (i > 0) {
            EXPECT_GE(arrivals.frames[i] - arrivals.frames[i - 1], 3) << i;  // two frames without delivery between
        }
    }
    EXPECT_EQ(CCTextureAsynLoader::sharedTextureAsynLoader()->activeRequests(), 0u);

    int before = frame;  // now cached: at once
    CCSprite* again = sprite();
    loader.loadImage("icon3.png", again, true, &arrivals, loaded());
    ASSERT_EQ(arrivals.names.size(), 11u);
    EXPECT_EQ(arrivals.frames.back(), before);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->getTexture(), arrivals.textures[3]);
}

// A director that ends takes its images on their way with it: they reach neither the next
// director's texture cache nor whoever asked for them, while what the next one asks for arrives.
TEST_F(CCAsynImageLoaderTest, ImagesAskedForUnderAnEndedDirectorAreDropped) {
    CCTextureAsynLoader* images = CCTextureAsynLoader::sharedTextureAsynLoader();
    const auto selector = static_cast<asyn_loader::SEL_TextureLoaded>(&TextureArrivals::loaded);
    TextureArrivals* earlier = new TextureArrivals();
    images->addImageAsync("icon0.png.mine", earlier, selector, 1);
    director->end();
    director->mainLoop();
    director = testsupport::directorWithLaunchView();
    ASSERT_NE(director, nullptr);

    TextureArrivals* later = new TextureArrivals();
    images->addImageAsync("icon1.png.mine", later, selector, 1);
    runUntilIdle();
    EXPECT_TRUE(earlier->names.empty());
    EXPECT_EQ(later->names, std::vector<std::string>{"icon1.png.mine"});
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    EXPECT_EQ(cache->textureForKey(files->fullPathForFilename("icon0.png.mine").c_str()), nullptr);
    EXPECT_NE(cache->textureForKey(files->fullPathForFilename("icon1.png.mine").c_str()), nullptr);
    EXPECT_EQ(earlier->retainCount(), 1u) << "the dropped request let go of its requester";
    earlier->release();
    later->release();
}

TEST_F(CCAsynImageLoaderTest, RepeatedAndReplacedRequestsOfOneSprite) {
    CCAsynImageLoader loader;
    CCSprite* icon = sprite();
    loader.loadImage("icon1.png", icon, &arrivals, loaded());
    loader.loadImage("icon1.png", icon, true, nullptr, nullptr);  // the same name: ignored
    EXPECT_TRUE(icon->isVisible());
    CCSprite* other = sprite();
    loader.loadImage("icon2.png", other, &arrivals, loaded());
    loader.loadImage("icon4.png", other, &arrivals, loaded());  // replaces icon2 for this sprite
    runUntilIdle();
    EXPECT_EQ(arrivals.names, (std::vector<std::string>{"icon1.png.mine", "icon4.png.mine"}));
    EXPECT_FLOAT_EQ(other->getContentSize().width, 12);
    EXPECT_NE(CCTextureCache::sharedTextureCache()->textureForKey("icon2.png.mine"), nullptr);  // still cached
}

TEST_F(CCAsynImageLoaderTest, TwoLoadersShareOneDecode) {
    CCAsynImageLoader first;
    CCAsynImageLoader second;
    CCSprite* a = sprite();
    CCSprite* b = sprite();
    first.loadImage("icon5.png", a, &arrivals, loaded());
    second.loadImage("icon5.png", b, &arrivals, loaded());
    runUntilIdle();
    ASSERT_EQ(arrivals.names.size(), 2u);
    EXPECT_EQ(a->getTexture(), b->getTexture());

    CCAsynImageLoader preloader;
    preloader.loadTexture("icon6.png", &arrivals, loaded());
    runUntilIdle();
    EXPECT_EQ(arrivals.names.back(), "icon6.png.mine");
}

TEST_F(CCAsynImageLoaderTest, ClosedPageGetsNoCallbackAndLetsGoOfItsSprites) {
    CCSprite* icon = sprite();
    icon->retain();
    CCTexture2D* texture = icon->getTexture();
    unsigned int held = icon->retainCount();
    CCPoolManager::sharedPoolManager()->push();
    {
        std::unique_ptr<Page> page(new Page());
        page->loader.loadImage("icon7.png", icon, true, &arrivals, loaded());
        EXPECT_GT(icon->retainCount(), held);
    }
    CCPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(icon->retainCount(), held);
    runUntilIdle();
    EXPECT_TRUE(arrivals.names.empty());
    EXPECT_FALSE(icon->isVisible());  // never touched again
    EXPECT_EQ(icon->getTexture(), texture);
    icon->release();

    CCAsynImageLoader loader;
    CCSprite* cancelled = sprite();
    loader.loadImage("icon8.png", cancelled, true, &arrivals, loaded());
    loader.cancelLoadImage(cancelled);
    EXPECT_TRUE(cancelled->isVisible());
    runUntilIdle();
    EXPECT_TRUE(arrivals.names.empty());
}

TEST_F(CCAsynImageLoaderTest, MissingFileLeavesItsSpriteAndEndsTheJob) {
    CCAsynImageLoader loader;
    CCSprite* icon = sprite();
    loader.loadImage("missing.png", icon, true, &arrivals, loaded());
    loader.loadImage("picture.gif", sprite(), &arrivals, loaded());
    runUntilIdle();
    EXPECT_EQ(CCTextureAsynLoader::sharedTextureAsynLoader()->activeRequests(), 0u);
    EXPECT_TRUE(arrivals.names.empty());
    EXPECT_FALSE(icon->isVisible());
    step(3);  // the per-frame job is gone: nothing more happens
    EXPECT_TRUE(arrivals.names.empty());
}

TEST_F(CCAsynImageLoaderTest, PreloadOfAMissingFileIsToldWithoutATexture) {
    CCAsynImageLoader loader;
    CCSprite* icon = sprite();
    loader.loadImage("missing.png", icon, true, &arrivals, loaded());
    loader.loadTexture("missing.png", &arrivals, loaded());
    loader.loadTexture("icon1.png", &arrivals, loaded());
    runUntilIdle();
    ASSERT_EQ(arrivals.names, (std::vector<std::string>{"missing.png.mine", "icon1.png.mine"}));
    EXPECT_EQ(arrivals.textures[0], nullptr);
    EXPECT_NE(arrivals.textures[1], nullptr);
    EXPECT_FALSE(icon->isVisible());
    // Asked again, the missing file is read again and told again.
    loader.loadTexture("missing.png", &arrivals, loaded());
    runUntilIdle();
    EXPECT_EQ(arrivals.names.size(), 3u);
}

}  // namespace
