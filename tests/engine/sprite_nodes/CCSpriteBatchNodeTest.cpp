#include "sprite_nodes/CCSpriteBatchNode.h"

#include "CCDirector.h"
#include "cocoa/CCAutoreleasePool.h"
#include "testsupport/SceneTestSupport.h"
#include "testsupport/ImageFixtures.h"
#include "testsupport/SpriteTestSupport.h"
#include "testsupport/TextureTestSupport.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "platform/ios/EAGLView.h"
#include "sprite_nodes/CCSprite.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureAtlas.h"
#include "textures/CCTextureCache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace engine;

namespace {

class CCSpriteBatchNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::textureTestGL());
        texture = testsupport::quadrantTexture();
        batch = CCSpriteBatchNode::createWithTexture(texture, 0);
    }
    void TearDown() override {
        CCTextureCache::purgeSharedTextureCache();
        CCPoolManager::sharedPoolManager()->pop();
    }

    // A sprite with a tag for finding it, placed at x = tag so its quad is told apart.
    CCSprite* sprite(int tag) {
        CCSprite* s = CCSprite::createWithTexture(texture);
        s->setTag(tag);
        s->setPosition(CCPoint(float(tag), 0));
        return s;
    }

    // Tags of the descendants in atlas order, after checking that every descendant sits at its
    // index, belongs to the batch and that its quad there is up to date.
    std::vector<int> atlasOrder() {
        batch->sortAllChildren();
        CCArray* children = batch->getChildren();
        for (unsigned int i = 0; i < children->count(); ++i) {
            static_cast<CCNode*>(children->objectAtIndex(i))->updateTransform();
        }
        CCArray* descendants = batch->getDescendants();
        EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), descendants->count());
        std::vector<int> tags;
        for (unsigned int i = 0; i < descendants->count(); ++i) {
            CCSprite* s = static_cast<CCSprite*>(descendants->objectAtIndex(i));
            EXPECT_EQ(s->getAtlasIndex(), i);
            EXPECT_EQ(s->getBatchNode(), batch);
            EXPECT_EQ(s->getTextureAtlas(), batch->getTextureAtlas());
            EXPECT_EQ(std::memcmp(&batch->getTextureAtlas()->getQuads()[i], &s->getQuad(), sizeof(ccV3F_C4B_T2F_Quad)),
                      0)
                << "quad of sprite " << s->getTag();
            tags.push_back(s->getTag());
        }
        return tags;
    }

    CCTexture2D* texture = nullptr;
    CCSpriteBatchNode* batch = nullptr;
};

TEST_F(CCSpriteBatchNodeTest, AtlasStartsAt29QuadsAndGrowsByAThird) {
    EXPECT_EQ(batch->getTextureAtlas()->getCapacity(), 29u);
    for (int i = 0; i < 29; ++i) {
        batch->addChild(sprite(i));
    }
    EXPECT_EQ(batch->getTextureAtlas()->getCapacity(), 29u);
    batch->addChild(sprite(29));
    EXPECT_EQ(batch->getTextureAtlas()->getCapacity(), 40u);
    EXPECT_EQ(atlasOrder().size(), 30u);
}

TEST_F(CCSpriteBatchNodeTest, SortPutsSpritesInZOrderInTheAtlas) {
    batch->addChild(sprite(20), 2);
    batch->addChild(sprite(21), -1);
    batch->addChild(sprite(22), 0);
    EXPECT_EQ(atlasOrder(), (std::vector<int>{21, 22, 20}));

    batch->reorderChild(batch->getChildByTag(21), 5);
    EXPECT_EQ(atlasOrder(), (std::vector<int>{22, 20, 21}));
}

TEST_F(CCSpriteBatchNodeTest, SpriteChildrenSurroundTheirParentByZOrder) {
    CCSprite* parent = sprite(1);
    batch->addChild(parent);
    parent->addChild(sprite(3), 1);
    parent->addChild(sprite(2), -1);
    EXPECT_EQ(atlasOrder(), (std::vector<int>{2, 1, 3}));

    // Children added before the parent joins the batch come along with it.
    CCSprite* family = sprite(10);
    family->addChild(sprite(11), -2);
    family->addChild(sprite(12), -1);
    batch->addChild(family, 4);
    EXPECT_EQ(atlasOrder(), (std::vector<int>{2, 1, 3, 11, 12, 10}));

    // A child's quad is placed in batch space through its parent's transform.
    CCSprite* child = static_cast<CCSprite*>(family->getChildByTag(11));
    child->setPosition(CCPoint(100, 0));
    atlasOrder();
    CCSize size = child->getContentSize();
    EXPECT_FLOAT_EQ(child->getQuad().bl.vertices.x, 10 - size.width / 2 + 100 - size.width / 2);
}

