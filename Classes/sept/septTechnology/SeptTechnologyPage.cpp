#include "SeptTechnologyPage.h"

#include "LoadingPage.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "SceneManager.h"
#include "SenderWrapper.h"
#include "SeptTechnologyDataManager.h"
#include "SeptTechnologyItem.h"
#include "tools/CCBLoading.h"
#include "tools/CCBMemberBinding.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCSceneBase.h"
#include "tools/CCTableViewExt.h"

#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const char* kSceneName = "SeptTechnologyPage";
const char* kSheet = "ui_sept_technology.plist";
const int kRequestTimeout = 15;
const CCSize kCellSize(624, 190);

}  // namespace

SeptTechnologyPage* SeptTechnologyPage::create() {
    SeptTechnologyPage* page = new SeptTechnologyPage();
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

CCScene* SeptTechnologyPage::scene() {
    SeptTechnologyPage* page = create();
    if (!page) return nullptr;
    CCSceneBase* scene = CCSceneBase::create(kSceneName);
    scene->addChild(page, SceneManager::kMainLayerZOrder, SceneManager::kMainLayerTag);
    return scene;
}

SeptTechnologyPage::~SeptTechnologyPage() {
    CC_SAFE_RELEASE(m_pTableViewExt);
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

bool SeptTechnologyPage::init() {
    if (!CCLayer::init()) return false;
    CCNode* root = createNodeFromCCBI(layoutFile(), this);
    if (!root || !m_pTableViewExt) {
        CCLog("SeptTechnologyPage: %s cannot be read or lacks its table", layoutFile());
        return false;
    }
    addChild(root);
    m_pTableViewExt->m_pExtDelegate = this;
    m_pTableViewExt->m_tCellSize = kCellSize;
    m_pTableViewExt->setContentOffset(CCPoint(0, 0), false);
    return true;
}

void SeptTechnologyPage::onEnter() {
    CCLayer::onEnter();
    NotificationManager::getInstance()->addObserver(this, {kSeptTechnologies, kSeptBossOpened});
    SenderWrapper::getInstance()->sendGetSeptTechnologyList();
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
}

void SeptTechnologyPage::onExit() {
    CCLayer::onExit();
    NotificationManager::getInstance()->removeObserver(this);
}

bool SeptTechnologyPage::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this || !name || std::string(name) != "m_pTableViewExt") return false;
    return bindCCBMember(m_pTableViewExt, node, "SeptTechnologyPage", name);
}

SEL_MenuHandler SeptTechnologyPage::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target == this && name && std::string(name) == "onClickBackBtn")
        return menu_selector(SeptTechnologyPage::onClickBackBtn);
    return nullptr;
}

CCTableViewItem* SeptTechnologyPage::createTableViewItem(CCTableViewExt*, unsigned int) {
    SeptTechnologyItem* item = SeptTechnologyItem::createWithCCBI(SeptTechnologyItem::layoutFile());
    if (item) item->setImageLoader(&m_imageLoader);
    return item;
}

void SeptTechnologyPage::onNotification(NotificationMsg* message) {
    const unsigned count = unsigned(SeptTechnologyDataManager::getInstance()->getCount());
    if (message->id == kSeptTechnologies) {
        const CCPoint offset = m_pTableViewExt->getContentOffset();
        m_pTableViewExt->m_uRowCount = count;
        m_pTableViewExt->reloadData();
        if (m_bShownOnce)
            m_pTableViewExt->setContentOffset(offset, false);
        else
            m_bShownOnce = true;
    } else if (message->id == kSeptBossOpened) {
        m_pTableViewExt->m_uRowCount = count;
        m_pTableViewExt->reloadData();
    }
}

void SeptTechnologyPage::onClickBackBtn(CCObject*) {
    NotificationManager::getInstance()->postNotification(kOpenSeptMainPage);
}
