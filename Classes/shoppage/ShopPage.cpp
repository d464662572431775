#include "ShopPage.h"

#include <string>

#include "CallbackTable.h"
#include "BuyItemPage.h"
#include "CCDirector.h"
#include "ChangeNameDialog.h"
#include "ComPurchaseDialog.h"
#include "ConfigDataManager.h"
#include "ConfirmDialog.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "HeldItems.h"
#include "DialogRouter.h"
#include "EquipmentInfo.h"
#include "FreePickCardModel.h"
#include "FunctionSwitch.h"
#include "HappyTableManager.h"
#include "ItemIdOnCellIndexObj.h"
#include "KnightInfo.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "RechargeDialog.h"
#include "RechargeGiftFlag.h"
#include "SceneManager.h"
#include "BloodBattleSenders.h"
#include "CardSenders.h"
#include "ItemSenders.h"
#include "SeptDataManager.h"
#include "ShopItemTableViewCell.h"
#include "ShopActions.h"
#include "ShopLotteryPage.h"
#include "ShopRebateModule.h"
#include "TipsNum.h"
#include "TipsNumLoader.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "label_nodes/CCLabelTTF.h"
#include "textures/CCTextureCache.h"
#include "tools/CCTableViewMenu.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCTableViewAction.h"
#include "tools/CCTableViewExt.h"

using namespace engine;
using namespace engine::extension;

namespace {

const char* const kOwner = "ShopPage";
const char* const kLayout = "ui_ccb/shop_page.ccbi";
const char* const kCellLayout = "ui_ccb/shop_listcell.ccbi";
const char* const kSheet = "ui_shop.plist";
const CCSize kCellSize(621.4f, 262);
const int kLotteryPanelTag = 103;
const int kLoadingSeconds = 15;

// Texts.
const unsigned kUsedText = 26002;
const unsigned kStackFullText = 26004;
const unsigned kExchangeText = 26013;
const unsigned kUseLevelText = 22004;
const unsigned kNoUsesText = 99940;
const unsigned kBeautyLevelText = 45048;
const unsigned kBeautyOffText = 43123;
const unsigned kNoClanText = 40038;
const unsigned kClanLevelText = 99905;
const unsigned kRenameLevelText = 99935;
const unsigned kRotaryClosedText = 40215;
const unsigned kGainsText = 32045;
const unsigned kSeparatorText = 10090;
const unsigned kGoldText = 10051;
const unsigned kMoneyText = 10052;
const unsigned kTaskMapLevelText = 26040;
const unsigned kCompoundLevelText = 99929;
const unsigned kActivityLevelText = 45076;
const int kBraveTokenItem = 3010;
const int kBeautyNiceItem = 3008;
const int kMaxCardSizeCode = 10001;

QorvLanguage* words() { return QorvLanguage::getInstance(); }
void tip(unsigned text) { showMessageTips(words()->getText(text).c_str()); }
void levelTip(int level, unsigned text) { showMessageTips((std::to_string(level) + words()->getText(text)).c_str()); }
void namedTip(unsigned text, const std::string& name) {
    showMessageTips(words()->getTextWithStrings(text, {name.c_str()}).c_str());
}
void showLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kLoadingSeconds);
}
void hideLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
}
int integerOf(CCObject* object, int fallback) {
    auto* value = dynamic_cast<CCInteger*>(object);
    return value ? value->getValue() : fallback;
}
int role_level() { return DataManager::getInstance()->getRoleInfo().level; }
int playerGold() {
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    return role.purchased_gold + role.presented_gold;
}

}  // namespace

