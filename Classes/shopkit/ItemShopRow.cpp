#include "ItemShopRow.h"

#include "NotificationHandlers.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "CardAttributeUnit.h"
#include "ChangeNameDialog.h"
#include "ChildSprite.h"
#include "ConfigDataManager.h"
#include "ConfirmDialog.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "DialogRouter.h"
#include "FunctionSwitch.h"
#include "HappyTableManager.h"
#include "ItemInfo.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "RoleInfo.h"
#include "BloodBattleSenders.h"
#include "CardSenders.h"
#include "ItemSenders.h"
#include "SeptDataManager.h"
#include "ShopActions.h"
#include "ShopNodeHelpers.h"
#include "ItemIdOnCellIndexObj.h"
#include "ShopRebateModule.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCBLoading.h"

#include <initializer_list>

using namespace engine;

namespace {

const int kRootZOrder = 10;
const int kSaleItemKind = 2;
const int kHiddenUseType = 5;
const int kCardFragmentType = 9;
const unsigned kStackFullText = 26004;
const unsigned kExchangeText = 26013;
const unsigned kBeautyOffText = 43123;
const unsigned kBeautyLevelText = 45048;
const unsigned kClanOpenText = 99905;
const unsigned kNoClanText = 40038;
const unsigned kRenameLevelText = 99935;
const unsigned kRotaryClosedText = 42015;
const unsigned kNoUsesText = 99940;

QorvLanguage* words() { return QorvLanguage::getInstance(); }

void tip(unsigned id) { showMessageTips(words()->getText(id).c_str()); }

void namedTip(unsigned id, const std::string& name) {
    showMessageTips(words()->getTextWithStrings(id, {name.c_str()}).c_str());
}

int roleLevel() { return DataManager::getInstance()->getRoleInfo().level; }

int integerOf(CCObject* object, int otherwise) {
    const CCInteger* value = dynamic_cast<CCInteger*>(object);
    return value ? value->getValue() : otherwise;
}

bool isSale(const ItemCfg& item) { return item.item_kind == kSaleItemKind; }

void openDonation(const DataManager::Item& held) {
    if (roleLevel() < 40) return showMessageTips((std::to_string(40) + words()->getText(kClanOpenText)).c_str());
    if (!SeptDataManager::getInstance()->hasSept()) return tip(kNoClanText);
    DialogRouter::open(DialogRouter::kSeptDonateNumDialog, held);
}

}  // namespace

ItemShopRow::ItemShopRow(const char* owner)
    : LayoutOwner(owner,
                  {{"m_pSpriteAvatar", &m_pSpriteAvatar},
                   {"m_pLabelName", &m_pLabelName},
                   {"m_pLabelDesc", &m_pLabelDesc},
                   {"m_pLabelPrice", &m_pLabelPrice},
                   {"m_pNumNode", &m_pNumNode},
                   {"m_pLabelNum", &m_pLabelNum},
                   {"m_pUseBtn", &m_pUseBtn},
                   {"m_pBuyBtn", &m_pBuyBtn},
                   {"m_pExchangeBtn", &m_pExchangeBtn}},
                  {{"onClickUseBtn", &ItemShopRow::onClickUseBtn},
                   {"onClickBuyBtn", &ItemShopRow::onClickBuyBtn},
                   {"onClickExchangeBtn", &ItemShopRow::onClickExchangeBtn}}),
      m_owner(owner) {}

std::vector<PageMember> ItemShopRow::kindRows() {
    std::vector<PageMember> rows;
    if (priceIconFrame()) rows.emplace_back("m_pPriceIcon", &m_pPriceIcon);
    if (showsOpenLevel()) rows.emplace_back("m_pLabelLevel", &m_pLabelLevel);
    return rows;
}

