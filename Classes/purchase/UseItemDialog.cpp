#include "UseItemDialog.h"

#include <algorithm>
#include "NotificationHandlers.h"
#include <string>

#include "BuyItemPage.h"
#include "ComPurchaseDialog.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "HeldItems.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "ShopRebateModule.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"

using namespace engine;

namespace {

const int kGoldPrice = 1;
const int kMoneyPrice = 2;
const int kMoneyBagItem = 107;
const int kShopPriceKind = 1;
const int kNoTipsText = -1;
const int kMoneyShortText = 14004;
const int kGoldShortage = 4;
const int kLongDescriptionItem = 3008;
const unsigned kLongDescriptionText = 99951;
const int kBraveTokenItem = 3014;
const unsigned kRestText = 99941;
const unsigned kBraveTokenRestText = 99952;
const unsigned kNoneHeldText = 21017;
const unsigned kNoUsesLeftText = 99940;

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

void setText(CCLabelTTF* label, const std::string& value) { label->setString(value.c_str()); }

int held(int itemInfoId) { return DataManager::getInstance()->getItemCountByInfoId(itemInfoId); }

}  // namespace

UseItemDialog::UseItemDialog()
    : LayoutOwner("UseItemDialog",
                  {{"m_pLabelItemName", &m_pLabelItemName},
                   {"m_pLabelItemAmount", &m_pLabelItemAmount},
                   {"m_pSpriteAvatar", &m_pSpriteAvatar},
                   {"m_pItemDesc", &m_pItemDesc},
                   {"m_pLabelPrice", &m_pLabelPrice},
                   {"m_pUseBtn", &m_pUseBtn},
                   {"m_pPriceIcon", &m_pPriceIcon},
                   {"m_pLabelRestCount", &m_pLabelRestCount}},
                  {{"onClickCloseBtn", &UseItemDialog::onClickCloseBtn},
                   {"onClickUseBtn", &UseItemDialog::onClickUseBtn},
                   {"onClickBuyBtn", &UseItemDialog::onClickBuyBtn}}) {}

UseItemDialog::~UseItemDialog() { m_imageLoader.cancelAll(); }

void UseItemDialog::onEnter() {
    CCDialog::onEnter();
    m_notifications.start();
}

void UseItemDialog::onExit() {
    CCDialog::onExit();
    m_notifications.stop();
}

int UseItemDialog::restUses(int maxUse, int used) { return std::max(0, maxUse - std::min(std::max(used, 0), maxUse)); }

void UseItemDialog::showWithItem(int itemInfoId, CCObject* target, SEL_MenuHandler selector) {
    m_nItemInfoId = itemInfoId;
    showPicture();
    m_pTarget = target;
    m_pSelector = selector;
    setText(m_pLabelItemAmount, std::to_string(held(itemInfoId)));
    if (const GameItemCfg* item = ConfigDataManager::getInstance()->getGameItemCfg(itemInfoId)) {
        setText(m_pLabelItemName, item->name);
        setText(m_pItemDesc,
                itemInfoId == kLongDescriptionItem ? item->comment + text(kLongDescriptionText) : item->comment);
        setText(m_pLabelPrice, std::to_string(item->price));
        CCSpriteFrame* currency = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
            item->price_type == kGoldPrice ? "icon_gold.png" : "icon_money.png");
        if (currency) m_pPriceIcon->setDisplayFrame(currency);
        const int maxUse = DataManager::getItemMaxUse(item);
        m_pLabelRestCount->setVisible(maxUse != 0);
        const int used = int(std::min<uint32_t>(ShopRebateModule::getInstance()->getUseCount(uint32_t(item->type)),
                                                uint32_t(std::max(maxUse, 0))));
        setText(m_pLabelRestCount, QorvLanguage::getInstance()->getTextWithNumbers(
                                       itemInfoId == kBraveTokenItem ? kBraveTokenRestText : kRestText, 2,
                                       {restUses(maxUse, used), maxUse}));
    }
    show();
}

void UseItemDialog::showPicture() {
    CCSprite* picture = dynamic_cast<CCSprite*>(m_pSpriteAvatar->getChildByTag(kPictureTag));
    if (!picture) {
        picture = CCSprite::create();
        const CCSize frame = m_pSpriteAvatar->getContentSize();
        picture->setPosition(CCPoint(frame.width * 0.5f, frame.height * 0.5f));
        m_pSpriteAvatar->addChild(picture, -1, kPictureTag);
    }
    if (const GameItemCfg* item = ConfigDataManager::getInstance()->getGameItemCfg(m_nItemInfoId))
        m_imageLoader.loadImage(item->icon_path, picture, true, nullptr, nullptr);
}

void UseItemDialog::showAmount(const HeldItems& items) {
    const int count = items.count(m_nItemInfoId);
    setText(m_pLabelItemAmount, std::to_string(count));
    m_pUseBtn->setEnabled(count >= 1);
}

void UseItemDialog::onClickCloseBtn(CCObject*) { close(); }

void UseItemDialog::onClickUseBtn(CCObject*) {
    DataManager::Item item = DataManager::getInstance()->findItemByInfoId(m_nItemInfoId);
    if (held(m_nItemInfoId) <= 0 || !item) {
        showMessageTips(text(kNoneHeldText).c_str());
        return;
    }
    if (!ShopRebateModule::getInstance()->canUseItem(item.get())) {
        showMessageTips(text(kNoUsesLeftText).c_str());
        return;
    }
    // The callback may replace the running scene: the dialog stays alive until it has closed.
    retain();
    if (m_pTarget && m_pSelector) (m_pTarget->*m_pSelector)(m_pUseBtn);
    close();
    release();
}

void UseItemDialog::onClickBuyBtn(CCObject*) {
    const GameItemCfg* item = ConfigDataManager::getInstance()->getGameItemCfg(m_nItemInfoId);
    if (!item) return;
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    if (item->price_type == kMoneyPrice && role.money < item->price) {
        BuyItemPage::showWithItem(ConfigDataManager::getInstance()->getGameItemCfg(kMoneyBagItem), kShopPriceKind,
                                  kMoneyShortText);
        return;
    }
    if (item->price_type == kGoldPrice && role.gold < item->price) {
        if (ComPurchaseDialog* shortage = ComPurchaseDialog::create(kGoldShortage)) shortage->show();
        return;
    }
    BuyItemPage::showWithItem(item, kShopPriceKind, kNoTipsText);
}

NotificationHandlers<UseItemDialog> UseItemDialog::notifications() {
    return {on<kItemsChanged>(&UseItemDialog::onItemsChanged)};
}

void UseItemDialog::onItemsChanged(HeldItems* items) {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    if (items) showAmount(*items);
}
