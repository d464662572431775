#include "BuyItemPage.h"

#include <cstdlib>
#include <string>

#include "CallbackTable.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "GameServices.h"
#include "HappyTableManager.h"
#include "ICommonUi.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "QorvLanguage.h"
#include "ItemSenders.h"
#include "SeptDataManager.h"
#include "SeptDetailInfo.h"
#include "ShopRebateModule.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBOwner.h"
#include "tools/CCDialogStack.h"
#include "tools/CCEditBoxExt.h"

using namespace engine;
using namespace engine::extension;

namespace {

const char* const kSaleItemLayout = "ui_ccb/buy_item_dialog_simple.ccbi";
const char* const kTipsLayout = "ui_ccb/buy_item_dialog_tips.ccbi";
const char* const kPlainLayout = "ui_ccb/buy_item_dialog.ccbi";
const int kGameItemKind = 1;
const int kSaleItemKind = 2;
const int kDailyGiftType = 5;
const int kMoneyBagItem = 107;
const unsigned kMoneyBagTip = 14004;
const unsigned kLevelNeededText = 910302;
const unsigned kSoulShortText = 45080;
const unsigned kScoreShortText = 40218;
const int kGoldShortage = 4;
const int kLoadingSeconds = 15;
const int kIconTag = 1;

const char* priceIcon(int priceKind, uint32_t priceType) {
    switch (priceKind) {
        case 1:
            return priceType == 1 ? "icon_gold.png" : "icon_money.png";
        case 2:
            return "icon_30_contribution.png";
        case 3:
            return "common_soul_icon.png";
        default:
            return "common_rotary_point_icon.png";
    }
}

// How many the player holds of what the row gives: a sale row gives the item its value_1 names.
int heldCount(const ItemCfg& item) {
    const auto* sale = dynamic_cast<const SaleItemCfg*>(&item);
    return DataManager::getInstance()->getItemCountByInfoId(sale ? sale->value_1 : item.id);
}

void showLevelTip(int level) {
    const std::string number = std::to_string(level);
    showMessageTips(QorvLanguage::getInstance()->getTextWithStrings(kLevelNeededText, {number.c_str()}).c_str());
}

void showTextTip(unsigned text) { showMessageTips(QorvLanguage::getInstance()->getText(text).c_str()); }

void showLoadingPage() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kLoadingSeconds);
}

}  // namespace

BuyItemPage::BuyItemPage()
    : LayoutOwner(
          "BuyItemPage",
          {PageMember::optional("m_pEditBox", &m_pEditBox), PageMember::optional("m_pAvatarFrame", &m_pAvatarFrame)},
          {{}, {{"onEditClicked", &BuyItemPage::onEditClicked}}, {}}) {
    setOpenActionEnabled(true);
}

BuyItemPage* BuyItemPage::createAndBind(const char* file) {
    BuyItemPage* dialog = createWithCCBI(file);
    if (dialog) dialog->bindControls();
    return dialog;
}

BuyItemPage* BuyItemPage::showWithItem(const ItemCfg* item, int priceKind, int tipTextId) {
    if (!item || (item->item_kind != kGameItemKind && item->item_kind != kSaleItemKind)) return nullptr;
    const char* file = item->item_kind == kSaleItemKind ? kSaleItemLayout : tipTextId > 0 ? kTipsLayout : kPlainLayout;
    BuyItemPage* dialog = createAndBind(file);
    if (!dialog) return nullptr;
    dialog->m_nPriceKind = priceKind;
    dialog->setItem(item);
    if (tipTextId > 0) dialog->setTipsText(tipTextId);
    return dialog;
}

