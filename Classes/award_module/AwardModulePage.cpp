#include "AwardModulePage.h"

#include "AwardInfo.h"
#include "NotificationHandlers.h"
#include "AwardModel.h"
#include "AwardModuleCell.h"
#include "CallbackTable.h"
#include "ConfigDataManager.h"
#include "ConfirmDialog.h"
#include "CoreTableRecords.h"
#include "LoadingPage.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "SceneManager.h"
#include "TaskModel.h"
#include "TipsNum.h"
#include "TipsNumLoader.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "menu_nodes/CCMenuItem.h"
#include "tools/CCBLoading.h"
#include "tools/CCSceneBase.h"
#include "tools/CCTableViewAction.h"
#include "tools/CCTableViewExt.h"

#include <string>

using namespace engine;

namespace {

const char kSceneName[] = "AwardModulePage";
const char kOwner[] = "AwardModulePage";
const char kLayout[] = "ui_ccb/award_module_page.ccbi";
const char kCellLayout[] = "ui_ccb/award_module_listcell.ccbi";
const CCSize kCellSize(621, 150);
const float kSlideTime = 0.12f, kSlideDelay = 0.05f;
const int kSlideFromRight = 1;

int integerIn(CCDictionary* dictionary, const char* key) {
    CCInteger* value = dynamic_cast<CCInteger*>(dictionary->objectForKey(key));
    return value ? value->getValue() : -1;
}

}  // namespace

AwardModulePage::AwardModulePage()
    : BasePage(kOwner, kLayout,
               {{"m_pList", &m_pTableView},
                {"m_pTabItem1", &m_pTabBtn[0]},
                {"m_pTabItem2", &m_pTabBtn[1]},
                {"m_pTabItem3", &m_pTabBtn[2]},
                {"m_pTabItem4", &m_pTabBtn[3]},
                {"m_pTipsNum1", &m_pTipsNum[0]},
                {"m_pTipsNum2", &m_pTipsNum[1]},
                {"m_pTipsNum3", &m_pTipsNum[2]},
                {"m_pTipsNum4", &m_pTipsNum[3]}},
               CallbackTable<AwardModulePage>({{"onTabItemClick", &AwardModulePage::onTabItemClick},
                                               {"onBackClicked", &AwardModulePage::onBackClicked}})) {}

CCScene* AwardModulePage::scene() {
    AwardModulePage* page = create();
    if (!page) return nullptr;
    CCSceneBase* scene = CCSceneBase::create(kSceneName);
    scene->addChild(page, SceneManager::kMainLayerZOrder, SceneManager::kMainLayerTag);
    return scene;
}

AwardModulePage::~AwardModulePage() { CC_SAFE_RELEASE(m_pAwardArray); }

unsigned AwardModulePage::goalTypeOfTab(int tab) {
    static const unsigned kTypes[kTabCount] = {AwardModel::kAllTypes, 1, 2, 3};
    return tab >= 0 && tab < kTabCount ? kTypes[tab] : 0;
}

CCNode* AwardModulePage::readLayout(const char* layout) {
    return createNodeFromCCBI(layout, this, nullptr, "TipsNum", TipsNumLoader::loader());
}

bool AwardModulePage::onLoaded() {
    m_pTableView->m_pExtDelegate = this;
    m_pTableView->m_tCellSize = kCellSize;
    m_pTabBtn[m_nCurrentTab]->selected();
    onTabItemClick(m_pTabBtn[m_nCurrentTab]);
    return true;
}

void AwardModulePage::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
}

void AwardModulePage::onExit() {
    BasePage::onExit();
    m_notifications.stop();
}

void AwardModulePage::onBackClicked(CCObject*) { Notification::post<kOpenHomePage>(); }

void AwardModulePage::onTabItemClick(CCObject* sender) {
    CCNode* item = dynamic_cast<CCNode*>(sender);
    if (!item) return;
    m_nCurrentTab = item->getTag() - 1;
    loadAwardList(m_nCurrentTab);
    reloadTable();
    if (m_pAwardArray && m_pAwardArray->count() > 0)
        m_pTableView->runAction(CCTableViewAction::create(kSlideTime, kSlideDelay, kSlideFromRight));
}

void AwardModulePage::loadAwardList(int tab) {
    CC_SAFE_RELEASE_NULL(m_pAwardArray);
    if (tab >= 0 && tab < kTabCount) {
        m_pAwardArray = AwardModel::getInstance()->getAwardList(goalTypeOfTab(tab));
        m_pAwardArray->retain();
    }
    for (int t = 0; t < kTabCount; ++t) {
        const int finished = AwardModel::getInstance()->getFinishedCount(goalTypeOfTab(t));
        m_pTipsNum[t]->setNumber(finished);
    }
}

void AwardModulePage::reloadTable() {
    m_pTableView->m_uRowCount = m_pAwardArray ? m_pAwardArray->count() : 0;
    m_pTableView->reloadData();
}

AwardInfo* AwardModulePage::getAwardInfoAt(unsigned index) const {
    if (!m_pAwardArray || index >= m_pAwardArray->count()) return nullptr;
    return dynamic_cast<AwardInfo*>(m_pAwardArray->objectAtIndex(index));
}

CCTableViewItem* AwardModulePage::createTableViewItem(CCTableViewExt*, unsigned int) {
    AwardModuleCell* cell = AwardModuleCell::createWithCCBI(kCellLayout);
    if (cell) cell->setPage(this, &m_imageLoader);
    return cell;
}

NotificationHandlers<AwardModulePage> AwardModulePage::notifications() {
    return {on<kAwardModulesListed>(&AwardModulePage::onAwardModulesListed),
            on<kAwardModuleAwardReceived>(&AwardModulePage::onAwardModuleAwardReceived)};
}

void AwardModulePage::onAwardModulesListed() {
    loadAwardList(m_nCurrentTab);
    reloadTable();
}

void AwardModulePage::onAwardModuleAwardReceived(engine::CCInteger* first, engine::CCDictionary* second) {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    showReceiveResult(first, second);
}

void AwardModulePage::showReceiveResult(CCObject* first, CCObject* second) {
    CCInteger* ret = dynamic_cast<CCInteger*>(first);
    const AwardCfg* cfg = ConfigDataManager::getInstance()->getAwardCfg(m_nPendingAwardId);
    if (!ret || ret->getValue() != 0 || !cfg) return;
    std::string text = cfg->comment2;
    CCDictionary* reward = dynamic_cast<CCDictionary*>(second);
    CCDictionary* card = reward ? dynamic_cast<CCDictionary*>(reward->objectForKey("card")) : nullptr;
    if (card && integerIn(card, "id") >= 0 && integerIn(card, "type") >= 0) {
        CCDictionary* award =
            TaskModel::createAwardDictionary(uint32_t(integerIn(card, "type")), uint32_t(integerIn(card, "id")), 0);
        if (TaskModel::AwardData* data = TaskModel::createAwardData(award))
            text = QorvLanguage::formatText(text.c_str(), {data->name.c_str()});
    }
    ConfirmDialog::show(0, text.c_str(), nullptr, nullptr, nullptr);
}
