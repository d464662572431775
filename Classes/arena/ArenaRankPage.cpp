#include "ArenaRankPage.h"

#include "ArenaArrow.h"
#include "ArenaDataManager.h"
#include "ArenaRankItem.h"
#include "LoadingPage.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "SceneManager.h"
#include "SenderWrapper.h"
#include "menu_nodes/CCMenuItem.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBLoading.h"
#include "tools/CCBMemberBinding.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCSceneBase.h"
#include "tools/CCTableViewExt.h"

#include <string>

using namespace engine;

namespace {

const char* const kSceneName = "ArenaRankPage";
const char* const kOwner = "ArenaRankPage";
const char* const kSheet = "ui_arean.plist";
const CCSize kCellSize(624, 150);
const int kRequestTimeout = 15;

void hideLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
}

}  // namespace

CCScene* ArenaRankPage::scene() {
    ArenaRankPage* page = create();
    if (!page) return nullptr;
    CCSceneBase* scene = CCSceneBase::create(kSceneName);
    scene->addChild(page, SceneManager::kMainLayerZOrder, SceneManager::kMainLayerTag);
    return scene;
}

ArenaRankPage* ArenaRankPage::create() {
    ArenaRankPage* page = new ArenaRankPage();
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

ArenaRankPage::~ArenaRankPage() {
    CC_SAFE_RELEASE(m_pArrow);
    CC_SAFE_RELEASE(m_pLightArrow);
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

bool ArenaRankPage::init() {
    if (!CCLayer::init()) return false;
    CCNode* root = createNodeFromCCBI(layoutFile(), this);
    if (!root || !m_pArrow || !m_pLightArrow) {
        CCLog("ArenaRankPage: %s cannot be read or lacks a member", layoutFile());
        return false;
    }
    addChild(root);
    m_pTableView = dynamic_cast<CCTableViewExt*>(root->getChildByTag(kTableTag));
    if (m_pTableView) {
        m_pTableView->m_pExtDelegate = this;
        m_pTableView->m_tCellSize = kCellSize;
        SenderWrapper::getInstance()->sendGetRanking();
        if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
    }
    runArenaArrowAnimation(m_pArrow, m_pLightArrow);
    return true;
}

void ArenaRankPage::onEnter() {
    CCLayer::onEnter();
    NotificationManager::getInstance()->addObserver(this, {kArenaRankingChanged});
}

void ArenaRankPage::onExit() {
    CCLayer::onExit();
    NotificationManager::getInstance()->removeObserver(this);
    hideLoading();
}

bool ArenaRankPage::onAssignCCBMemberVariable(CCObject* target, const char* memberName, CCNode* node) {
    if (target != this || !memberName) return false;
    const std::string name = memberName;
    if (name == "m_pArrow") return bindCCBMember(m_pArrow, node, kOwner, memberName);
    if (name == "m_pLightArrow") return bindCCBMember(m_pLightArrow, node, kOwner, memberName);
    return false;
}

SEL_MenuHandler ArenaRankPage::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target == this && name && std::string(name) == "onClickArrowItem")
        return menu_selector(ArenaRankPage::onClickArrowItem);
    return nullptr;
}

CCTableViewItem* ArenaRankPage::createTableViewItem(CCTableViewExt*, unsigned int) {
    ArenaRankItem* item = ArenaRankItem::createWithCCBI(rowLayoutFile());
    if (item) item->setImageLoader(&m_imageLoader);
    return item;
}

void ArenaRankPage::onNotification(NotificationMsg* message) {
    if (message->id != kArenaRankingChanged || !m_pTableView) return;
    m_pTableView->m_uRowCount = unsigned(ArenaDataManager::getInstance()->getRankingList()->size());
    m_pTableView->reloadData();
    hideLoading();
}

void ArenaRankPage::onClickArrowItem(CCObject*) {
    NotificationManager::getInstance()->postNotification(kOpenArenaPage);
}
