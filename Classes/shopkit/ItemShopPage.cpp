#include "ItemShopPage.h"

#include "CallbackTable.h"
#include "CoreTableRecords.h"
#include "ItemShopRow.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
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
                                            {"onClickBackBtn", &ItemShopPage::onClickBackBtn}})) {}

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
    NotificationManager::getInstance()->addObserver(
        this, {kSaleItemPurchased, kItemPurchased, kItemUsed, kCardExchanged, kNoSept});
}

void ItemShopPage::onExit() {
    BasePage::onExit();
    NotificationManager::getInstance()->removeObserver(this);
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

void ItemShopPage::onSaleItemPurchased(NotificationMsg* message) {
    const int ret = integerOf(message->first, -1);
    if (ret != 0) return showErrorTips(ret);
    ShopActions::showSalePurchase(dynamic_cast<CCDictionary*>(message->second));
}

void ItemShopPage::onNotification(NotificationMsg* message) {
    const int id = message ? message->id : 0;
    if (id != kSaleItemPurchased && id != kItemPurchased && id != kItemUsed && id != kCardExchanged && id != kNoSept)
        return;
    hideRequestLoading();
    const int ret = integerOf(message->first, -1);
    switch (id) {
        case kSaleItemPurchased:
            onSaleItemPurchased(message);
            break;
        case kItemPurchased:
        case kItemUsed:
            if (ret == 0) ShopActions::showItemTip(id == kItemUsed, message->second);
            break;
        case kCardExchanged:
            if (ret == 0) ShopActions::showCardAward(dynamic_cast<CCDictionary*>(message->second));
            break;
        default:
            Notification::post<kOpenHomePage>();
            break;
    }
}
