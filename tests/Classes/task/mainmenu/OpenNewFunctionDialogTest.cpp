#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCDirector.h"
#include "DisableFuncConfig.h"
#include "Foundation/NSBundle.h"
#include "GuideManager.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "ObserverProtocol.h"
#include "OpenFunctionConfig.h"
#include "OpenNewFunctionDialog.h"
#include "SceneManager.h"
#include "SimpleAudioEngine.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenuItem.h"
#include "testsupport/DemoSceneTest.h"
#include "testsupport/TempTable.h"
#include "tools/CCBOwner.h"

using namespace engine;

namespace {

// The id and integer objects of each notification posted while it lives; the navigation itself is
// held back so that the page under the dialog stays.
class Posted : public ObserverProtocol {
public:
    Posted() { NotificationManager::getInstance()->addObserver(this); }
    ~Posted() { NotificationManager::getInstance()->removeObserver(this); }
    void onNotification(NotificationMsg* message) override {
        std::vector<int> entry{message->id};
        for (CCObject* object : {message->first, message->second})
            if (CCInteger* number = dynamic_cast<CCInteger*>(object)) entry.push_back(number->getValue());
        posts.push_back(entry);
    }
    std::vector<std::vector<int>> posts;
};

class OpenNewFunctionDialogTest : public testsupport::DemoSceneTest {
protected:
    void SetUp() override {
        DemoSceneTest::SetUp();
        if (HasFatalFailure()) return;
        // A running page with the main layer the dialog goes on.
        scene->addChild(CCLayer::create(), SceneManager::kMainLayerZOrder, SceneManager::kMainLayerTag);
        SceneManager::getInstance()->setHooks(SceneManagerHooks());
        SceneManager::getInstance()->setNavigating(false);
    }
    void TearDown() override {
        SceneManager::getInstance()->setNavigating(true);
        audio::SimpleAudioEngine::end();
        DemoSceneTest::TearDown();
    }
    OpenNewFunctionDialog* show(OpenFunctionCfg& row) {
        OpenNewFunctionDialog* dialog = OpenNewFunctionDialog::createWithCCBI(OpenNewFunctionDialog::layoutFile());
        EXPECT_NE(dialog, nullptr);
        if (dialog) dialog->showFunction(&row);
        return dialog;
    }
    static void go(OpenNewFunctionDialog* dialog) {
        CCMenuItem* item = dynamic_cast<CCMenuItem*>(dialog->getCCBOwner()->getMemberVariable("m_pGotoBtn"));
        ASSERT_NE(item, nullptr);
        item->activate();
    }
    CCNode* mainLayer() const { return scene->getChildByTag(SceneManager::kMainLayerTag); }
};

TEST_F(OpenNewFunctionDialogTest, ShowsTheRowOnThePage) {
    OpenFunctionCfg row;
    row.desc = "The arena is open";
    row.func_id = 5;
    row.icon_1 = 1;
    row.icon_2 = 1;
    row.is_show_close = false;
    OpenNewFunctionDialog* dialog = show(row);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParent(), scene) << "shown over the whole scene";
    EXPECT_GT(dialog->getZOrder(), mainLayer()->getZOrder());
    EXPECT_EQ(std::string(dialog->getDescLabel()->getString()), "The arena is open");
    EXPECT_FALSE(dialog->getCloseItem()->isVisible()) << "only the go button leads on";
    row.is_show_close = true;
    OpenNewFunctionDialog* closable = show(row);
    EXPECT_TRUE(closable->getCloseItem()->isVisible());
}

TEST_F(OpenNewFunctionDialogTest, GoButtonOpensTheFunctionAndCloses) {
    const struct {
        int funcId;
        std::vector<std::vector<int>> posts;
    } cases[] = {
        {1, {{1119, 4, 4}}}, {2, {{1119, 2, 4}}}, {3, {{1359}}}, {5, {{1116}}},
        {7, {{1119, 7, 4}}}, {8, {{1382}}},       {6, {{1287}}}, {42, {{1287}}},
    };
    for (const auto& c : cases) {
        OpenFunctionCfg row;
        row.func_id = c.funcId;
        OpenNewFunctionDialog* dialog = show(row);
        ASSERT_NE(dialog, nullptr);
        Posted posted;
        go(dialog);
        EXPECT_EQ(posted.posts, c.posts) << c.funcId;
        EXPECT_EQ(mainLayer()->getChildrenCount(), 0u) << c.funcId;
    }
}

TEST_F(OpenNewFunctionDialogTest, TaskMapStartsTheHiddenWeakGuideOnlyAfterTheMainGuide) {
    for (bool finished : {false, true}) {
        GuideManager::getInstance()->setInitialized(false);
        GuideManager::getInstance()->initWithGuideId(finished ? 61 : 8);
        OpenFunctionCfg row;
        row.func_id = 4;
        OpenNewFunctionDialog* dialog = show(row);
        ASSERT_NE(dialog, nullptr);
        Posted posted;
        go(dialog);
        const std::vector<std::vector<int>> expected =
            finished ? std::vector<std::vector<int>>{{1378, 16}, {1138}} : std::vector<std::vector<int>>{{1138}};
        EXPECT_EQ(posted.posts, expected) << finished;
    }
}

// Last in this file: the disabling row stays in the table for the rest of the program.
TEST_F(OpenNewFunctionDialogTest, BeautyDisabledInThisBuildShowsTheTipAndStays) {
    const NSPropertyList* version = NSBundle::mainBundle().objectForInfoDictionaryKey("CFBundleVersion");
    ASSERT_NE(version, nullptr);
    loadTempTable({{{"platform_id", "1"}, {"system_id", "1"}, {"version", version->stringValue()}}},
                  [](const std::string& path) { return DisableFuncConfig::getInstance()->load(path); });
    OpenFunctionCfg row;
    row.func_id = 3;
    OpenNewFunctionDialog* dialog = show(row);
    ASSERT_NE(dialog, nullptr);
    Posted posted;
    go(dialog);
    EXPECT_TRUE(posted.posts.empty());
    EXPECT_EQ(dialog->getParent(), scene) << "the dialog stays";
    CCNode* tip = scene->getChildByTag(10000);
    ASSERT_NE(tip, nullptr);
    CCLabelTTF* text = dynamic_cast<CCLabelTTF*>(tip->getChildByTag(1));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text->getString()), "Not available in this edition");
}

}  // namespace
