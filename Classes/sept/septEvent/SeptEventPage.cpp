#include "SeptEventPage.h"

#include "LoadingPage.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "SceneManager.h"
#include "SeptEventTableView.h"
#include "SeptLineupPage.h"
#include "tools/CCBLoading.h"
#include "tools/CCBMemberBinding.h"
#include "tools/CCSceneBase.h"
#include "tools/CCTabMenuItem.h"

#include <string>

using namespace engine;

namespace {

const char* kSceneName = "SeptEventPage";

}  // namespace

SeptEventPage* SeptEventPage::create() {
    SeptEventPage* page = new SeptEventPage();
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

CCScene* SeptEventPage::scene() {
    SeptEventPage* page = create();
    if (!page) return nullptr;
    CCSceneBase* scene = CCSceneBase::create(kSceneName);
    scene->addChild(page, SceneManager::kMainLayerZOrder, SceneManager::kMainLayerTag);
    return scene;
}

SeptEventPage::SeptEventPage() { NotificationManager::getInstance()->addObserver(this, {kNoSept}); }

SeptEventPage::~SeptEventPage() {
    NotificationManager::getInstance()->removeObserver(this);
    CC_SAFE_RELEASE(m_pLineupBtn);
    CC_SAFE_RELEASE(m_pEventBtn);
    CC_SAFE_RELEASE(m_pLineupPage);
    CC_SAFE_RELEASE(m_pEventList);
}

bool SeptEventPage::init() {
    if (!CCLayer::init()) return false;
    CCNode* root = createNodeFromCCBI(layoutFile(), this);
    if (!root || !m_pLineupBtn || !m_pEventBtn) {
        CCLog("SeptEventPage: %s cannot be read or lacks its tabs", layoutFile());
        return false;
    }
    addChild(root);
    m_nCurrentTab = kLineupTab;
    m_pLineupBtn->selected();
    showTab(kLineupTab);
    return true;
}

bool SeptEventPage::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    if (member == "m_pLineupBtn") return bindCCBMember(m_pLineupBtn, node, "SeptEventPage", name);
    if (member == "m_pEventBtn") return bindCCBMember(m_pEventBtn, node, "SeptEventPage", name);
    return false;
}

SEL_MenuHandler SeptEventPage::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target != this || !name) return nullptr;
    const std::string selector = name;
    if (selector == "onClickBackBtn") return menu_selector(SeptEventPage::onClickBackBtn);
    if (selector == "onClickTabBtn") return menu_selector(SeptEventPage::onClickTabBtn);
    return nullptr;
}

void SeptEventPage::onNotification(NotificationMsg* message) {
    if (message->id != kNoSept) return;
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    NotificationManager::getInstance()->postNotification(kOpenHomePage);
}

CCLayer* SeptEventPage::currentLayer() const {
    if (m_nCurrentTab == kLineupTab) return m_pLineupPage;
    return m_pEventList;
}

void SeptEventPage::showTab(int tag) {
    if (tag == kLineupTab) {
        if (!m_pLineupPage && (m_pLineupPage = SeptLineupPage::create())) m_pLineupPage->retain();
    } else if (!m_pEventList && (m_pEventList = SeptEventTableView::create())) {
        m_pEventList->retain();
    }
    if (CCLayer* layer = currentLayer()) addChild(layer);
}

void SeptEventPage::onClickTabBtn(CCObject* sender) {
    CCNode* button = dynamic_cast<CCNode*>(sender);
    if (!button || button->getTag() == m_nCurrentTab) return;
    if (CCLayer* layer = currentLayer()) layer->removeFromParentAndCleanup(true);
    m_nCurrentTab = button->getTag();
    showTab(m_nCurrentTab);
}

void SeptEventPage::onClickBackBtn(CCObject*) {
    NotificationManager::getInstance()->postNotification(kOpenSeptMainPage);
}
