#include "BeautyRankPage.h"

#include "CallbackTable.h"

#include "BeautyDataManager.h"
#include "BeautyRankItem.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "SceneManager.h"
#include "BeautySenders.h"
#include "platform/CCLog.h"
#include "tools/CCBMemberBinding.h"
#include "tools/CCBOwner.h"
#include "tools/CCDialogStack.h"
#include "tools/CCSceneBase.h"
#include "tools/CCTableViewExt.h"

using namespace engine;

namespace {

const char* const kLayout = "ui_ccb/beauty_rank_dialog.ccbi";
const char* const kRowLayout = "ui_ccb/beauty_rank_item.ccbi";
const char* const kSceneName = "BeautyRankPage";
const CCSize kCellSize(574, 49);
const int kDialogZOrder = 100;
const int kPageZOrder = 10;
const int kPageTag = 1;

}  // namespace

BeautyRankPage* BeautyRankPage::createWithCCBI(const char* file) {
    BeautyRankPage* dialog = new BeautyRankPage;
    if (!dialog->initWithCCBI(file) || !dialog->getRootNode() || !dialog->m_pTableViewExt) {
        CCLogError("BeautyRankPage: %s cannot be read or lacks this->m_pTableViewExt", file ? file : "(null)");
        dialog->release();
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

BeautyRankPage* BeautyRankPage::create() {
    BeautyRankPage* page = createWithCCBI(kLayout);
    if (page) page->initTableView();
    return page;
}

CCScene* BeautyRankPage::scene() {
    BeautyRankPage* page = create();
    if (!page) return nullptr;
    CCSceneBase* scene = CCSceneBase::create(kSceneName);
    scene->addChild(page, kPageZOrder, kPageTag);
    return scene;
}

BeautyRankPage::~BeautyRankPage() { CC_SAFE_RELEASE(m_pTableViewExt); }

void BeautyRankPage::onLoaded() {
    CCDialog::onLoaded();
    if (CCNode* node = dynamic_cast<CCNode*>(getCCBOwner()->getMemberVariable("m_pTableViewExt")))
        bindCCBMember(m_pTableViewExt, node, "BeautyRankPage", "m_pTableViewExt");
}

// The layer's own entering, not the dialog's: the ranking does not go on the dialog stack.
void BeautyRankPage::onEnter() {
    CCLayer::onEnter();
    NotificationManager::getInstance()->addObserver(this, {kBeautyRankingChanged});
    BeautySenders::sendBeautyRankSort();
}

void BeautyRankPage::onExit() {
    NotificationManager::getInstance()->removeObserver(this);
    CCLayer::onExit();
}

SEL_MenuHandler BeautyRankPage::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    static const CallbackTable<BeautyRankPage> callbacks({{"onClickCloseBtn", &BeautyRankPage::onClickCloseBtn}});
    return callbacks.menu(target, this, name);
}

void BeautyRankPage::onClickCloseBtn(CCObject*) { close(); }

void BeautyRankPage::initTableView() {
    m_pTableViewExt->m_pExtDelegate = this;
    m_pTableViewExt->m_tCellSize = kCellSize;
    m_pTableViewExt->setTouchPriority(CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority);
}

bool BeautyRankPage::show() { return SceneManager::getInstance()->addChild(this, kDialogZOrder, -1) != nullptr; }

CCTableViewItem* BeautyRankPage::createTableViewItem(CCTableViewExt*, unsigned int) {
    BeautyRankItem* item = BeautyRankItem::createWithCCBI(kRowLayout);
    if (item) item->setImageLoader(&m_imageLoader);
    return item;
}

void BeautyRankPage::onNotification(NotificationMsg* message) {
    if (message->id != kBeautyRankingChanged) return;
    m_pTableViewExt->m_uRowCount = unsigned(BeautyDataManager::getInstance()->getRankRoleInfoList().size());
    m_pTableViewExt->reloadData();
}
