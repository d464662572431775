#include "ScoreShopItem.h"

#include "BuyItemPage.h"
#include "CardAttributeUnit.h"
#include "ChangeNameDialog.h"
#include "ConfigDataManager.h"
#include "ConfirmDialog.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "FunctionSwitch.h"
#include "HappyTableManager.h"
#include "ItemInfo.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "QorvLanguage.h"
#include "RoleInfo.h"
#include "SenderWrapper.h"
#include "SeptDataManager.h"
#include "SeptDonateNumDialog.h"
#include "ShopPage.h"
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
#include "tools/CCBMemberBinding.h"

#include <cstdio>
#include <string>

using namespace engine;

namespace {

const char kRowLayout[] = "ui_ccb/soul_shop_item.ccbi";
const char kScoreIcon[] = "common_rotary_point_icon.png";
const int kExchanged = 1201, kItemBought = 1212, kItemUsed = 1213;
const int kOpenReincarnatePage = 1185, kOpenBeautyPage = 1359, kOpenRotaryTable = 1448, kOpenActivityHub = 1119;
const int kRootZOrder = 10, kLoadingSeconds = 15, kMissingExchange = 10000;
const int kSaleItemKind = 2, kCardFragmentType = 9, kHiddenUseType = 5;
const int kEquipmentSale = 3, kHeroSale = 2;
const unsigned kStackFullText = 26004, kExchangeText = 26013, kBeautyOffText = 43123, kNoClanText = 40038,
               kClanLevelText = 99905, kRenameLevelText = 99935, kNoKeyText = 99937, kNoUsesText = 99940,
               kRotaryClosedText = 42015;

QorvLanguage* words() { return QorvLanguage::getInstance(); }
void tip(unsigned text) { showMessageTips(words()->getText(text).c_str()); }
void namedTip(unsigned text, const std::string& name) {
    showMessageTips(words()->getTextWithStrings(text, {name.c_str()}).c_str());
}
void post(int id, CCObject* first = nullptr) {
    NotificationManager::getInstance()->postNotification(id, nullptr, first);
}
void showLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kLoadingSeconds);
}

int integerOf(CCObject* object, int fallback) {
    CCInteger* value = dynamic_cast<CCInteger*>(object);
    return value ? value->getValue() : fallback;
}

bool isSaleRow(const ItemCfg& item) { return item.item_kind == kSaleItemKind; }

CCSprite* childSprite(CCNode* parent, int tag, const CCPoint& at) {
    if (CCSprite* sprite = dynamic_cast<CCSprite*>(parent->getChildByTag(tag))) return sprite;
    CCSprite* sprite = CCSprite::create();
    sprite->setPosition(at);
    parent->addChild(sprite, -1, tag);
    return sprite;
}

CCPoint centreOf(CCNode* node) {
    const CCSize size = node->getContentSize();
    return CCPoint(size.width / 2, size.height / 2);
}

}  // namespace

ScoreShopItem* ScoreShopItem::create() {
    ScoreShopItem* row = new ScoreShopItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->autorelease();
    return row;
}

ScoreShopItem::~ScoreShopItem() {
    CC_SAFE_RELEASE(m_pSpriteAvatar);
    CC_SAFE_RELEASE(m_pLabelName);
    CC_SAFE_RELEASE(m_pLabelDesc);
    CC_SAFE_RELEASE(m_pLabelPrice);
    CC_SAFE_RELEASE(m_pPriceIcon);
    CC_SAFE_RELEASE(m_pNumNode);
    CC_SAFE_RELEASE(m_pLabelNum);
    CC_SAFE_RELEASE(m_pUseBtn);
    CC_SAFE_RELEASE(m_pBuyBtn);
    CC_SAFE_RELEASE(m_pExchangeBtn);
}

bool ScoreShopItem::init() {
    if (!CCNode::init()) return false;
    CCNode* root = createNodeFromCCBI(kRowLayout, this);
    if (!root || !m_pSpriteAvatar || !m_pLabelName || !m_pLabelDesc || !m_pLabelPrice ||
        (bindsPriceIcon() && !m_pPriceIcon) || !m_pNumNode || !m_pLabelNum || !m_pUseBtn || !m_pBuyBtn ||
        !m_pExchangeBtn) {
        CCLog("%s: %s cannot be read or lacks one of its members", ownerName(), kRowLayout);
        return false;
    }
    addChild(root, kRootZOrder);
    return true;
}

void ScoreShopItem::onEnter() {
    CCNode::onEnter();
    NotificationManager::getInstance()->addObserver(this);
}

void ScoreShopItem::onExit() {
    CCNode::onExit();
    NotificationManager::getInstance()->removeObserver(this);
}

