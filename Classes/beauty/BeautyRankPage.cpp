#include "BeautyRankPage.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"

#include "BeautyDataManager.h"
#include "BeautyRankItem.h"
#include "NotificationIds.h"
#include "BeautySenders.h"
#include "tools/CCDialogStack.h"
#include "tools/CCSceneBase.h"
#include "tools/CCTableViewExt.h"

using namespace engine;

namespace {

const char* const kLayout = "ui_ccb/beauty_rank_dialog.ccbi";
const char* const kRowLayout = "ui_ccb/beauty_rank_item.ccbi";
const char* const kSceneName = "BeautyRankPage";
const CCSize kCellSize(574, 49);
const int kPageZOrder = 10;
const int kPageTag = 1;

}  // namespace

BeautyRankPage::BeautyRankPage()
    : LayoutOwner("BeautyRankPage", {{"m_pTableViewExt", &m_pTableViewExt}},
                  {{"onClickCloseBtn", &BeautyRankPage::onClickCloseBtn}}) {}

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

// The layer's own entering, not the dialog's: the ranking does not go on the dialog stack.
void BeautyRankPage::onEnter() {
    CCLayer::onEnter();
    m_notifications.start();
    BeautySenders::sendBeautyRankSort();
}

void BeautyRankPage::onExit() {
    m_notifications.stop();
    CCLayer::onExit();
}

void BeautyRankPage::onClickCloseBtn(CCObject*) { close(); }

void BeautyRankPage::initTableView() {
    m_pTableViewExt->m_pExtDelegate = this;
    m_pTableViewExt->m_tCellSize = kCellSize;
    m_pTableViewExt->setTouchPriority(CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority);
}

CCTableViewItem* BeautyRankPage::createTableViewItem(CCTableViewExt*, unsigned int) {
    BeautyRankItem* item = BeautyRankItem::createWithCCBI(kRowLayout);
    if (item) item->setImageLoader(&m_imageLoader);
    return item;
}

NotificationHandlers<BeautyRankPage> BeautyRankPage::notifications() {
    return {on<kBeautyRankingChanged>(&BeautyRankPage::onBeautyRankingChanged)};
}

void BeautyRankPage::onBeautyRankingChanged() {
    m_pTableViewExt->m_uRowCount = unsigned(BeautyDataManager::getInstance()->getRankRoleInfoList().size());
    m_pTableViewExt->reloadData();
}