ShopPage::ShopPage()
    : BasePage(kOwner, kLayout,
               {PageMember::optional("m_pTabBtnBox", &m_pTabBtn[kTabMenuIndexBox]),
                PageMember::optional("m_pTabBtnGift", &m_pTabBtn[kTabMenuIndexGift]),
                PageMember::optional("m_pTabBtnItem", &m_pTabBtn[kTabMenuIndexItem]),
                PageMember::optional("m_pTabBtnLottery", &m_pTabBtn[kTabMenuIndexLottery]),
                {"m_pShopContentNode", &m_pShopContentNode},
                PageMember::optional("m_pFlagRechargeGift", &m_pFlagRechargeGift),
                PageMember::optional("m_pTipsNum", &m_pTipsNum),
                PageMember::optional("pTmpMenu", &m_pRowMenu)},
               CallbackTable<ShopPage>({{"onTabItemClick", &ShopPage::onTabItemClick},
                                        {"onChargeClick", &ShopPage::onChargeClick},
                                        {"onCellUseBtnClick", &ShopPage::onCellUseBtnClick},
                                        {"onCellBuyBtnClick", &ShopPage::onCellBuyBtnClick},
                                        {"onCellExchangeBtnClick", &ShopPage::onCellExchangeBtnClick},
                                        {"onCellGainBtnClick", &ShopPage::onCellGainBtnClick}})),
      m_notifications(
          *this,
          {on<kCardExchanged>(&ShopPage::onCardExchanged), on<kSaleItemPurchased>(&ShopPage::onPurchaseReply),
           on<kItemPurchased>(
               [](ShopPage& page, CCInteger* result, CCInteger* item) { page.onItemReply(false, result, item); }),
           on<kItemUsed>(
               [](ShopPage& page, CCInteger* result, CCInteger* item) { page.onItemReply(true, result, item); }),
           on<kFreePicksChanged>(&ShopPage::onFreePicksChanged), on<kItemsChanged>(&ShopPage::onItemsChanged),
           on<kNameChanged>(&ShopPage::refreshSelectedCell), on<kGoldBlockDonated>(&ShopPage::onGoldBlockDonated),
           on<kBraveTokenUsed>([](ShopPage& page) { page.onTokenUsed(kBraveTokenItem); }),
           on<kBeautyNiceUsed>([](ShopPage& page) { page.onTokenUsed(kBeautyNiceItem); }),
           on<kTreasureBoxOpened>(&ShopPage::onTreasureBoxOpened), on<kDailyGiftBought>(&ShopPage::onDailyGiftBought)},
          SubscriptionStart::kStopped) {}

CCScene* ShopPage::scene() { return BasePage::scene<ShopPage>(kOwner); }

ShopPage::~ShopPage() {
    CC_SAFE_RELEASE(m_pItemList);
    CC_SAFE_RELEASE(m_pImageLoader);
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

int ShopPage::tabOfParam(CCObject* param) {
    switch (integerOf(param, 0)) {
        case 102:
        case 103:
            return kTabMenuIndexGift;
        case 105:
            return kTabMenuIndexLottery;
        default:
            return kTabMenuIndexBox;
    }
}

CCArray* ShopPage::itemsOfTab(int tab) {
    CCArray* items = CCArray::create();
    ConfigDataManager* config = ConfigDataManager::getInstance();
    CCDictElement* element = nullptr;
    if (tab == kTabMenuIndexBox || tab == kTabMenuIndexGift) {
        const int tag = tab == kTabMenuIndexBox ? 2 : 1;
        CCDictionary* sales = config->getSaleItemCfgs();
        CCDICT_FOREACH(sales, element) {
            auto* item = dynamic_cast<SaleItemCfg*>(element->getObject());
            if (item && item->tag == tag && item->is_show) items->addObject(item);
        }
    } else if (tab == kTabMenuIndexItem) {
        CCDictionary* games = config->getGameItemCfgs();
        CCDICT_FOREACH(games, element) {
            auto* item = dynamic_cast<GameItemCfg*>(element->getObject());
            if (item && item->is_show) items->addObject(item);
        }
    }
    return items;
}

CCNode* ShopPage::readLayout(const char* layout) {
    return createNodeFromCCBI(layout, this, nullptr, "TipsNum", TipsNumLoader::loader());
}

bool ShopPage::onLoaded() {
    m_pImageLoader = new CCAsynImageLoader;
    m_cellSize = kCellSize;
    const int tab = tabOfParam(SceneManager::getInstance()->getSceneParam1());
    if (CCMenuItem* button = m_pTabBtn[tab]) {
        button->selected();
        onTabItemClick(button);
    }
    showRechargeGiftFlag(m_pFlagRechargeGift);
    if (m_pTipsNum) m_pTipsNum->setNumber(FreePickCardModel::getInstance()->getFreePickCount());
    return true;
}

void ShopPage::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
    slideIn();
}

void ShopPage::onExit() {
    BasePage::onExit();
    m_notifications.stop();
}

void ShopPage::slideIn() {
    if (m_pTableView && m_pItemList && m_pItemList->count() > 0)
        m_pTableView->runAction(CCTableViewAction::create(0.12f, 0.05f, CCTableViewAction::kFromRight));
}

void ShopPage::onTabItemClick(CCObject* sender) {
    auto* button = dynamic_cast<CCMenuItem*>(sender);
    if (!button) return;
    m_nCurrentTab = button->getTag() - 1;
    for (CCMenuItem* tab : m_pTabBtn)
        if (tab && tab != button) tab->unselected();
    button->selected();
    if (button->getTag() == kTabMenuIndexLottery + 1) {
        Notification::post<kGuideProgress>();
        showLotteryPanel();
    } else if (CCNode* lottery = getRootNode()->getChildByTag(kLotteryPanelTag)) {
        lottery->removeFromParentAndCleanup(true);
        CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    }
    if (!m_pTableView) {
        createTableView();
        return;
    }
    rebuildList();
    m_pTableView->reloadData();
    slideIn();
}