void BuyItemPage::bindControls() {
    if (!getParent()) show();
    CCBOwner* owner = getCCBOwner();
    owner->setMenuItemTarget("m_pCloseBtn", this, menu_selector(BuyItemPage::onClickCloseBtn));
    owner->setMenuItemTarget("m_pCancelBtn", this, menu_selector(BuyItemPage::onClickCloseBtn));
    owner->setMenuItemTarget("m_pBuyBtn", this, menu_selector(BuyItemPage::onClickBuyBtn));
    owner->setMenuItemTarget("m_pDecreaseBtn", this, menu_selector(BuyItemPage::onClickDecreaseBtn));
    owner->setMenuItemTarget("m_pIncreaseBtn", this, menu_selector(BuyItemPage::onClickIncreaseBtn));
    owner->setMenuItemTarget("m_pMaxBtn", this, menu_selector(BuyItemPage::onClickMaxBtn));
    if (m_pEditBox) {
        m_pEditBox->setTouchPriority(CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority);
        m_pEditBox->setInputMode(kEditBoxInputModeNumeric);
    }
}

void BuyItemPage::onEditClicked(CCObject*, CCControlEvent) {}

void BuyItemPage::setItem(const ItemCfg* item) {
    if (!item) return;
    ShopRebateModule* rebates = ShopRebateModule::getInstance();
    switch (m_nPriceKind) {
        case 1:
            m_uPriceType = uint32_t(item->price_type);
            m_uUnitPrice = rebates->getRebatePrice(item, 1);
            break;
        case 2:
            m_uPriceType = uint32_t(item->price_type_2);
            m_uUnitPrice = rebates->getRebatePrice(item, 2);
            break;
        case 3:
            m_uPriceType = 0;
            m_uUnitPrice = uint32_t(item->price_3);
            break;
        case 4:
            m_uPriceType = 0;
            m_uUnitPrice = uint32_t(item->price_4);
            break;
        default:
            break;
    }
    m_bSaleItem = item->item_kind == kSaleItemKind;
    m_uItemId = uint32_t(item->id);

    CCBOwner* owner = getCCBOwner();
    owner->setLabelString("m_pName", item->name.c_str());
    owner->setLabelString("m_pDesc", item->comment.c_str());
    if (CCNode* frame = m_pAvatarFrame) {
        if (CCSprite* icon = CCSprite::create(item->icon_path.c_str())) {
            const CCSize size = frame->getContentSize();
            icon->setPosition(CCPoint(size.width / 2, size.height / 2));
            frame->addChild(icon, -1, kIconTag);
        }
    }
    owner->setSpriteFrameByName("m_pPriceIcon", priceIcon(m_nPriceKind, m_uPriceType));
    owner->setLabelString("m_pPriceLabel", std::to_string(m_uUnitPrice).c_str());
    owner->setLabelString("m_pLabelItemAmount", std::to_string(heldCount(*item)).c_str());
    m_bItemSet = true;

    if (m_bSaleItem) {
        m_nMaxAmount = canAfford(1) ? 1 : 0;
    } else {
        const int room = item->max_stack_size - heldCount(*item);
        m_nMaxAmount = 0;
        for (int count = room; count > 0; --count) {
            if (canAfford(uint32_t(count))) {
                m_nMaxAmount = count;
                break;
            }
        }
    }
    setAmount(m_nMaxAmount < 1 ? m_nMaxAmount : 1);
}

void BuyItemPage::setTipsText(int textId) {
    getCCBOwner()->setLabelString("m_pTipsLabel", QorvLanguage::getInstance()->getText(unsigned(textId)).c_str());
}

int BuyItemPage::getAmount() {
    const char* text = m_pEditBox ? m_pEditBox->getText() : nullptr;
    return text ? std::atoi(text) : 0;
}

void BuyItemPage::setAmount(int amount) {
    if (m_pEditBox) m_pEditBox->setTextAndPlaceHolder(std::to_string(amount).c_str());
}

