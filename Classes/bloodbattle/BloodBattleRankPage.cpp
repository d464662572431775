#include "BloodBattleRankPage.h"

#include "BloodBattleDataManager.h"
#include "BloodBattleRankItem.h"
#include "CallbackTable.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "SceneManager.h"
#include "BloodBattleSenders.h"
#include "platform/CCLog.h"
#include "tools/CCBMemberBinding.h"
#include "tools/CCBOwner.h"
#include "tools/CCDialogStack.h"
#include "tools/CCSceneBase.h"
#include "tools/CCTableViewExt.h"

#include <string>

using namespace engine;

namespace {

const char* const kSceneName = "BloodBattleRankPage";
const CCSize kCellSize(540, 135);
const int kDialogZOrder = 100;
const int kDialogTag = -1;

}  // namespace

BloodBattleRankPage* BloodBattleRankPage::createWithCCBI(const char* file) {
    BloodBattleRankPage* dialog = new BloodBattleRankPage();
    if (!dialog->initWithCCBI(file) || !dialog->m_pTableViewExt) {
        CCLogError("BloodBattleRankPage: %s cannot be read or lacks m_pTableViewExt", file);
        dialog->release();
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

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

BloodBattleRankPage::~BloodBattleRankPage() { CC_SAFE_RELEASE(m_pTableViewExt); }

void BloodBattleRankPage::onLoaded() {
    CCDialog::onLoaded();
    CCBOwner* owner = getCCBOwner();
    CCNode* table = owner ? dynamic_cast<CCNode*>(owner->getMemberVariable("m_pTableViewExt")) : nullptr;
    if (table) bindCCBMember(m_pTableViewExt, table, "BloodBattleRankPage", "m_pTableViewExt");
}

SEL_MenuHandler BloodBattleRankPage::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    static const CallbackTable<BloodBattleRankPage> callbacks(
        {{"onClickCloseBtn", &BloodBattleRankPage::onClickCloseBtn}});
    if (SEL_MenuHandler handler = callbacks.menu(target, this, name)) return handler;
    return CCDialog::onResolveCCBCCMenuItemSelector(target, name);
}

bool BloodBattleRankPage::initTableView() {
    m_pTableViewExt->m_pExtDelegate = this;
    m_pTableViewExt->m_tCellSize = kCellSize;
    m_pTableViewExt->setTouchPriority(CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority);
    return true;
}

bool BloodBattleRankPage::show() {
    return SceneManager::getInstance()->addChild(this, kDialogZOrder, kDialogTag) != nullptr;
}

void BloodBattleRankPage::onEnter() {
    CCDialog::onEnter();
    NotificationManager::getInstance()->addObserver(this, {kBloodBattleRankingChanged});
    BloodBattleSenders::sendDeadBattleSort();
}

void BloodBattleRankPage::onExit() {
    CCDialog::onExit();
    NotificationManager::getInstance()->removeObserver(this);
}

void BloodBattleRankPage::onNotification(NotificationMsg* message) {
    if (message->id != kBloodBattleRankingChanged) return;
    m_pTableViewExt->m_uRowCount = unsigned(BloodBattleDataManager::getInstance()->getRankRoleInfoList()->size());
    m_pTableViewExt->reloadData();
}

CCTableViewItem* BloodBattleRankPage::createTableViewItem(CCTableViewExt*, unsigned int) {
    BloodBattleRankItem* item = BloodBattleRankItem::createWithCCBI(rowLayoutFile());
    if (item) item->setImageLoader(&m_imageLoader);
    return item;
}

void BloodBattleRankPage::onClickCloseBtn(CCObject*) { close(); }
