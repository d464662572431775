#include "SeptShopItem.h"

#include "BuyItemPage.h"
#include "ChangeNameDialog.h"
#include "ConfigDataManager.h"
#include "ConfirmDialog.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "DisableFuncConfig.h"
#include "Foundation/NSBundle.h"
#include "GameServices.h"
#include "HappyTableManager.h"
#include "IPlatformBridge.h"
#include "ItemInfo.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "QorvLanguage.h"
#include "SenderWrapper.h"
#include "SeptDataManager.h"
#include "SeptDetailInfo.h"
#include "SeptDonateNumDialog.h"
#include "ShopPage.h"
#include "ShopRebateModule.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCBLoading.h"
#include "tools/CCBMemberBinding.h"

#include <string>

using namespace engine;

namespace {

const int kRowZOrder = 10;
const int kIconTag = 1;
const int kSaleItemKind = 2;
const int kContributionPrice = 2;
const int kPaidInContribution = 1;
const int kExchanged = 1201;
const int kItemPurchased = 1212;
const int kItemUsed = 1213;
const int kOpenReincarnate = 1185;
const int kOpenBeautyPage = 1359;
const int kOpenRotaryTable = 1448;
const int kOpenActivityPage = 1119;
const int kBeautySystem = 1;
const int kRequestTimeout = 15;
const unsigned kClanLevelText = 43128;
const unsigned kContributionText = 43129;
const unsigned kHoldingLimitText = 26004;
const unsigned kExchangeText = 26013;
const unsigned kDisabledText = 43123;
const unsigned kBeautyLevelText = 45048;
const unsigned kClanOpenText = 99905;
const unsigned kNoClanText = 40038;
const unsigned kRenameLevelText = 99935;
const unsigned kNoKeyText = 99937;
const unsigned kRotaryClosedText = 42015;
const unsigned kNoUsesText = 99940;

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

void tip(unsigned id) { showMessageTips(text(id).c_str()); }

void namedTip(unsigned id, const std::string& name) {
    showMessageTips(QorvLanguage::getInstance()->getTextWithStrings(id, {name.c_str()}).c_str());
}

void showLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
}

void post(int id, CCObject* first = nullptr) {
    NotificationManager::getInstance()->postNotification(id, nullptr, first);
}

int roleLevel() { return DataManager::getInstance()->getRoleInfo().level; }

int integerOf(CCObject* object, int otherwise) {
    const CCInteger* value = dynamic_cast<CCInteger*>(object);
    return value ? value->getValue() : otherwise;
}

bool isBeautyDisabled() {
    IPlatformBridge* platform = GameServices::platform();
    const NSPropertyList* version = NSBundle::mainBundle().objectForInfoDictionaryKey("CFBundleVersion");
    return DisableFuncConfig::getInstance()->isFunctionDisabled(
        kBeautySystem, platform ? platform->getPlatformKind() : 1, version ? version->stringValue() : std::string());
}

void openReincarnate(int mode) { post(kOpenReincarnate, CCString::createWithFormat("%d:%d", mode, 0)); }

// The held item's own action, by its type.
void useHeld(const DataManager::Item& held) {
    const GameItemCfg& cfg = *held->cfg;
    SenderWrapper* sender = SenderWrapper::getInstance();
    switch (cfg.type) {
        case 7:
        case 10:
            openReincarnate(cfg.type == 7 ? 0 : 1);
            return;
        case 12:
        case 13:
        case 18:
        case 19:
            if (isBeautyDisabled())
                tip(kDisabledText);
            else if (roleLevel() < 10)
                tip(kBeautyLevelText);
            else
                post(kOpenBeautyPage);
            return;
        case 14: {
            if (roleLevel() < 40) {
                showMessageTips((std::to_string(40) + text(kClanOpenText)).c_str());
                return;
            }
            if (!SeptDataManager::getInstance()->hasSept()) {
                tip(kNoClanText);
                return;
            }
            SeptDonateNumDialog* dialog = SeptDonateNumDialog::createWithCCBI(SeptDonateNumDialog::layoutFile());
            if (!dialog) return;
            dialog->refresh();
            dialog->setItem(held);
            dialog->showDialog();
            return;
        }
        case 15:
            if (roleLevel() < 50)
                tip(kRenameLevelText);
            else
                ChangeNameDialog::showWithItem(held->id);
            return;
        case 16: {
            const TreasureBoxCfg* box = ConfigDataManager::getInstance()->getTreasureBoxCfg(unsigned(cfg.value));
            const GameItemCfg* key = box ? ConfigDataManager::getInstance()->getGameItemCfg(box->value) : nullptr;
            if (!key) return;
            DataManager::Item heldKey = DataManager::getInstance()->findItemByInfoId(key->id);
            if (!heldKey) {
                namedTip(kNoKeyText, key->name);
                return;
            }
            showLoading();
            sender->sendOpenTreasureBox(held->id, heldKey->id);
            return;
        }
        case 21:
            showLoading();
            sender->sendUseDeadBattleBraveToken(held->id);
            return;
        case 22:
            if (HappyTableManager::getInstance()->isOpen())
                post(kOpenRotaryTable);
            else
                tip(kRotaryClosedText);
            return;
        case 23:
            post(kOpenActivityPage);
            return;
        default:
            if (!ShopRebateModule::getInstance()->canUseItem(held.get()))
                tip(kNoUsesText);
            else
                sender->sendUseItem(held->id);
            return;
    }
}

}  // namespace

