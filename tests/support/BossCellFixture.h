#pragma once

#include <gtest/gtest.h>

#include "CCDirector.h"
#include "CardAttributeUnit.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "testsupport/DemoBundle.h"
#include "testsupport/SceneTestSupport.h"
#include "tools/CCAsynImageLoader.h"

#include <functional>
#include <set>
#include <string>

namespace bosscells {

// The rows of the boss pages drawn off screen: the demo bundle's layouts, sheets and knight table.
class BossCellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        director = testsupport::directorWithLaunchView();
        ASSERT_NE(director, nullptr);
        useDemoBundle();
        ASSERT_EQ(ConfigDataManager::getInstance()->loadConfigFile("zconfig/knight_info.xml"), 1);
        for (const char* sheet : {"ui_sept_boss_battle.plist", "ui_sept_dialog.plist", "ui_common.plist"})
            engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet);
    }
    void TearDown() override {
        if (director) {
            director->end();
            director->mainLoop();
        }
    }

    static void visit(engine::CCNode* node, const std::function<void(engine::CCNode*)>& each) {
        if (!node) return;
        each(node);
        if (!node->getChildren()) return;
        for (unsigned i = 0; i < node->getChildren()->count(); ++i)
            visit(static_cast<engine::CCNode*>(node->getChildren()->objectAtIndex(i)), each);
    }
    // Every label text below the node.
    static std::set<std::string> texts(engine::CCNode* root) {
        std::set<std::string> found;
        visit(root, [&](engine::CCNode* node) {
            if (auto* label = dynamic_cast<engine::CCLabelTTF*>(node)) found.insert(label->getString());
        });
        return found;
    }
    static int countNodes(engine::CCNode* root) {
        int n = 0;
        visit(root, [&](engine::CCNode*) { ++n; });
        return n;
    }
    // Whether the avatar's card background (the tag-200 sprite in the tag-100 one) shows the
    // small card frame of the hero's stars.
    static bool showsStarsOf(engine::CCNode* root, int heroId) {
        const HeroCfg* hero = ConfigDataManager::getInstance()->getHeroCfg(unsigned(heroId));
        engine::CCSpriteFrame* frame = hero ? engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
                                                  CardAttributeUnit::getSmallCardBgByStar(hero->star).c_str())
                                            : nullptr;
        bool shown = false;
        visit(root, [&](engine::CCNode* node) {
            if (node->getTag() != 100) return;
            auto* background = dynamic_cast<engine::CCSprite*>(node->getChildByTag(200));
            shown = shown || (frame && background && background->isFrameDisplayed(frame));
        });
        return shown;
    }

    testsupport::TestApplication app;
    engine::CCDirector* director = nullptr;
    CCAsynImageLoader loader;
};

}  // namespace bosscells
