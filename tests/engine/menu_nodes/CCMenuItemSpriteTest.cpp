#include "menu_nodes/CCMenuItemImage.h"

#include "CCDirector.h"
#include "cocoa/CCAutoreleasePool.h"
#include "sprite_nodes/CCSprite.h"
#include "testsupport/SceneTestSupport.h"
#include "testsupport/SpriteTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

class CCMenuItemSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        director = testsupport::directorWithLaunchView();
        ASSERT_NE(director, nullptr);
        CCPoolManager::sharedPoolManager()->push();
        texture = testsupport::quadrantTexture();
    }
    void TearDown() override {
        CCPoolManager::purgePoolManager();
        director->end();
        director->mainLoop();
    }

    CCSprite* sprite(const CCRect& rect = CCRect(0, 0, 2, 2)) {
        CCSprite* made = CCSprite::createWithTexture(texture);
        made->setTextureRect(rect);
        return made;
    }

    // Which of the three roles are visible, as "n", "s", "d" letters.
    static std::string shown(CCMenuItemSprite* item) {
        std::string out;
        if (item->getNormalImage() && item->getNormalImage()->isVisible()) out += "n";
        if (item->getSelectedImage() && item->getSelectedImage()->isVisible()) out += "s";
        if (item->getDisabledImage() && item->getDisabledImage()->isVisible()) out += "d";
        return out;
    }

    testsupport::TestApplication app;
    CCDirector* director = nullptr;
    CCTexture2D* texture = nullptr;
};

TEST_F(CCMenuItemSpriteTest, SelectedPictureOfTheSameFrameIsTinted) {
    struct Case {
        CCRect selectedRect;
        GLubyte expected;
    };
    const Case cases[] = {{CCRect(0, 0, 2, 2), 200}, {CCRect(0, 0, 1, 1), 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.expected));
        CCSprite* selected = sprite(c.selectedRect);
        CCMenuItemSprite* item = CCMenuItemSprite::create(sprite(), selected, nullptr, nullptr, nullptr);
        EXPECT_EQ(selected->getColor().r, c.expected);
        EXPECT_EQ(selected->getColor().b, c.expected);
        EXPECT_FLOAT_EQ(item->getContentSize().width, 2);
    }
}

TEST_F(CCMenuItemSpriteTest, PressingAndDisablingSwitchTheShownImage) {
    CCMenuItemSprite* item = CCMenuItemSprite::create(sprite(), sprite(), nullptr, nullptr, nullptr);
    EXPECT_EQ(shown(item), "n");
    item->selected();
    EXPECT_EQ(shown(item), "s");
    item->unselected();
    EXPECT_EQ(shown(item), "n");
    item->setEnabled(false);  // no disabled image: the normal one stays
    EXPECT_EQ(shown(item), "n");
    item->setDisabledImage(sprite());
    EXPECT_EQ(shown(item), "d");
    EXPECT_EQ(item->getChildByTag(3), item->getDisabledImage());
    item->setEnabled(true);
    EXPECT_EQ(shown(item), "n");
}

TEST_F(CCMenuItemSpriteTest, GivingARoleTheNormalImageChangesNothing) {
    CCSprite* normal = sprite();
    CCSprite* selected = sprite(CCRect(0, 0, 1, 1));
    CCMenuItemSprite* item = CCMenuItemSprite::create(normal, selected, nullptr, nullptr, nullptr);
    item->setNormalImage(normal);
    item->setSelectedImage(normal);
    item->setDisabledImage(normal);
    EXPECT_EQ(item->getNormalImage(), normal);
    EXPECT_EQ(item->getSelectedImage(), selected);
    EXPECT_EQ(item->getDisabledImage(), nullptr);
    EXPECT_EQ(item->getChildrenCount(), 2u);

    CCSprite* other = sprite(CCRect(1, 1, 1, 1));
    item->setNormalImage(other);
    EXPECT_EQ(normal->getParent(), nullptr);
    EXPECT_EQ(item->getChildByTag(1), other);
    EXPECT_FLOAT_EQ(item->getContentSize().width, 1);
}

TEST_F(CCMenuItemSpriteTest, EmptyImageItemHasNoImages) {
    CCMenuItemImage* item = CCMenuItemImage::create();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getNormalImage(), nullptr);
    EXPECT_EQ(item->getChildrenCount(), 0u);
    item->selected();
    EXPECT_TRUE(item->isSelected());
}

}  // namespace