void ShopPage::showLotteryPanel() {
    if (dynamic_cast<ShopLotteryPage*>(getRootNode()->getChildByTag(kLotteryPanelTag))) return;
    ShopLotteryPage* lottery = ShopLotteryPage::create();
    if (!lottery) return;
    lottery->setAnchorPoint(CCPoint(0.5f, m_pShopContentNode->getAnchorPoint().y));
    lottery->setPosition(CCPoint(getRootNode()->getContentSize().width / 2, m_pShopContentNode->getPositionY()));
    getRootNode()->addChild(lottery, 0, kLotteryPanelTag);
}

void ShopPage::createTableView() {
    m_pTableView = CCTableView::create(this, CCSizeZero);
    m_pTableView->setDirection(kCCScrollViewDirectionVertical);
    m_pTableView->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_pTableView->ignoreAnchorPointForPosition(false);
    m_pTableView->setAnchorPoint(CCPoint(0.5f, 0.5f));
    const CCSize size = m_pShopContentNode->getContentSize();
    m_pTableView->setPosition(CCPoint(size.width / 2, size.height / 2));
    m_pTableView->setViewSize(size);
    m_pTableView->setDelegate(this);
    m_pShopContentNode->addChild(m_pTableView);
    rebuildList();
    m_pTableView->reloadData();
}

void ShopPage::rebuildList() {
    CC_SAFE_RELEASE(m_pItemList);
    m_pItemList = itemsOfTab(m_nCurrentTab);
    m_pItemList->retain();
}

CCSize ShopPage::cellSizeForTable(CCTableView*) { return m_cellSize; }

unsigned int ShopPage::numberOfCellsInTableView(CCTableView*) { return m_pItemList ? m_pItemList->count() : 1; }

CCTableViewCell* ShopPage::tableCellAtIndex(CCTableView* table, unsigned int index) {
    auto* cell = dynamic_cast<ShopItemTableViewCell*>(table->dequeueCell());
    if (!cell) {
        cell = dynamic_cast<ShopItemTableViewCell*>(createNodeFromCCBI(
            kCellLayout, this, nullptr, "ShopItemTableViewCell", ShopItemTableViewCellLoader::loader()));
        if (!cell) return nullptr;
        ListPageSupport::bindRowMenu(m_pRowMenu);
        cell->setAnchorPoint(CCPointZero);
        cell->setPosition(CCPointZero);
        cell->setImageLoader(m_pImageLoader);
    }
    if (m_pItemList && index < m_pItemList->count()) {
        cell->setCellIndex(int(index));
        cell->setItem(dynamic_cast<ItemCfg*>(m_pItemList->objectAtIndex(index)),
                      DataManager::getInstance()->heldItems());
    }
    return cell;
}

void ShopPage::refreshSelectedCell() { showSelectedCell(DataManager::getInstance()->heldItems()); }

void ShopPage::onItemsChanged(HeldItems* items) {
    if (items) showSelectedCell(*items);
}

void ShopPage::showSelectedCell(const HeldItems& items) {
    if (!m_pTableView || m_nSelectedIndex < 0 || !m_pItemList || unsigned(m_nSelectedIndex) >= m_pItemList->count())
        return;
    auto* cell = dynamic_cast<ShopItemTableViewCell*>(m_pTableView->cellAtIndex(unsigned(m_nSelectedIndex)));
    if (!cell) return;
    cell->setCellIndex(m_nSelectedIndex);
    cell->setItem(dynamic_cast<ItemCfg*>(m_pItemList->objectAtIndex(unsigned(m_nSelectedIndex))), items);
}

void ShopPage::onChargeClick(CCObject*) { RechargeDialog::showDialog(); }

ItemIdOnCellIndexObj* ShopPage::pressedRecord(CCObject* sender) {
    auto* button = dynamic_cast<CCMenuItem*>(sender);
    auto* record = button ? dynamic_cast<ItemIdOnCellIndexObj*>(button->getUserObject()) : nullptr;
    m_nSelectedIndex = record ? int(record->cellIndex) : -1;
    return record;
}