SeptShopItem* SeptShopItem::create() {
    SeptShopItem* row = new SeptShopItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->autorelease();
    return row;
}

SeptShopItem::~SeptShopItem() {
    for (CCObject* member :
         std::initializer_list<CCObject*>{m_pSpriteAvatar, m_pLabelName, m_pLabelDesc, m_pLabelPrice, m_pLabelLevel,
                                          m_pNumNode, m_pLabelNum, m_pUseBtn, m_pBuyBtn, m_pExchangeBtn})
        CC_SAFE_RELEASE(member);
}

bool SeptShopItem::allBound() const {
    return m_pSpriteAvatar && m_pLabelName && m_pLabelDesc && m_pLabelPrice && m_pLabelLevel && m_pNumNode &&
           m_pLabelNum && m_pUseBtn && m_pBuyBtn && m_pExchangeBtn;
}

bool SeptShopItem::init() {
    if (!CCNode::init()) return false;
    CCNode* root = createNodeFromCCBI(layoutFile(), this);
    if (!root || !allBound()) {
        CCLog("SeptShopItem: %s cannot be read or lacks one of its members", layoutFile());
        return false;
    }
    addChild(root, kRowZOrder);
    return true;
}

void SeptShopItem::onEnter() {
    CCTableViewCell::onEnter();
    NotificationManager::getInstance()->addObserver(this);
}

void SeptShopItem::onExit() {
    CCTableViewCell::onExit();
    NotificationManager::getInstance()->removeObserver(this);
}

bool SeptShopItem::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    const char* owner = "SeptShopItem";
    if (member == "m_pSpriteAvatar") return bindCCBMember(m_pSpriteAvatar, node, owner, name);
    if (member == "m_pLabelName") return bindCCBMember(m_pLabelName, node, owner, name);
    if (member == "m_pLabelDesc") return bindCCBMember(m_pLabelDesc, node, owner, name);
    if (member == "m_pLabelPrice") return bindCCBMember(m_pLabelPrice, node, owner, name);
    if (member == "m_pLabelLevel") return bindCCBMember(m_pLabelLevel, node, owner, name);
    if (member == "m_pNumNode") return bindCCBMember(m_pNumNode, node, owner, name);
    if (member == "m_pLabelNum") return bindCCBMember(m_pLabelNum, node, owner, name);
    if (member == "m_pUseBtn") return bindCCBMember(m_pUseBtn, node, owner, name);
    if (member == "m_pBuyBtn") return bindCCBMember(m_pBuyBtn, node, owner, name);
    if (member == "m_pExchangeBtn") return bindCCBMember(m_pExchangeBtn, node, owner, name);
    return false;
}

SEL_MenuHandler SeptShopItem::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target != this || !name) return nullptr;
    const std::string selector = name;
    if (selector == "onClickBuyBtn") return menu_selector(SeptShopItem::onClickBuyBtn);
    if (selector == "onClickUseBtn") return menu_selector(SeptShopItem::onClickUseBtn);
    if (selector == "onClickExchangeBtn") return menu_selector(SeptShopItem::onClickExchangeBtn);
    return nullptr;
}

void SeptShopItem::onNotification(NotificationMsg* message) {
    if (!m_pItem) return;
    if (message->id == kExchanged) {
        showButtons();
    } else if (message->id == kItemPurchased || message->id == kItemUsed) {
        if (integerOf(message->first, -1) == 0 && m_pItem->item_kind != kSaleItemKind &&
            integerOf(message->second, 0) == m_pItem->id)
            showButtons();
    }
}

int SeptShopItem::exchangeNeed(const ItemCfg& item) {
    const ExchangeCardCfg* exchange = ConfigDataManager::getInstance()->getExchangeCardCfg(item.value);
    return exchange ? exchange->value_2 : kMissingExchangeNeed;
}

