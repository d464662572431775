#include "MainMenu.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "FreePickCardModel.h"
#include "NodeCentre.h"
#include "NoticePage.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "SceneManager.h"
#include "TipsNum.h"
#include "TipsNumLoader.h"
#include "actions/CCDelayTime.h"
#include "actions/CCFadeIn.h"
#include "actions/CCFadeOut.h"
#include "actions/CCRepeat.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCSequence.h"
#include "cocoa/CCInteger.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBLoading.h"

#include <cstdlib>
#include <cstring>

using namespace engine;
using namespace engine::extension;

namespace {

// The class named in the log line of a mistyped member.
const char kOwner[] = "MainMenu";

const char kLayout[] = "ui_ccb/mainmenu.ccbi";
const char kLightFrame[] = "mainmenu_horse_light.png";
const char kHighlightFrame[] = "mainmenu_selected.png";

struct Highlight {
    const char* scene;
    int tag;
};

const Highlight kHighlights[] = {
    {"homepage", 1}, {"lineuppage", 2}, {"packagepage", 3}, {"taskscene", 4}, {"plunderpage", 5}, {"salespage", 6},
};

// 2, 3 or 4, drawn when an action is made.
int twoToFour() { return 2 + std::rand() % 3; }

}  // namespace

MainMenu::MainMenu()
    : BasePage(kOwner, kLayout,
               {{"m_pTipNum", &m_pTipNum},
                {"m_pLineupBtn", &m_pLineupBtn},
                {"m_pJianghuBtn", &m_pJianghuBtn},
                {"m_pBattleBtn", &m_pBattleBtn},
                {"m_pHomeBtn", &m_pHomeBtn},
                {"mMenu", &m_pMenu}},
               CallbackTable<MainMenu>({{"onClickHomePage", &MainMenu::onClickHomePage},
                                        {"onClickLineup", &MainMenu::onClickLineup},
                                        {"onClickPackage", &MainMenu::onClickPackage},
                                        {"onClickJianghu", &MainMenu::onClickJianghu},
                                        {"onClickBattle", &MainMenu::onClickBattle},
                                        {"onClickShop", &MainMenu::onClickShop}})) {}

MainMenu::~MainMenu() {
    // A menu whose scene went without being cleaned up (a root scene replaced while popped to) still
    // has its light and badge loops waiting; they would keep those nodes for good.
    cleanup();
    CC_SAFE_RELEASE(m_pHighlight);
}

CCNode* MainMenu::readLayout(const char* layout) {
    return createNodeFromCCBI(layout, this, nullptr, "TipsNum", TipsNumLoader::loader());
}

bool MainMenu::onLoaded() {
    CCNode* holder = getRootNode()->getChildByTag(kMenuHolderTag);
    if (CCMenu* menu = holder ? dynamic_cast<CCMenu*>(holder->getChildByTag(kMenuTag)) : nullptr) m_pMenu = menu;
    return true;
}

void MainMenu::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
    if (NoticePage* notices = NoticePage::getInstance()) notices->attach(this);
    startAdventureLight();
    setFreeDrawBadge(FreePickCardModel::getInstance()->getFreePickCount());
    highlightCurrentScene();
}

void MainMenu::onEnterTransitionDidFinish() {
    BasePage::onEnterTransitionDidFinish();
    Notification::post<kMenuEntered>();
}

void MainMenu::onExit() {
    BasePage::onExit();
    m_notifications.stop();
    if (NoticePage* notices = NoticePage::getInstance()) notices->detach();
}

void MainMenu::startAdventureLight() {
    CCSprite* light = dynamic_cast<CCSprite*>(m_pJianghuBtn->getChildByTag(kLightTag));
    if (!light) {
        light = CCSprite::createWithSpriteFrameName(kLightFrame);
        if (!light) return;
        light->setPosition(centreOf(m_pJianghuBtn));
        light->setScale(1.2f);
        m_pJianghuBtn->addChild(light, -1, kLightTag);
    }
    light->setOpacity(0);
    light->stopAllActions();
    CCActionInterval* flicker =
        CCRepeat::create(CCSequence::create(CCFadeIn::create(1.0f), CCFadeOut::create(1.0f), nullptr), twoToFour());
    light->runAction(
        CCRepeatForever::create(CCSequence::create(CCDelayTime::create(float(twoToFour())), flicker, nullptr)));
}

int MainMenu::highlightTagForScene(const std::string& sceneName) {
    for (const Highlight& highlight : kHighlights)
        if (sceneName == highlight.scene) return highlight.tag;
    return 0;
}

void MainMenu::highlightCurrentScene() {
    const int tag = highlightTagForScene(SceneManager::getInstance()->getCurrentSceneName());
    if (tag == 0) return;
    if (!m_pHighlight) {
        m_pHighlight = CCSprite::createWithSpriteFrameName(kHighlightFrame);
        if (!m_pHighlight) return;
        m_pHighlight->retain();
        m_pHighlight->setScale(1.1f);
    }
    m_pHighlight->removeFromParentAndCleanup(true);
    if (CCNode* button = m_pMenu->getChildByTag(tag)) {
        const CCPoint centre = centreOf(button);
        m_pHighlight->setPosition(CCPoint(centre.x, centre.y - 3));
        button->addChild(m_pHighlight, -1);
    }
}

void MainMenu::setFreeDrawBadge(int count) {
    m_pTipNum->setNumber(count);
    m_pTipNum->setVisible(count > 0);
}

void MainMenu::setMenuEnabled(bool enabled) { m_pMenu->setTouchEnabled(enabled); }

NotificationHandlers<MainMenu> MainMenu::notifications() {
    return {on<kFreePicksChanged>(&MainMenu::onFreePicksChanged)};
}

void MainMenu::onFreePicksChanged(engine::CCInteger* count) {
    if (count) m_pTipNum->setNumber(count->getValue());
}

template <int Id, class First>
void MainMenu::navigate(bool guided, First first) {
    SceneManager::getInstance()->popToRootScene();
    if (guided) Notification::post<kGuideProgress>();
    Notification::post<Id>(nullptr, first);
}

void MainMenu::onClickHomePage(CCObject*) { navigate<kOpenHomePage>(true); }
void MainMenu::onClickLineup(CCObject*) { navigate<kOpenLineupPage>(true); }
void MainMenu::onClickPackage(CCObject*) { navigate<kOpenPackagePage>(false); }
void MainMenu::onClickJianghu(CCObject*) { navigate<kOpenTaskPage>(true, CCInteger::create(0)); }
void MainMenu::onClickBattle(CCObject*) { navigate<kOpenPlunderPage>(true); }
void MainMenu::onClickShop(CCObject*) { navigate<kOpenSalesPage>(true); }