void ShopPage::onCellBuyBtnClick(CCObject* sender) {
    ItemIdOnCellIndexObj* record = pressedRecord(sender);
    if (!record) return;
    ConfigDataManager* config = ConfigDataManager::getInstance();
    const ItemCfg* item = nullptr;
    if (m_nCurrentTab == kTabMenuIndexItem) {
        item = config->getGameItemCfg(record->itemId);
        if (!item) return;
        if (DataManager::getInstance()->getItemCountByInfoId(item->id) >= item->max_stack_size) {
            namedTip(kStackFullText, item->name);
            return;
        }
    } else if (m_nCurrentTab == kTabMenuIndexBox || m_nCurrentTab == kTabMenuIndexGift) {
        const SaleItemCfg* sale = config->getSaleItemCfg(record->itemId);
        if (!sale) return;
        DataManager* data = DataManager::getInstance();
        if (sale->sale_type != 4 && sale->sale_type != 5 &&
            int(data->getCardCount()) + sale->value_2 > data->getRoleInfo().max_card_size) {
            showErrorTips(kMaxCardSizeCode);
            return;
        }
        item = sale;
    } else {
        return;
    }
    if (item->price_type == 1 && uint32_t(playerGold()) < ShopRebateModule::getInstance()->getRebatePrice(item, 1)) {
        if (ComPurchaseDialog* shortage = ComPurchaseDialog::create(4)) shortage->show();
        return;
    }
    BuyItemPage::showWithItem(item, 1, -1);
}

void ShopPage::onCellUseBtnClick(CCObject* sender) {
    ItemIdOnCellIndexObj* record = pressedRecord(sender);
    if (!record) return;
    DataManager::Item held = DataManager::getInstance()->findItemByInfoId(record->itemId);
    if (!held || !held->cfg) return;
    const GameItemCfg* cfg = held->cfg;
    if (role_level() < cfg->open_level) {
        levelTip(cfg->open_level, kUseLevelText);
        return;
    }
    if (!ShopRebateModule::getInstance()->canUseItem(held.get())) {
        tip(kNoUsesText);
        return;
    }
    useItem(cfg, held->id, cfg->value);
}

void ShopPage::useItem(const ItemCfg* cfg, unsigned int heldId, int value) {
    const int level = role_level();
    switch (cfg->type) {
        case 12:
        case 13:
        case 18:
        case 19:
            if (FunctionSwitch::isDisabled(FunctionSwitch::kBeauty))
                tip(kBeautyOffText);
            else if (level >= 10)
                Notification::post<kOpenBeautyPage>();
            else
                tip(kBeautyLevelText);
            return;
        case 14:
            if (level < 40)
                levelTip(40, kClanLevelText);
            else if (!SeptDataManager::getInstance()->hasSept())
                tip(kNoClanText);
            else
                DialogRouter::open(DialogRouter::kSeptDonateDialog);
            return;
        case 15:
            if (level < 50)
                tip(kRenameLevelText);
            else
                ChangeNameDialog::showWithItem(heldId);
            return;
        case 16:
            ShopActions::openTreasureBox(value, heldId);
            return;
        case 21:
        case 24:
            showLoading();
            BloodBattleSenders::sendUseDeadBattleBraveToken(heldId);
            return;
        case 22:
            if (HappyTableManager::getInstance()->isOpen())
                Notification::post<kOpenRotaryTable>();
            else
                tip(kRotaryClosedText);
            return;
        case 23:
            Notification::post<kOpenActivityPage>();
            return;
        default:
            showLoading();
            ItemSenders::sendUseItem(heldId);
            return;
    }
}

void ShopPage::onCellExchangeBtnClick(CCObject* sender) {
    ItemIdOnCellIndexObj* record = pressedRecord(sender);
    if (!record) return;
    m_uExchangeItemId = uint32_t(record->itemId);
    DataManager::Item held = DataManager::getInstance()->findItemByInfoId(record->itemId);
    if (!held || !held->cfg) return;
    if (held->cfg->type == 23) {
        Notification::post<kOpenActivityPage>();
        return;
    }
    const ExchangeCardCfg* exchange = ConfigDataManager::getInstance()->getExchangeCardCfg(held->cfg->value);
    if (!exchange) return;
    const std::string count = std::to_string(exchange->value_2);
    const std::string text = words()->getTextWithStrings(kExchangeText, {count.c_str(), held->cfg->name.c_str()});
    ConfirmDialog::showOkCancel(text.c_str(), this, menu_selector(ShopPage::confirmExchange), nullptr);
}

void ShopPage::confirmExchange(CCObject*) {
    DataManager::Item held = DataManager::getInstance()->findItemByInfoId(int(m_uExchangeItemId));
    if (!held) return;
    showLoading();
    CardSenders::sendExchangeCard(held->id);
}