bool ScoreShopItem::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    const char* owner = ownerName();
    if (member == "m_pSpriteAvatar") return bindCCBMember(m_pSpriteAvatar, node, owner, name);
    if (member == "m_pLabelName") return bindCCBMember(m_pLabelName, node, owner, name);
    if (member == "m_pLabelDesc") return bindCCBMember(m_pLabelDesc, node, owner, name);
    if (member == "m_pLabelPrice") return bindCCBMember(m_pLabelPrice, node, owner, name);
    if (member == "m_pPriceIcon" && bindsPriceIcon()) return bindCCBMember(m_pPriceIcon, node, owner, name);
    if (member == "m_pNumNode") return bindCCBMember(m_pNumNode, node, owner, name);
    if (member == "m_pLabelNum") return bindCCBMember(m_pLabelNum, node, owner, name);
    if (member == "m_pUseBtn") return bindCCBMember(m_pUseBtn, node, owner, name);
    if (member == "m_pBuyBtn") return bindCCBMember(m_pBuyBtn, node, owner, name);
    if (member == "m_pExchangeBtn") return bindCCBMember(m_pExchangeBtn, node, owner, name);
    return false;
}

SEL_MenuHandler ScoreShopItem::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target != this || !name) return nullptr;
    const std::string selector = name;
    if (selector == "onClickUseBtn") return menu_selector(ScoreShopItem::onClickUseBtn);
    if (selector == "onClickBuyBtn") return menu_selector(ScoreShopItem::onClickBuyBtn);
    if (selector == "onClickExchangeBtn") return menu_selector(ScoreShopItem::onClickExchangeBtn);
    return nullptr;
}

int ScoreShopItem::priceOf(const ItemCfg& item) const { return item.price_4; }

uint32_t ScoreShopItem::balance() const { return HappyTableManager::getInstance()->getScore(); }

CCSprite* ScoreShopItem::pictureSprite() {
    return childSprite(m_pSpriteAvatar, kPictureTag, centreOf(m_pSpriteAvatar));
}

void ScoreShopItem::setItem(const ItemCfg* item) {
    m_pItem = item;
    if (!item) return;
    m_pLabelName->setString(item->name.c_str());
    m_pLabelDesc->setString(item->comment.c_str());
    m_pLabelPrice->setString(std::to_string(priceOf(*item)).c_str());
    if (m_pPriceIcon)
        if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(kScoreIcon))
            m_pPriceIcon->setDisplayFrame(frame);
    std::string icon = item->icon_path;
    int star = -1;
    if (const SaleItemCfg* sale = dynamic_cast<const SaleItemCfg*>(item); sale && sale->value_2 <= 1) {
        ConfigDataManager* config = ConfigDataManager::getInstance();
        const CardCfg* card = nullptr;
        if (sale->sale_type == kEquipmentSale) card = config->getEquipmentCfg(unsigned(sale->value_1));
        if (sale->sale_type == kHeroSale) card = config->getHeroCfg(unsigned(sale->value_1));
        if (card) {
            icon = card->icon_path;
            star = card->star;
        }
    }
    CCSprite* picture = pictureSprite();
    if (m_pImageLoader) m_pImageLoader->loadImage(icon, picture, true, nullptr, nullptr);
    if (showsStar()) {
        const std::string frameName = star >= 1 ? CardAttributeUnit::getSmallCardBgByStar(star) : std::string();
        CCSpriteFrame* frame = frameName.empty()
                                   ? nullptr
                                   : CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName.c_str());
        if (frame) {
            CCSprite* starFrame = childSprite(picture, kStarTag, CCPoint(0, 0));
            starFrame->setDisplayFrame(frame);
            starFrame->setPosition(centreOf(starFrame));
            starFrame->setVisible(true);
        } else if (CCNode* old = picture->getChildByTag(kStarTag)) {
            old->setVisible(false);
        }
    }
    updateButtons();
    updateCount();
}

bool ScoreShopItem::canExchange(const ItemCfg& item, int held) {
    const ExchangeCardCfg* exchange = ConfigDataManager::getInstance()->getExchangeCardCfg(item.value);
    const unsigned needed = exchange ? unsigned(exchange->value_2) : unsigned(kMissingExchange);
    return unsigned(held) >= needed;
}

void ScoreShopItem::updateButtons() {
    if (!m_pItem) return;
    m_pExchangeBtn->setVisible(false);
    m_pBuyBtn->setVisible(true);
    m_pBuyBtn->setUserObject(ShopPage::ItemIdOnCellIndexObj::create(unsigned(m_nCellIndex), m_pItem->id));
    const int held = DataManager::getInstance()->getItemCountByInfoId(m_pItem->id);
    if (isSaleRow(*m_pItem) || !m_pItem->is_use) {
        m_pUseBtn->setVisible(false);
    } else {
        m_pUseBtn->setVisible(true);
        m_pUseBtn->setUserObject(ShopPage::ItemIdOnCellIndexObj::create(unsigned(m_nCellIndex), m_pItem->id));
        m_pUseBtn->setEnabled(held >= 1);
    }
    if (m_pItem->type == kHiddenUseType) m_pUseBtn->setVisible(false);
    if (m_pItem->type == kCardFragmentType) {
        m_pUseBtn->setVisible(false);
        m_pExchangeBtn->setVisible(true);
        m_pExchangeBtn->setUserObject(ShopPage::ItemIdOnCellIndexObj::create(unsigned(m_nCellIndex), m_pItem->id));
        m_pExchangeBtn->setEnabled(canExchange(*m_pItem, held));
    }
}

