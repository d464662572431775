#include "BloodBattleRankPage.h"

#include "BloodBattleDataManager.h"
#include "NotificationHandlers.h"
#include "BloodBattleRankItem.h"
#include "CallbackTable.h"
#include "NotificationIds.h"
#include "SceneManager.h"
#include "BloodBattleSenders.h"
#include "tools/CCDialogStack.h"
#include "tools/CCSceneBase.h"
#include "tools/CCTableViewExt.h"

#include <string>

using namespace engine;

namespace {

const char* const kSceneName = "BloodBattleRankPage";
const CCSize kCellSize(540, 135);

}  // namespace

BloodBattleRankPage::BloodBattleRankPage()
    : LayoutOwner("BloodBattleRankPage", {{"m_pTableViewExt", &m_pTableViewExt}},
                  {{"onClickCloseBtn", &BloodBattleRankPage::onClickCloseBtn}}) {}

BloodBattleRankPage* BloodBattleRankPage::create() {
    BloodBattleRankPage* page = createWithCCBI(layoutFile());
    if (page) page->initTableView();
    return page;
}

CCScene* BloodBattleRankPage::scene() {
    BloodBattleRankPage* page = create();
    if (!page) return nullptr;
    CCSceneBase* scene = CCSceneBase::create(kSceneName);
    scene->addChild(page, SceneManager::kMainLayerZOrder, SceneManager::kMainLayerTag);
    return scene;
}

bool BloodBattleRankPage::initTableView() {
    m_pTableViewExt->m_pExtDelegate = this;
    m_pTableViewExt->m_tCellSize = kCellSize;
    m_pTableViewExt->setTouchPriority(CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority);
    return true;
}

void BloodBattleRankPage::onEnter() {
    CCDialog::onEnter();
    m_notifications.start();
    BloodBattleSenders::sendDeadBattleSort();
}

void BloodBattleRankPage::onExit() {
    CCDialog::onExit();
    m_notifications.stop();
}

NotificationHandlers<BloodBattleRankPage> BloodBattleRankPage::notifications() {
    return {on<kBloodBattleRankingChanged>(&BloodBattleRankPage::onBloodBattleRankingChanged)};
}

void BloodBattleRankPage::onBloodBattleRankingChanged() {
    m_pTableViewExt->m_uRowCount = unsigned(BloodBattleDataManager::getInstance()->getRankRoleInfoList()->size());
    m_pTableViewExt->reloadData();
}

CCTableViewItem* BloodBattleRankPage::createTableViewItem(CCTableViewExt*, unsigned int) {
    BloodBattleRankItem* item = BloodBattleRankItem::createWithCCBI(rowLayoutFile());
    if (item) item->setImageLoader(&m_imageLoader);
    return item;
}

void BloodBattleRankPage::onClickCloseBtn(CCObject*) { close(); }