bool BuyItemPage::balance(uint32_t& amount) const {
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    switch (m_nPriceKind) {
        case 1:
            if (m_uPriceType == 2)
                amount = uint32_t(role.safe_money + role.unsafe_money);
            else if (m_uPriceType == 1)
                amount = uint32_t(role.purchased_gold + role.presented_gold);
            else
                return false;
            return true;
        case 2: {
            const SeptDetailInfo* clan = SeptDataManager::getInstance()->getSeptDetailInfo();
            if (m_uPriceType != 1 || !clan) return false;
            amount = uint32_t(clan->getMyContribute());
            return true;
        }
        case 3:
            amount = uint32_t(role.soul);
            return true;
        case 4:
            amount = HappyTableManager::getInstance()->getScore();
            return true;
        default:
            return false;
    }
}

bool BuyItemPage::canAfford(uint32_t count) const {
    uint32_t funds = 0;
    if (!m_bItemSet || !balance(funds)) return false;
    return count * m_uUnitPrice <= funds;
}

bool BuyItemPage::checkPurchase(const ItemCfg* item, uint32_t total, bool clanPriceChecked) {
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    switch (m_nPriceKind) {
        case 1:
            if (role.level < item->open_level) {
                showLevelTip(item->open_level);
                return false;
            }
            if (m_uPriceType == 2 && uint32_t(role.safe_money + role.unsafe_money) < total) {
                showWithItem(ConfigDataManager::getInstance()->getGameItemCfg(kMoneyBagItem), 1, int(kMoneyBagTip));
                return false;
            }
            if (m_uPriceType == 1 && uint32_t(role.purchased_gold + role.presented_gold) < total) {
                GameServices::ui().showPurchaseDialog(kGoldShortage);
                return false;
            }
            return true;
        case 2: {
            if (!clanPriceChecked && m_uPriceType != 1) return true;
            const SeptDetailInfo* clan = SeptDataManager::getInstance()->getSeptDetailInfo();
            if (!clan) return false;
            if (clan->getLevel() < item->sept_open_level) {
                showLevelTip(item->sept_open_level);
                return false;
            }
            return true;
        }
        case 3:
            if (uint32_t(role.soul) >= total) return true;
            showTextTip(kSoulShortText);
            return false;
        case 4:
            if (HappyTableManager::getInstance()->getScore() >= total) return true;
            showTextTip(kScoreShortText);
            return false;
        default:
            return true;
    }
}

void BuyItemPage::onClickBuyBtn(CCObject*) {
    if (m_bSaleItem)
        buySaleItem();
    else
        buyGameItem();
}

void BuyItemPage::buySaleItem() {
    const SaleItemCfg* item = ConfigDataManager::getInstance()->getSaleItemCfg(int(m_uItemId));
    if (!item || !checkPurchase(item, m_uUnitPrice, true)) return;
    showLoadingPage();
    if (item->sale_type == kDailyGiftType)
        ItemSenders::sendBuyDailyGift(m_uItemId);
    else
        ItemSenders::sendPurchaseSaleItem(m_uItemId, uint32_t(m_nPriceKind));
    close();
}

void BuyItemPage::buyGameItem() {
    const GameItemCfg* item = ConfigDataManager::getInstance()->getGameItemCfg(int(m_uItemId));
    if (!item) {
        close();
        return;
    }
    const int amount = getAmount();
    const uint32_t total = m_uUnitPrice * uint32_t(amount > 1 ? amount : 1);
    if (!checkPurchase(item, total, false) || amount < 1) return;
    showLoadingPage();
    ItemSenders::sendPurchaseItem(m_uItemId, uint32_t(amount), uint32_t(m_nPriceKind));
    close();
}

void BuyItemPage::onClickCloseBtn(CCObject*) { close(); }

void BuyItemPage::onClickDecreaseBtn(CCObject*) {
    const int amount = getAmount();
    if (amount >= 2) setAmount(amount - 1);
}

void BuyItemPage::onClickIncreaseBtn(CCObject*) {
    const int amount = getAmount();
    if (amount < m_nMaxAmount && canAfford(uint32_t(amount + 1))) setAmount(amount + 1);
}

void BuyItemPage::onClickMaxBtn(CCObject*) {
    if (m_bItemSet) setAmount(m_nMaxAmount);
}