void ScoreShopItem::updateCount() {
    if (!m_pItem) return;
    if (isSaleRow(*m_pItem)) {
        m_pNumNode->setVisible(false);
        return;
    }
    m_pNumNode->setVisible(true);
    m_pLabelNum->setString(std::to_string(DataManager::getInstance()->getItemCountByInfoId(m_pItem->id)).c_str());
}

void ScoreShopItem::onNotification(NotificationMsg* message) {
    if (!message || !m_pItem) return;
    if (message->id == kExchanged) {
        updateCount();
        updateButtons();
        return;
    }
    if (message->id != kItemBought && message->id != kItemUsed) return;
    if (integerOf(message->first, -1) != 0 || !message->second) return;
    const GameItemCfg* item = ConfigDataManager::getInstance()->getGameItemCfg(integerOf(message->second, 0));
    if (item != m_pItem) return;
    updateCount();
    updateButtons();
}

void ScoreShopItem::onClickBuyBtn(CCObject*) {
    if (!m_pItem) return;
    if (balance() < unsigned(priceOf(*m_pItem))) return tip(shortageText());
    if (m_pItem->is_stack && DataManager::getInstance()->getItemCountByInfoId(m_pItem->id) >= m_pItem->max_stack_size)
        return namedTip(kStackFullText, m_pItem->name);
    BuyItemPage::showWithItem(m_pItem, priceKind(), -1);
}

void ScoreShopItem::onClickUseBtn(CCObject*) {
    if (!m_pItem) return;
    DataManager::Item held = DataManager::getInstance()->findItemByInfoId(m_pItem->id);
    if (held && held->cfg) useHeldItem(*held, DataManager::getInstance()->getRoleInfo().level);
}

void ScoreShopItem::useHeldItem(const ItemInfo& held, int level) {
    const GameItemCfg& cfg = *held.cfg;
    const uint32_t heldId = held.id;
    DataManager* data = DataManager::getInstance();
    SenderWrapper* sender = SenderWrapper::getInstance();
    switch (cfg.type) {
        case 7:
        case 10:
            return post(kOpenReincarnatePage, CCString::createWithFormat("%d:%d", cfg.type == 7 ? 0 : 1, 0));
        case 12:
        case 13:
        case 18:
        case 19:
            if (FunctionSwitch::isDisabled(FunctionSwitch::kBeauty)) return tip(kBeautyOffText);
            return post(kOpenBeautyPage);
        case 14: {
            if (level < 40) return showMessageTips((std::to_string(40) + words()->getText(kClanLevelText)).c_str());
            if (!SeptDataManager::getInstance()->hasSept()) return tip(kNoClanText);
            SeptDonateNumDialog* dialog = SeptDonateNumDialog::createWithCCBI(SeptDonateNumDialog::layoutFile());
            if (!dialog) return;
            dialog->setItem(data->findItemById(heldId));
            dialog->show();
            return;
        }
        case 15:
            if (level < 50) return tip(kRenameLevelText);
            ChangeNameDialog::showWithItem(heldId);
            return;
        case 16: {
            const TreasureBoxCfg* box = ConfigDataManager::getInstance()->getTreasureBoxCfg(unsigned(cfg.value));
            const GameItemCfg* key = box ? ConfigDataManager::getInstance()->getGameItemCfg(box->value) : nullptr;
            if (!key) return;
            DataManager::Item heldKey = data->findItemByInfoId(key->id);
            if (!heldKey) return namedTip(kNoKeyText, key->name);
            showLoading();
            sender->sendOpenTreasureBox(heldId, heldKey->id);
            return;
        }
        case 21:
            showLoading();
            sender->sendUseDeadBattleBraveToken(heldId);
            return;
        case 22:
            if (!HappyTableManager::getInstance()->isOpen()) return tip(kRotaryClosedText);
            return post(kOpenRotaryTable);
        case 23:
            return post(kOpenActivityHub);
        default:
            if (!ShopRebateModule::getInstance()->canUseItem(&held)) return tip(kNoUsesText);
            sender->sendUseItem(heldId);
            return;
    }
}

void ScoreShopItem::onClickExchangeBtn(CCObject*) {
    if (!m_pItem) return;
    DataManager::Item held = DataManager::getInstance()->findItemByInfoId(m_pItem->id);
    if (!held || !held->cfg) return;
    const ExchangeCardCfg* exchange = ConfigDataManager::getInstance()->getExchangeCardCfg(m_pItem->value);
    if (!exchange) return;
    const std::string count = std::to_string(exchange->value_2);
    const std::string text = words()->getTextWithStrings(kExchangeText, {count.c_str(), held->cfg->name.c_str()});
    ConfirmDialog::showOkCancel(text.c_str(), this, menu_selector(ScoreShopItem::onConfirmExchange), nullptr);
}

void ScoreShopItem::onConfirmExchange(CCObject*) {
    if (!m_pItem) return;
    showLoading();
    DataManager::Item held = DataManager::getInstance()->findItemByInfoId(m_pItem->id);
    if (held) SenderWrapper::getInstance()->sendExchangeCard(held->id);
}
