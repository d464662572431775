#include "ItemShopPage.h"

#include "CallbackTable.h"
#include "CoreTableRecords.h"
#include "ItemShopRow.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "ShopActions.h"
#include "ShopNodeHelpers.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "menu_nodes/CCMenuItem.h"
#include "tools/CCCustomUtils.h"

#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const char* kSheet = "ui_shop.plist";
const CCSize kCellSize(612, 266);

int integerOf(CCObject* object, int otherwise) {
    const CCInteger* value = dynamic_cast<CCInteger*>(object);
    return value ? value->getValue() : otherwise;
}

}  // namespace

ItemShopPage::ItemShopPage(const char* owner, const char* layout, const char* tab0Member, const char* tab1Member)
    : BasePage(owner, layout,
               {{"m_pTableViewNode", &m_pTableViewNode}, {tab0Member, &m_pTabBtn[0]}, {tab1Member, &m_pTabBtn[1]}},
               CallbackTable<ItemShopPage>({{"onClickTabBtn", &ItemShopPage::onClickTabBtn},
                                            {"onClickBackBtn", &ItemShopPage::onClickBackBtn}})),
      m_notifications(*this,
                      {on<kSaleItemPurchased>(&ItemShopPage::onSaleItemPurchased),
                       on<kItemPurchased>([](ItemShopPage& page, CCInteger* result, CCInteger* item) {
                           page.onItemReply(false, result, item);
                       }),
                       on<kItemUsed>([](ItemShopPage& page, CCInteger* result, CCInteger* item) {
                           page.onItemReply(true, result, item);
                       }),
                       on<kCardExchanged>(&ItemShopPage::onCardExchanged), on<kNoSept>(&ItemShopPage::onNoSept)},
                      SubscriptionStart::kStopped) {}

ItemShopPage::~ItemShopPage() {
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
    CC_SAFE_RELEASE(m_pGoods);
}

bool ItemShopPage::onLoaded() {
    createTableView();
    m_nCurrentTab = 0;
    rebuildList();
    m_pTabBtn[0]->selected();
    m_pTableView->reloadData();
    return true;
}

void ItemShopPage::createTableView() {
    m_pTableView = CCTableView::create(this, CCSizeZero);
    m_pTableView->setDirection(kCCScrollViewDirectionVertical);
    m_pTableView->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_pTableView->ignoreAnchorPointForPosition(false);
    m_pTableView->setAnchorPoint(CCPoint(0.5f, 0.5f));
    const CCSize size = m_pTableViewNode->getContentSize();
    m_pTableView->setPosition(CCPoint(size.width / 2, size.height / 2));
    m_pTableView->setViewSize(size);
    m_pTableViewNode->addChild(m_pTableView);
}

void ItemShopPage::rebuildList() {
    CC_SAFE_RELEASE(m_pGoods);
    m_pGoods = listedGoods(m_nCurrentTab);
    if (!m_pGoods) m_pGoods = CCArray::create();
    m_pGoods->retain();
}

void ItemShopPage::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
}

void ItemShopPage::onExit() {
    BasePage::onExit();
    m_notifications.stop();
}

CCSize ItemShopPage::cellSizeForTable(CCTableView*) { return kCellSize; }

unsigned int ItemShopPage::numberOfCellsInTableView(CCTableView*) { return m_pGoods ? m_pGoods->count() : 0; }

CCTableViewCell* ItemShopPage::tableCellAtIndex(CCTableView* table, unsigned int index) {
    auto* row = dynamic_cast<ItemShopRow*>(table->dequeueCell());
    if (!row) {
        row = createRow();
        if (!row) return nullptr;
        row->setAnchorPoint(CCPoint(0.5f, 0.5f));
        row->setImageLoader(&m_imageLoader);
    }
    if (m_pGoods && index < m_pGoods->count()) {
        row->setCellIndex(int(index));
        row->setItem(dynamic_cast<ItemCfg*>(m_pGoods->objectAtIndex(index)));
    }
    return row;
}

void ItemShopPage::onClickTabBtn(CCObject* sender) {
    const CCNode* button = dynamic_cast<CCNode*>(sender);
    if (!button) return;
    m_nCurrentTab = button->getTag() - 1;
    rebuildList();
    m_pTableView->reloadData();
}

void ItemShopPage::onClickBackBtn(CCObject*) { Notification::postEmpty(backNotification()); }

void ItemShopPage::onSaleItemPurchased(CCInteger* result, CCDictionary* bought) {
    hideRequestLoading();
    const int ret = integerOf(result, -1);
    if (ret != 0) return showErrorTips(ret);
    ShopActions::showSalePurchase(bought);
}

void ItemShopPage::onItemReply(bool used, CCInteger* result, CCInteger* item) {
    hideRequestLoading();
    if (integerOf(result, -1) == 0) ShopActions::showItemTip(used, item);
}

void ItemShopPage::onCardExchanged(CCInteger* result, CCDictionary* card) {
    hideRequestLoading();
    if (integerOf(result, -1) == 0) ShopActions::showCardAward(card);
}

void ItemShopPage::onNoSept() {
    hideRequestLoading();
    Notification::post<kOpenHomePage>();
}