unsigned SeptShopItem::buyRefusal(const ItemCfg& item, int clanLevel, int contribution, int held) {
    if (clanLevel < item.sept_open_level) return kClanLevelText;
    if (item.price_type_2 == kPaidInContribution && contribution < item.price_2) return kContributionText;
    if (item.is_stack && held >= item.max_stack_size) return kHoldingLimitText;
    return 0;
}

void SeptShopItem::setItem(const ItemCfg* item) {
    m_pItem = item;
    if (!item) return;
    m_pLabelName->setString(item->name.c_str());
    m_pLabelDesc->setString(item->comment.c_str());
    m_pLabelPrice->setString(std::to_string(item->price_2).c_str());
    m_pLabelLevel->setString(std::to_string(item->sept_open_level).c_str());
    showIcon();
    showButtons();
}

void SeptShopItem::showIcon() {
    CCSprite* icon = dynamic_cast<CCSprite*>(m_pSpriteAvatar->getChildByTag(kIconTag));
    if (!icon) {
        icon = CCSprite::create();
        const CCSize size = m_pSpriteAvatar->getContentSize();
        icon->setPosition(CCPoint(size.width * 0.5f, size.height * 0.5f));
        m_pSpriteAvatar->addChild(icon, -1, kIconTag);
    }
    if (m_pImageLoader) m_pImageLoader->loadImage(m_pItem->icon_path, icon, true, nullptr, nullptr);
}

void SeptShopItem::showButtons() {
    const bool sale = m_pItem->item_kind == kSaleItemKind;
    const int held = sale ? 0 : DataManager::getInstance()->getItemCountByInfoId(m_pItem->id);
    m_pExchangeBtn->setVisible(false);
    m_pBuyBtn->setVisible(true);
    m_pUseBtn->setVisible(!sale && m_pItem->is_use);
    m_pUseBtn->setEnabled(held > 0);
    if (!sale && m_pItem->type == 5) m_pUseBtn->setVisible(false);
    if (!sale && m_pItem->type == 9) {
        m_pUseBtn->setVisible(false);
        m_pExchangeBtn->setVisible(true);
        m_pExchangeBtn->setEnabled(held >= exchangeNeed(*m_pItem));
    }
    m_pNumNode->setVisible(!sale);
    m_pLabelNum->setString(std::to_string(held).c_str());
    for (CCMenuItem* button : {m_pBuyBtn, m_pUseBtn, m_pExchangeBtn})
        button->setUserObject(ShopPage::ItemIdOnCellIndexObj::create(getIdx(), m_pItem->id));
}

void SeptShopItem::onClickBuyBtn(CCObject*) {
    if (!m_pItem) return;
    const SeptDetailInfo* sept = SeptDataManager::getInstance()->getSeptDetailInfo();
    const int held =
        m_pItem->item_kind == kSaleItemKind ? 0 : DataManager::getInstance()->getItemCountByInfoId(m_pItem->id);
    const unsigned refusal =
        buyRefusal(*m_pItem, sept ? sept->getLevel() : 0, sept ? sept->getMyContribute() : 0, held);
    if (refusal == kHoldingLimitText)
        namedTip(refusal, m_pItem->name);
    else if (refusal != 0)
        tip(refusal);
    else
        BuyItemPage::showWithItem(m_pItem, kContributionPrice, -1);
}

void SeptShopItem::onClickUseBtn(CCObject*) {
    if (!m_pItem) return;
    DataManager::Item held = DataManager::getInstance()->findItemByInfoId(m_pItem->id);
    if (held && held->cfg) useHeld(held);
}

void SeptShopItem::onClickExchangeBtn(CCObject*) {
    if (!m_pItem) return;
    DataManager::Item held = DataManager::getInstance()->findItemByInfoId(m_pItem->id);
    const ExchangeCardCfg* exchange = ConfigDataManager::getInstance()->getExchangeCardCfg(m_pItem->value);
    if (!held || !held->cfg || !exchange) return;
    const std::string count = std::to_string(exchange->value_2);
    const std::string question =
        QorvLanguage::getInstance()->getTextWithStrings(kExchangeText, {count.c_str(), held->cfg->name.c_str()});
    ConfirmDialog::showOkCancel(question.c_str(), this, menu_selector(SeptShopItem::confirmExchange), nullptr);
}

void SeptShopItem::confirmExchange(CCObject*) {
    DataManager::Item held = m_pItem ? DataManager::getInstance()->findItemByInfoId(m_pItem->id) : nullptr;
    if (!held) return;
    showLoading();
    SenderWrapper::getInstance()->sendExchangeCard(held->id);
}
