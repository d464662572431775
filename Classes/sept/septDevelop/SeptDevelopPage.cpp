#include "SeptDevelopPage.h"

#include "LoadingPage.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "SceneManager.h"
#include "SenderWrapper.h"
#include "SeptChapterItem.h"
#include "SeptDataManager.h"
#include "SeptDetailInfo.h"
#include "SeptTaskDataManager.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "tools/CCBLoading.h"
#include "tools/CCBMemberBinding.h"
#include "tools/CCSceneBase.h"
#include "tools/CCTableViewExt.h"

#include <string>

using namespace engine;

namespace {

const char* kSceneName = "SeptDevelopPage";
const int kRequestTimeout = 15;
const CCSize kCellSize(622, 155);

}  // namespace

SeptDevelopPage* SeptDevelopPage::create() {
    SeptDevelopPage* page = new SeptDevelopPage();
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

CCScene* SeptDevelopPage::scene() {
    SeptDevelopPage* page = create();
    if (!page) return nullptr;
    CCSceneBase* scene = CCSceneBase::create(kSceneName);
    scene->addChild(page, SceneManager::kMainLayerZOrder, SceneManager::kMainLayerTag);
    return scene;
}

SeptDevelopPage::~SeptDevelopPage() {
    CC_SAFE_RELEASE(m_pTableViewExt);
    CC_SAFE_RELEASE(m_refeshBtn);
}

bool SeptDevelopPage::init() {
    if (!CCLayer::init()) return false;
    CCNode* root = createNodeFromCCBI(layoutFile(), this);
    if (!root || !m_pTableViewExt || !m_refeshBtn) {
        CCLog("SeptDevelopPage: %s cannot be read or lacks one of its members", layoutFile());
        return false;
    }
    addChild(root);
    m_pTableViewExt->m_pExtDelegate = this;
    m_pTableViewExt->m_tCellSize = kCellSize;
    refreshResetButton();
    reloadChapters();
    return true;
}

void SeptDevelopPage::onEnter() {
    CCLayer::onEnter();
    NotificationManager::getInstance()->addObserver(this, {kInSept, kNoSept, kSeptTasksChanged, kSeptTasksMemberReset});
    SenderWrapper::getInstance()->sendGetResetSeptTaskPrice();
}

void SeptDevelopPage::onExit() {
    CCLayer::onExit();
    NotificationManager::getInstance()->removeObserver(this);
}

bool SeptDevelopPage::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    if (member == "m_pTableViewExt") return bindCCBMember(m_pTableViewExt, node, "SeptDevelopPage", name);
    if (member == "m_refeshBtn") return bindCCBMember(m_refeshBtn, node, "SeptDevelopPage", name);
    return false;
}

SEL_MenuHandler SeptDevelopPage::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target != this || !name) return nullptr;
    const std::string selector = name;
    if (selector == "onClickRefreshBtn") return menu_selector(SeptDevelopPage::onClickRefreshBtn);
    if (selector == "onClickBackBtn") return menu_selector(SeptDevelopPage::onClickBackBtn);
    return nullptr;
}

CCTableViewItem* SeptDevelopPage::createTableViewItem(CCTableViewExt*, unsigned int) {
    SeptChapterItem* item = SeptChapterItem::createWithCCBI(SeptChapterItem::layoutFile());
    if (item) item->setImageLoader(&m_imageLoader);
    return item;
}

void SeptDevelopPage::refreshResetButton() {
    const SeptDetailInfo* sept = SeptDataManager::getInstance()->getSeptDetailInfo();
    m_refeshBtn->setEnabled(sept && sept->isRefreshTask());
}

void SeptDevelopPage::reloadChapters() {
    m_pTableViewExt->m_uRowCount = unsigned(SeptTaskDataManager::getInstance()->getChapterList().size());
    m_pTableViewExt->reloadData();
}

void SeptDevelopPage::onNotification(NotificationMsg* message) {
    switch (message->id) {
        case kInSept:
            refreshResetButton();
            break;
        case kNoSept:
            if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
            NotificationManager::getInstance()->postNotification(kOpenHomePage);
            break;
        case kSeptTasksChanged:
            reloadChapters();
            break;
        case kSeptTasksMemberReset:
            m_pTableViewExt->reloadData();
            break;
        default:
            break;
    }
}

void SeptDevelopPage::onClickRefreshBtn(CCObject*) {
    SenderWrapper::getInstance()->sendMemberResetSeptTask();
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
}

void SeptDevelopPage::onClickBackBtn(CCObject*) {
    NotificationManager::getInstance()->postNotification(kOpenSeptMainPage);
}