bool ItemShopRow::init() {
    if (!CCNode::init()) return false;
    members().add(kindRows());
    CCNode* root = createNodeFromCCBI(layoutFile(), this);
    if (!root || !layoutComplete(layoutFile())) {
        CCLogError("%s: %s cannot be read or lacks one of its members", m_owner, layoutFile());
        return false;
    }
    addChild(root, kRootZOrder);
    return true;
}

void ItemShopRow::onEnter() {
    CCTableViewCell::onEnter();
    m_notifications.start();
}

void ItemShopRow::onExit() {
    CCTableViewCell::onExit();
    m_notifications.stop();
}

NotificationHandlers<ItemShopRow> ItemShopRow::notifications() {
    return {on<kCardExchanged>(&ItemShopRow::onCardExchanged), on<kItemPurchased>(&ItemShopRow::onItemPurchased),
            on<kItemUsed>(&ItemShopRow::onItemPurchased)};
}

void ItemShopRow::onCardExchanged() {
    if (m_pItem) showButtons();
}

void ItemShopRow::onItemPurchased(engine::CCInteger* first, engine::CCInteger* second) {
    if (m_pItem && integerOf(first, -1) == 0 && !isSale(*m_pItem) && integerOf(second, 0) == m_pItem->id) showButtons();
}

int ItemShopRow::exchangeNeed(const ItemCfg& item) {
    const ExchangeCardCfg* exchange = ConfigDataManager::getInstance()->getExchangeCardCfg(item.value);
    return exchange ? exchange->value_2 : kMissingExchangeNeed;
}

unsigned ItemShopRow::stackRefusal(const ItemCfg& item, int held) {
    return item.is_stack && held >= item.max_stack_size ? kStackFullText : 0;
}

ItemShopRow::Picture ItemShopRow::pictureOf(const ItemCfg& item) const { return {item.icon_path, -1}; }

int ItemShopRow::heldCount() const {
    return isSale(*m_pItem) ? 0 : DataManager::getInstance()->getItemCountByInfoId(m_pItem->id);
}

void ItemShopRow::setItem(const ItemCfg* item) {
    m_pItem = item;
    if (!item) return;
    m_pLabelName->setString(item->name.c_str());
    m_pLabelDesc->setString(item->comment.c_str());
    m_pLabelPrice->setString(std::to_string(priceOf(*item)).c_str());
    if (m_pPriceIcon)
        if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(priceIconFrame()))
            m_pPriceIcon->setDisplayFrame(frame);
    if (m_pLabelLevel) m_pLabelLevel->setString(std::to_string(item->sept_open_level).c_str());
    showPicture();
    showButtons();
}

void ItemShopRow::showPicture() {
    const Picture shown = pictureOf(*m_pItem);
    CCSprite* picture = childSpriteOf(m_pSpriteAvatar, kPictureTag, true);
    if (m_pImageLoader) m_pImageLoader->loadImage(shown.icon, picture, true, nullptr, nullptr);
    const std::string frameName = shown.star >= 1 ? CardAttributeUnit::getSmallCardBgByStar(shown.star) : "";
    CCSpriteFrame* frame = frameName.empty()
                               ? nullptr
                               : CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName.c_str());
    if (frame) {
        CCSprite* star = childSpriteOf(picture, kStarTag, false);
        star->setDisplayFrame(frame);
        const CCSize size = star->getContentSize();
        star->setPosition(CCPoint(size.width / 2, size.height / 2));
        star->setVisible(true);
    } else if (CCNode* old = picture->getChildByTag(kStarTag)) {
        old->setVisible(false);
    }
}

