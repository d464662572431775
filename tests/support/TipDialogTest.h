#pragma once

#include <gtest/gtest.h>

#include "BaseTipDialog.h"
#include "CCDirector.h"
#include "cocoa/CCAutoreleasePool.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "testsupport/AsyncImages.h"
#include "testsupport/DemoBundle.h"
#include "testsupport/SceneTestSupport.h"
#include "tools/CCBOwner.h"

namespace testsupport {

// A test of the tip dialogs on the demo bundle: a running scene the tips show over with the
// common sprite frames loaded, and what a tip's icon shows.
class TipDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::CCPoolManager::sharedPoolManager()->push();
        director = directorWithLaunchView();
        ASSERT_NE(director, nullptr);
        useDemoBundle();
        scene = engine::CCScene::create();
        director->runWithScene(scene);
        director->mainLoop();
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("ui_common.plist");
    }
    void TearDown() override {
        if (director) {
            finishImageLoads(director);
            director->end();
            director->mainLoop();
        }
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
    static void close(BaseTipDialog* dialog) {
        auto* item = dynamic_cast<engine::CCMenuItem*>(dialog->getCCBOwner()->getMemberVariable("m_pCloseBtn"));
        ASSERT_NE(item, nullptr);
        item->activate();
    }
    // The card background behind the tip's icon.
    static engine::CCSprite* background(BaseTipDialog* dialog) {
        engine::CCNode* holder = dialog->getIconSprite()->getChildByTag(BaseTipDialog::kIconHolderTag);
        return holder ? dynamic_cast<engine::CCSprite*>(holder->getChildByTag(BaseTipDialog::kIconBackgroundTag))
                      : nullptr;
    }
    static bool showsFrame(engine::CCSprite* sprite, const char* name) {
        engine::CCSpriteFrame* frame = engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
        return sprite && frame && sprite->isFrameDisplayed(frame);
    }

    TestApplication app;
    engine::CCDirector* director = nullptr;
    engine::CCScene* scene = nullptr;
};

}  // namespace testsupport
