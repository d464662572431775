#pragma once

#include <gtest/gtest.h>

#include "BaseTipDialog.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "testsupport/DemoSceneTest.h"
#include "tools/CCBOwner.h"

namespace testsupport {

// A test of the tip dialogs on the demo bundle: a running scene the tips show over with the
// common sprite frames loaded, and what a tip's icon shows.
class TipDialogTest : public DemoSceneTest {
protected:
    void SetUp() override {
        DemoSceneTest::SetUp();
        if (HasFatalFailure()) return;
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("ui_common.plist");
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
};

}  // namespace testsupport