void ItemShopRow::showButtons() {
    const bool sale = isSale(*m_pItem);
    const int held = heldCount();
    m_pExchangeBtn->setVisible(false);
    m_pBuyBtn->setVisible(true);
    m_pUseBtn->setVisible(!sale && m_pItem->is_use);
    m_pUseBtn->setEnabled(held > 0);
    if (!sale && m_pItem->type == kHiddenUseType) m_pUseBtn->setVisible(false);
    if (!sale && m_pItem->type == kCardFragmentType) {
        m_pUseBtn->setVisible(false);
        m_pExchangeBtn->setVisible(true);
        m_pExchangeBtn->setEnabled(unsigned(held) >= unsigned(exchangeNeed(*m_pItem)));
    }
    m_pNumNode->setVisible(!sale);
    m_pLabelNum->setString(std::to_string(held).c_str());
    for (CCMenuItem* button : {m_pBuyBtn, m_pUseBtn, m_pExchangeBtn})
        button->setUserObject(ItemIdOnCellIndexObj::create(unsigned(m_nCellIndex), m_pItem->id));
}

void ItemShopRow::onClickBuyBtn(CCObject*) {
    if (!m_pItem) return;
    const unsigned refusal = purchaseRefusal(heldCount());
    if (refusal == kStackFullText) return namedTip(refusal, m_pItem->name);
    if (refusal != 0) return tip(refusal);
    GameServices::ui().showShopItemDialog(m_pItem, priceKind());
}

void ItemShopRow::onClickUseBtn(CCObject*) {
    if (!m_pItem) return;
    DataManager::Item held = DataManager::getInstance()->findItemByInfoId(m_pItem->id);
    if (held && held->cfg) useHeld(held);
}

void ItemShopRow::useHeld(const DataManager::Item& held) const {
    const GameItemCfg& cfg = *held->cfg;
    switch (cfg.type) {
        case 7:
        case 10:
            return Notification::post<kOpenReincarnatePage>(
                nullptr, CCString::createWithFormat("%d:%d", cfg.type == 7 ? 0 : 1, 0));
        case 12:
        case 13:
        case 18:
        case 19:
            if (FunctionSwitch::isDisabled(FunctionSwitch::kBeauty)) return tip(kBeautyOffText);
            if (roleLevel() < beautyLevel()) return tip(kBeautyLevelText);
            return Notification::post<kOpenBeautyPage>();
        case 14:
            return openDonation(held);
        case 15:
            if (roleLevel() < 50) return tip(kRenameLevelText);
            ChangeNameDialog::showWithItem(held->id);
            return;
        case 16:
            return ShopActions::openTreasureBox(cfg.value, held->id);
        case 21:
            showRequestLoading();
            BloodBattleSenders::sendUseDeadBattleBraveToken(held->id);
            return;
        case 22:
            if (!HappyTableManager::getInstance()->isOpen()) return tip(kRotaryClosedText);
            return Notification::post<kOpenRotaryTable>();
        case 23:
            return Notification::post<kOpenActivityPage>();
        default:
            if (!ShopRebateModule::getInstance()->canUseItem(held.get())) return tip(kNoUsesText);
            ItemSenders::sendUseItem(held->id);
            return;
    }
}

void ItemShopRow::onClickExchangeBtn(CCObject*) {
    if (!m_pItem) return;
    DataManager::Item held = DataManager::getInstance()->findItemByInfoId(m_pItem->id);
    const ExchangeCardCfg* exchange = ConfigDataManager::getInstance()->getExchangeCardCfg(m_pItem->value);
    if (!held || !held->cfg || !exchange) return;
    const std::string count = std::to_string(exchange->value_2);
    const std::string question = words()->getTextWithStrings(kExchangeText, {count.c_str(), held->cfg->name.c_str()});
    ConfirmDialog::showOkCancel(question.c_str(), this, menu_selector(ItemShopRow::onConfirmExchange), nullptr);
}

// The loading page waits for a reply, so it shows only once the fragments are still held and sent.
void ItemShopRow::onConfirmExchange(CCObject*) {
    DataManager::Item held = m_pItem ? DataManager::getInstance()->findItemByInfoId(m_pItem->id) : nullptr;
    if (!held) return;
    showRequestLoading();
    CardSenders::sendExchangeCard(held->id);
}