void ShopPage::onCellGainBtnClick(CCObject* sender) {
    ItemIdOnCellIndexObj* record = pressedRecord(sender);
    if (!record) return;
    m_uExchangeItemId = uint32_t(record->itemId);
    if (m_nCurrentTab != kTabMenuIndexItem) return;
    const GameItemCfg* item = ConfigDataManager::getInstance()->getGameItemCfg(record->itemId);
    if (!item) return;
    const int level = role_level();
    switch (item->type) {
        case 25:
            if (level >= 35)
                Notification::post<kOpenActivityPage>(nullptr, CCInteger::create(301), CCInteger::create(4));
            else
                tip(kActivityLevelText);
            return;
        case 7:
            if (level >= 20)
                Notification::post<kOpenTaskMapPage>();
            else
                tip(kTaskMapLevelText);
            return;
        case 10:
            if (level >= 20)
                Notification::post<kOpenBloodBattlePage>();
            else
                levelTip(20, kCompoundLevelText);
            return;
        case 14:
            if (level < 40)
                levelTip(40, kClanLevelText);
            else if (SeptDataManager::getInstance()->hasSept())
                Notification::post<kOpenSeptDevelopPage>();
            else
                tip(kNoClanText);
            return;
        default:
            return;
    }
}

void ShopPage::showTreasureBoxGains(CCArray* gains) {
    std::string text;
    DataManager* data = DataManager::getInstance();
    const unsigned count = gains ? gains->count() : 0;
    for (unsigned i = 0; i < count; ++i) {
        auto* gain = dynamic_cast<CCDictionary*>(gains->objectAtIndex(i));
        if (!gain) continue;
        const std::string type = gain->valueForKey("type")->getCString();
        const int id = integerOf(gain->objectForKey("id"), 0);
        const int size = integerOf(gain->objectForKey("size"), 0);
        std::string name;
        if (type == "hero") {
            if (const KnightInfo* knight = data->findKnightById(uint32_t(id)))
                if (knight->cfg) name = knight->cfg->name;
        } else if (type == "equpment") {
            if (const EquipmentInfo* equipment = data->findEquipmentById(uint32_t(id)))
                if (equipment->cfg) name = equipment->cfg->name;
        } else if (type == "item") {
            if (DataManager::Item item = data->findItemById(uint32_t(id)))
                if (item->cfg) name = item->cfg->name;
        } else if (type == "gold") {
            name = words()->getText(kGoldText);
        } else if (type == "money") {
            name = words()->getText(kMoneyText);
        }
        if (name.empty()) continue;
        text += name + "*" + std::to_string(size);
        if (i + 1 < count) text += words()->getText(kSeparatorText);
    }
    ConfirmDialog::show(ConfirmDialog::kModeOk, (words()->getText(kGainsText) + text).c_str(), nullptr, nullptr,
                        nullptr);
}

void ShopPage::onPurchaseReply(CCInteger* result, CCDictionary* bought) {
    hideLoading();
    if (integerOf(result, -1) == 0) ShopActions::showSalePurchase(bought);
}

void ShopPage::onCardExchanged(CCInteger* result, CCDictionary* card) {
    hideLoading();
    if (integerOf(result, -1) != 0) return;
    ShopActions::showCardAward(card);
    refreshSelectedCell();
}

void ShopPage::onItemReply(bool used, CCInteger* result, CCInteger* item) {
    hideLoading();
    const int ret = integerOf(result, -1);
    if (used && ret != 0) showErrorTips(ret);
    if (ret == 0 && !item) return;
    if (ret == 0) ShopActions::showItemTip(used, item);
    refreshSelectedCell();
}

void ShopPage::onFreePicksChanged(CCInteger* count) {
    if (m_pTipsNum) m_pTipsNum->setNumber(integerOf(count, 0));
}

void ShopPage::onGoldBlockDonated() {
    if (m_pTableView) CCTableViewExt::reloadDataKeepingOffset(m_pTableView, false);
}

void ShopPage::onTokenUsed(int item) {
    if (const GameItemCfg* used = ConfigDataManager::getInstance()->getGameItemCfg(item))
        namedTip(kUsedText, used->name);
    refreshSelectedCell();
}

void ShopPage::onTreasureBoxOpened(CCInteger* result, CCArray* gains) {
    hideLoading();
    if (integerOf(result, -1) != 0) return;
    showTreasureBoxGains(gains);
    refreshSelectedCell();
}

void ShopPage::onDailyGiftBought() {
    hideLoading();
    refreshSelectedCell();
}
