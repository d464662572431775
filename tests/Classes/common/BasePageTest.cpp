// The page skeleton on a small layout: the members of the table are bound by name and class, a
// missing or mistyped one is told by name and the page is not made, and the page's observer hears
// the notifications only while the page is on the stage.
#include <gtest/gtest.h>

#include "BasePage.h"
#include "CCDirector.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationSubscription.h"
#include "cocoa/CCAutoreleasePool.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "sprite_nodes/CCSprite.h"
#include "testsupport/MemberLayoutTest.h"

#include <string>
#include <vector>

namespace {

using namespace engine;

std::string s_layout;

// A page that binds the fixture's icon and panel and hears the notifications on the stage.
class IconPage : public BasePage {
public:
    IconPage() : BasePage("IconPage", s_layout.c_str(), {{"m_pSpriteIcon", &m_pSpriteIcon}, {"m_pPanel", &m_pPanel}}) {}
    INotificationSubscription* stageSubscription() override { return &m_notifications; }

    CCSprite* m_pSpriteIcon = nullptr;
    CCLayer* m_pPanel = nullptr;
    std::vector<int> heard;
    NotificationSubscription<IconPage> m_notifications{
        *this, {on<kInSept>([](IconPage& page) { page.heard.push_back(kInSept); })}, SubscriptionStart::kStopped};
};

// Its table names a member the layout does not bind.
class MissingMemberPage : public BasePage {
public:
    MissingMemberPage()
        : BasePage("MissingMemberPage", s_layout.c_str(),
                   {{"m_pSpriteIcon", &m_pSpriteIcon}, {"m_pLabelName", &m_pLabelName}}) {}

    CCSprite* m_pSpriteIcon = nullptr;
    CCSprite* m_pLabelName = nullptr;
};

// Its panel is declared a sprite; the layout's panel is a layer.
class MistypedMemberPage : public BasePage {
public:
    MistypedMemberPage()
        : BasePage("MistypedMemberPage", s_layout.c_str(),
                   {{"m_pSpriteIcon", &m_pSpriteIcon}, {"m_pPanel", &m_pPanel}}) {}

    CCSprite* m_pSpriteIcon = nullptr;
    CCSprite* m_pPanel = nullptr;
};

// Its label may be left out of the layout; its icon may not.
class OptionalMemberPage : public BasePage {
public:
    OptionalMemberPage()
        : BasePage("OptionalMemberPage", s_layout.c_str(),
                   {{"m_pSpriteIcon", &m_pSpriteIcon},
                    PageMember::optional("m_pLabelName", &m_pLabelName),
                    PageMember::optional("m_pPanel", &m_pPanel)}) {}

    CCSprite* m_pSpriteIcon = nullptr;
    CCSprite* m_pLabelName = nullptr;
    CCLayer* m_pPanel = nullptr;
};

using ccbtest::ownerMember;

class BasePageTest : public testsupport::MemberLayoutTest {
protected:
    void SetUp() override {
        MemberLayoutTest::SetUp();
        ccbwriter::Document layout;
        layout.root.className = "CCNode";
        // The panel is bound twice by the one name: the later node is the member.
        layout.root.children = {ownerMember("CCSprite", "m_pSpriteIcon"), ownerMember("CCLayer", "m_pPanel"),
                                ownerMember("CCLayer", "m_pPanel"), ownerMember("CCSprite", "m_pNotInTheTable")};
        s_layout = dir.file("icon_page.ccbi");
        ASSERT_TRUE(ccbwriter::writeFile(layout, s_layout));
    }

    // The page made while the log is captured; the log is left in `logged`.
    template <class Page>
    Page* createLogged() {
        return logging([] { return BasePage::create<Page>(); });
    }
};

TEST_F(BasePageTest, TheTableIsBoundByNameAndClassAndTheRootIsAdded) {
    CCPoolManager::sharedPoolManager()->push();
    IconPage* page = createLogged<IconPage>();
    ASSERT_NE(page, nullptr) << logged;
    page->retain();
    CCPoolManager::sharedPoolManager()->pop();
    ASSERT_NE(page->getRootNode(), nullptr);
    EXPECT_EQ(page->getRootNode()->getParent(), page);
    CCArray* children = page->getRootNode()->getChildren();
    ASSERT_EQ(children->count(), 4u);
    EXPECT_EQ(page->m_pSpriteIcon, children->objectAtIndex(0));
    EXPECT_EQ(page->m_pPanel, children->objectAtIndex(2));

    // The members are held by the page as well as by the layout's tree.
    CCSprite* icon = page->m_pSpriteIcon;
    EXPECT_EQ(icon->retainCount(), 2u);
    icon->removeFromParentAndCleanup(true);
    EXPECT_EQ(icon->retainCount(), 1u);
    page->release();
}

TEST_F(BasePageTest, AMissingOrMistypedMemberIsToldByNameAndThePageIsNotMade) {
    EXPECT_EQ(createLogged<MissingMemberPage>(), nullptr);
    EXPECT_NE(logged.find("MissingMemberPage: " + s_layout + " binds no m_pLabelName"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("m_pSpriteIcon"), std::string::npos) << logged;

    EXPECT_EQ(createLogged<MistypedMemberPage>(), nullptr);
    EXPECT_NE(logged.find("MistypedMemberPage::onAssignCCBMemberVariable: m_pPanel is not of the member's class"),
              std::string::npos)
        << logged;
    EXPECT_NE(logged.find("binds no m_pPanel"), std::string::npos) << logged;
}

TEST_F(BasePageTest, AnOptionalMemberMayBeLeftOutButIsBoundWhenThere) {
    OptionalMemberPage* page = createLogged<OptionalMemberPage>();
    ASSERT_NE(page, nullptr) << logged;
    EXPECT_EQ(page->m_pLabelName, nullptr);
    ASSERT_NE(page->m_pPanel, nullptr);
    EXPECT_EQ(page->m_pPanel, page->getRootNode()->getChildren()->objectAtIndex(2));
    EXPECT_EQ(logged.find("m_pLabelName"), std::string::npos) << logged;
}

TEST_F(BasePageTest, APageRefusedByItsTableKeepsNoRoot) {
    MissingMemberPage* page = new MissingMemberPage();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(page->init());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(page->getRootNode(), nullptr);
    EXPECT_EQ(page->getChildrenCount(), 0u);
    page->release();
}

TEST_F(BasePageTest, ALayoutThatCannotBeReadMakesNoPage) {
    s_layout = dir.file("absent.ccbi");
    EXPECT_EQ(createLogged<IconPage>(), nullptr);
    EXPECT_NE(logged.find("IconPage: " + s_layout + " cannot be read"), std::string::npos) << logged;
}

TEST_F(BasePageTest, TheObserverHearsOnlyWhileThePageIsOnTheStage) {
    IconPage* page = BasePage::create<IconPage>();
    ASSERT_NE(page, nullptr);
    NotificationManager* hub = NotificationManager::getInstance();
    hub->postNotification(kInSept);
    EXPECT_TRUE(page->heard.empty()) << "a page not yet on the stage hears nothing";

    CCScene* scene = BasePage::wrapInScene(page, "IconPage");
    ASSERT_NE(scene, nullptr);
    scene->onEnter();
    hub->postNotification(kInSept);
    EXPECT_EQ(page->heard, std::vector<int>{kInSept});

    page->retain();
    page->close();
    EXPECT_EQ(page->getParent(), nullptr);
    hub->postNotification(kInSept);
    EXPECT_EQ(page->heard, std::vector<int>{kInSept}) << "a closed page hears nothing more";
    scene->onExit();
    page->release();
}

}  // namespace
