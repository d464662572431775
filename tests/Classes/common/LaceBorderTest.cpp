#include <gtest/gtest.h>

#include "CCDirector.h"
#include "SceneManager.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCAutoreleasePool.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "sprite_nodes/CCSpriteBatchNode.h"
#include "testsupport/DemoBundle.h"
#include "testsupport/SceneTestSupport.h"
#include "textures/CCTexture2D.h"

using namespace engine;

namespace {

// A page scaled down in the middle of the screen leaves a band above and below it: the demo
// bundle's lace tile fills both.
TEST(LaceBorderTest, TheDemoBundleTileBordersTheBandsAPageLeaves) {
    CCPoolManager::sharedPoolManager()->push();
    testsupport::TestApplication application;
    CCDirector* director = testsupport::directorWithLaunchView();
    ASSERT_NE(director, nullptr);
    useDemoBundle();
    CCScene* scene = CCScene::create();
    CCLayer* page = CCLayer::create();
    page->ignoreAnchorPointForPosition(false);
    page->setAnchorPoint(CCPoint(0.5f, 0.5f));
    page->setPosition(CCPoint(320, 480));
    page->setScale(0.8f);
    scene->addChild(page, SceneManager::kMainLayerZOrder, SceneManager::kMainLayerTag);

    testing::internal::CaptureStderr();
    SceneManager::getInstance()->addLaceBorder(page);
    const std::string log = testing::internal::GetCapturedStderr();

    std::vector<CCSpriteBatchNode*> bands;
    CCArray* children = scene->getChildren();
    for (unsigned i = 0; i < children->count(); ++i)
        if (auto* band = dynamic_cast<CCSpriteBatchNode*>(children->objectAtIndex(i))) bands.push_back(band);
    ASSERT_EQ(bands.size(), 2u) << log;
    for (CCSpriteBatchNode* band : bands) {
        EXPECT_EQ(band->getZOrder(), 100);
        EXPECT_GT(band->getChildrenCount(), 0u);
        EXPECT_EQ(band->getTexture()->getContentSize().width, 32);
    }
    EXPECT_EQ(log.find("ui_lace_texture"), std::string::npos) << log;
    director->end();
    director->mainLoop();
    CCPoolManager::sharedPoolManager()->pop();
}

}  // namespace
