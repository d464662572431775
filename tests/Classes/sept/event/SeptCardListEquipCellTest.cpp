// The rows of the clan card list: a knight's name and level and its stars, and the choose button,
// which names the row's knight.
#include <gtest/gtest.h>

#include "CCDirector.h"
#include "ConfigDataManager.h"
#include "KnightInfo.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "ObserverProtocol.h"
#include "SeptCardListEquipCell.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "testsupport/DemoBundle.h"
#include "testsupport/SceneTestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace engine;

struct ChosenCards : ObserverProtocol {
    std::vector<int> ids;
    ChosenCards() { NotificationManager::getInstance()->addObserver(this); }
    ~ChosenCards() { NotificationManager::getInstance()->removeObserver(this); }
    void onNotification(NotificationMsg* message) override {
        if (message->id != kSeptCardChosen) return;
        auto* id = dynamic_cast<CCInteger*>(message->first);
        ids.push_back(id ? id->getValue() : -1);
    }
};

class SeptCardListEquipCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        director = testsupport::directorWithLaunchView();
        ASSERT_NE(director, nullptr);
        useDemoBundle();
        ASSERT_EQ(ConfigDataManager::getInstance()->loadConfigFile("zconfig/knight_info.xml"), 1);
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("ui_sept_event.plist");
        cell = SeptCardListEquipCell::createWithCCBI(SeptCardListEquipCell::layoutFile());
        ASSERT_NE(cell, nullptr);
        cell->retain();
    }
    void TearDown() override {
        if (cell) cell->release();
        if (director) {
            director->end();
            director->mainLoop();
        }
    }
    static void visit(CCNode* node, const std::function<void(CCNode*)>& each) {
        each(node);
        if (!node->getChildren()) return;
        for (unsigned i = 0; i < node->getChildren()->count(); ++i)
            visit(static_cast<CCNode*>(node->getChildren()->objectAtIndex(i)), each);
    }
    std::string nameLine() {
        std::string line;
        visit(cell, [&](CCNode* node) {
            if (auto* label = dynamic_cast<CCLabelTTF*>(node)) line = label->getString();
        });
        return line;
    }
    // The visible stars among the five tagged ones.
    int stars() {
        int shown = 0;
        visit(cell, [&](CCNode* node) {
            if (node->getTag() >= 1 && node->getTag() <= SeptCardListEquipCell::kStars && node->getParent() &&
                node->getParent()->getChildByTag(5) && node->isVisible())
                ++shown;
        });
        return shown;
    }
    // The row's buttons in layout order: the avatar, then choose.
    std::vector<CCMenuItem*> buttons() {
        std::vector<CCMenuItem*> found;
        visit(cell, [&](CCNode* node) {
            if (auto* item = dynamic_cast<CCMenuItem*>(node)) found.push_back(item);
        });
        return found;
    }
    static void fill(KnightInfo& card, unsigned id, int heroId, int level) {
        card.id = id;
        card.info_id = heroId;
        card.level = level;
        card.cfg = ConfigDataManager::getInstance()->getHeroCfg(unsigned(heroId));
    }

    testsupport::TestApplication app;
    CCDirector* director = nullptr;
    SeptCardListEquipCell* cell = nullptr;
};

TEST_F(SeptCardListEquipCellTest, ARowShowsItsKnightAndChoosingNamesTheKnightShownLast) {
    struct Case {
        unsigned id;
        int hero, level;
        const char* line;
        int stars;
    };
    const Case cases[] = {
        {7, 1003, 12, "Gawain LV12", 3}, {9, 1005, 60, "Tristan LV60", 5}, {4, 1001, 1, "Arthur LV1", 1}};
    ChosenCards chosen;
    std::vector<int> expected;
    for (const Case& c : cases) {
        KnightInfo shown;
        fill(shown, c.id, c.hero, c.level);
        cell->showKnight(&shown);
        EXPECT_EQ(nameLine(), c.line);
        EXPECT_EQ(stars(), c.stars) << c.line;
        EXPECT_EQ(cell->getKnightId(), c.id);
        ASSERT_EQ(buttons().size(), 2u);
        buttons()[1]->activate();
        expected.push_back(int(c.id));
    }
    EXPECT_EQ(chosen.ids, expected);
}

}  // namespace