TEST_F(CCSpriteBatchNodeTest, RemovalKeepsTheAtlasConsistent) {
    for (int tag : {1, 2, 3}) {
        batch->addChild(sprite(tag));
    }
    atlasOrder();
    CCSprite* middle = static_cast<CCSprite*>(batch->getChildByTag(2));
    middle->retain();
    batch->removeChild(middle, true);
    EXPECT_EQ(atlasOrder(), (std::vector<int>{1, 3}));
    EXPECT_EQ(middle->getBatchNode(), nullptr);
    EXPECT_EQ(middle->getAtlasIndex(), CCSpriteIndexNotInitialized);
    middle->release();

    // Removing a sprite's child through the sprite takes its quad out too.
    CCSprite* parent = static_cast<CCSprite*>(batch->getChildByTag(1));
    parent->addChild(sprite(4));
    EXPECT_EQ(atlasOrder(), (std::vector<int>{1, 4, 3}));
    parent->removeChild(parent->getChildByTag(4), true);
    EXPECT_EQ(atlasOrder(), (std::vector<int>{1, 3}));
    parent->addChild(sprite(5));
    parent->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(atlasOrder(), (std::vector<int>{1, 3}));

    batch->removeAllChildrenWithCleanup(true);
    EXPECT_TRUE(atlasOrder().empty());
}

TEST_F(CCSpriteBatchNodeTest, EmptyBatchDrawsNothing) {
    unsigned int before = g_uNumberOfDraws;
    batch->draw();
    EXPECT_EQ(g_uNumberOfDraws, before);
    batch->addChild(sprite(1));
    batch->draw();
    EXPECT_EQ(g_uNumberOfDraws, before + 1);
}

TEST_F(CCSpriteBatchNodeTest, OnlyATextureWithoutPremultipliedAlphaChangesTheBlend) {
    ASSERT_FALSE(texture->hasPremultipliedAlpha());
    EXPECT_EQ(batch->getBlendFunc().src, GLenum(GL_SRC_ALPHA));
    EXPECT_EQ(batch->getBlendFunc().dst, GLenum(GL_ONE_MINUS_SRC_ALPHA));

    fixtures::Bytes png = fixtures::png(2, 2, 4, fixtures::Bytes(16, 255));
    CCImage* image = new CCImage();
    ASSERT_TRUE(image->initWithImageData(png.data(), int(png.size()), CCImage::kFmtPng));
    CCTexture2D* premultiplied = new CCTexture2D();
    premultiplied->initWithImage(image);
    image->release();
    ASSERT_TRUE(premultiplied->hasPremultipliedAlpha());

    batch->setTexture(premultiplied);
    EXPECT_EQ(batch->getTexture(), premultiplied);
    EXPECT_EQ(batch->getBlendFunc().src, GLenum(GL_SRC_ALPHA));

    batch->setBlendFunc(ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA});
    batch->setTexture(texture);
    EXPECT_EQ(batch->getBlendFunc().src, GLenum(GL_SRC_ALPHA));

    CCSpriteBatchNode* fromPremultiplied = CCSpriteBatchNode::createWithTexture(premultiplied, 4);
    EXPECT_EQ(fromPremultiplied->getBlendFunc().src, GLenum(GL_ONE));
    premultiplied->release();
    EXPECT_EQ(CCSpriteBatchNode::create("no/such/sheet.png"), nullptr);
}

class BatchRenderingTest : public ::testing::Test {
protected:
    void SetUp() override {
        director = testsupport::directorWithLaunchView();
        ASSERT_NE(director, nullptr);
    }
    void TearDown() override {
        director->end();
        director->mainLoop();
    }
    testsupport::TestApplication app;
    CCDirector* director = nullptr;
};

TEST_F(BatchRenderingTest, ManySpritesDrawInOneCall) {
    CCTexture2D* texture = testsupport::quadrantTexture();
    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(texture, 0);
    const CCSize half(texture->getContentSize().width / 2, texture->getContentSize().height / 2);
    // One sprite per texel: red, green, blue, white from the left.
    const CCPoint texels[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        CCRect rect(texels[i].x * half.width, texels[i].y * half.height, half.width, half.height);
        CCSprite* s = CCSprite::createWithTexture(texture);
        s->setTextureRect(rect);
        s->setScale(100.0f / half.width);
        s->setPosition(CCPoint(100 + 150.0f * i, 480));
        batch->addChild(s);
    }
    CCScene* scene = CCScene::create();
    scene->addChild(batch);
    director->runWithScene(scene);
    unsigned int before = g_uNumberOfDraws;
    director->mainLoop();
    EXPECT_EQ(g_uNumberOfDraws - before, 1u);

    const PresentedFrame& frame = EAGLView::sharedEGLView()->context()->lastPresentedFrame();
    const std::uint32_t expected[] = {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFFFFFF};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(frame.pixel(100 + 150 * i, 480), expected[i]) << "sprite " << i;
    }
    EXPECT_EQ(frame.pixel(175, 480), 0x000000FFu);  // between the first two

    // A batched sprite's opacity reaches the atlas at once.
    static_cast<CCSprite*>(batch->getChildren()->objectAtIndex(3))->setOpacity(0);
    director->mainLoop();
    EXPECT_EQ(EAGLView::sharedEGLView()->context()->lastPresentedFrame().pixel(550, 480), 0x000000FFu);
}

}  // namespace
