#include "ShopItemTableViewCell.h"

#include "ActivityCountdown.h"

#include <string>

#include "CardAttributeUnit.h"
#include "ChildSprite.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "HeldItems.h"
#include "QorvLanguage.h"
#include "ItemIdOnCellIndexObj.h"
#include "ShopNodeHelpers.h"
#include "ShopRebateModule.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTimerLabelTTF.h"

using namespace engine;

namespace {

const int kGameItemKind = 1;
const int kSaleItemKind = 2;
const int kDailyGiftType = 5;
const unsigned kPriceText = 99932;
const unsigned kSalePriceText = 99933;
const unsigned kOldPriceText = 99934;
const unsigned kSaleEndsText = 99939;
const int kDiscountMark = 3;
const int kNoExchangeRow = 10000;
const char* const kMarks[] = {"shop_item_mark_hot.png", "shop_item_mark_limit.png", "shop_item_mark_discout.png",
                              "shop_item_mark_new.png"};

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

void setShown(CCNode* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

ShopItemTableViewCell* ShopItemTableViewCell::create() {
    ShopItemTableViewCell* cell = new ShopItemTableViewCell;
    if (!cell->init()) {
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

// A shop's layout binds the members its goods show; the row skips the others.
ShopItemTableViewCell::ShopItemTableViewCell()
    : LayoutOwner(
          "ShopItemTableViewCell",
          {PageMember::optional("m_pAvatarBg", &m_pAvatarBg), PageMember::optional("m_pNameLabel", &m_pNameLabel),
           PageMember::optional("m_pDescLabel", &m_pDescLabel),
           PageMember::optional("m_pOldPriceNode", &m_pOldPriceNode),
           PageMember::optional("m_pPriceNode", &m_pPriceNode), PageMember::optional("m_pNumNode", &m_pNumNode),
           PageMember::optional("m_pUseBtn", &m_pUseBtn), PageMember::optional("m_pBuyBtn", &m_pBuyBtn),
           PageMember::optional("m_pExchangeBtn", &m_pExchangeBtn), PageMember::optional("m_pGainBtn", &m_pGainBtn),
           PageMember::optional("m_pExchangeNode", &m_pExchangeNode),
           PageMember::optional("m_pLabelFragmentCount", &m_pLabelFragmentCount),
           PageMember::optional("m_pTimerNode", &m_pTimerNode), PageMember::optional("m_pItemMark", &m_pItemMark)},
          {}) {}

void ShopItemTableViewCell::giveRecord(CCMenuItem* button, int itemId) {
    if (button) button->setUserObject(ItemIdOnCellIndexObj::create(unsigned(m_nCellIndex), itemId));
}

void ShopItemTableViewCell::showIcon(const ItemCfg* item) {
    if (!m_pAvatarBg) return;
    CCSprite* icon = childSpriteOf(m_pAvatarBg, 1, true);
    CCSprite* frame = childSpriteOf(icon, 1, false);
    const auto* game = item->item_kind == kGameItemKind ? dynamic_cast<const GameItemCfg*>(item) : nullptr;
    if (game) {
        frame->initWithSpriteFrameName(CardAttributeUnit::getSmallCardBgByStar(game->star).c_str());
        const CCSize size = frame->getContentSize();
        frame->setPosition(CCPoint(size.width / 2, size.height / 2));
    }
    frame->setVisible(game != nullptr);
    if (m_pImageLoader) m_pImageLoader->loadImage(item->icon_path, icon, true, nullptr, nullptr);
}

void ShopItemTableViewCell::showPrices(const ItemCfg* item, uint32_t rebated) {
    const bool full = rebated == uint32_t(item->price);
    setShown(m_pPriceNode, item->is_purchase);
    setPriceNode(m_pPriceNode, item->price_type, int(rebated), text(full ? kPriceText : kSalePriceText).c_str());
    if (full) {
        setShown(m_pOldPriceNode, false);
    } else {
        setShown(m_pOldPriceNode, item->is_purchase);
        setPriceNode(m_pOldPriceNode, item->price_type, item->price, text(kOldPriceText).c_str());
    }
    if (m_pItemMark) {
        const int mark = full ? item->label : kDiscountMark;
        CCSpriteFrame* frame = mark >= 1 && mark <= 4
                                   ? CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(kMarks[mark - 1])
                                   : nullptr;
        if (frame) m_pItemMark->setDisplayFrame(frame);
        m_pItemMark->setVisible(frame != nullptr);
    }
}

void ShopItemTableViewCell::showCountdown(const ItemCfg* item, uint32_t rebated) {
    if (!m_pTimerNode) return;
    bool mayShow = !item->is_hide_cd;
    if (item->item_kind == kSaleItemKind) {
        const auto* sale = dynamic_cast<const SaleItemCfg*>(item);
        mayShow = mayShow && !(sale && sale->sale_type == kDailyGiftType);
    }
    const int remain = ShopRebateModule::getInstance()->getRebateRemainTime(item, 1);
    if (rebated == uint32_t(item->price) || !mayShow || remain == 0) {
        m_pTimerNode->setVisible(false);
        return;
    }
    m_pTimerNode->setVisible(item->is_purchase);
    if (auto* timer = dynamic_cast<CCTimerLabelTTF*>(m_pTimerNode->getChildByTag(1))) {
        ActivityCountdown::start(timer, remain);
    }
    if (auto* caption = dynamic_cast<CCLabelTTF*>(m_pTimerNode->getChildByTag(2)))
        caption->setString(text(kSaleEndsText).c_str());
}

void ShopItemTableViewCell::setItem(const ItemCfg* item, const HeldItems& held) {
    if (!item) return;
    showIcon(item);
    if (m_pNameLabel) m_pNameLabel->setString(item->name.c_str());
    if (m_pDescLabel) m_pDescLabel->setString(item->comment.c_str());
    const bool game = item->item_kind == kGameItemKind;
    const int count = game ? held.count(item->id) : 0;
    setShown(m_pNumNode, game);
    if (game && m_pNumNode)
        if (auto* label = dynamic_cast<CCLabelTTF*>(m_pNumNode->getChildByTag(1)))
            label->setString(std::to_string(count).c_str());
    const uint32_t rebated = ShopRebateModule::getInstance()->getRebatePrice(item, 1);
    showPrices(item, rebated);
    showCountdown(item, rebated);

    setShown(m_pBuyBtn, item->is_purchase);
    if (m_pBuyBtn) {
        if (item->is_purchase)
            giveRecord(m_pBuyBtn, item->id);
        else
            m_pBuyBtn->setUserObject(nullptr);
    }
    if (m_pUseBtn) {
        const bool hidden = !game || item->type == 17 || item->type == 23;
        m_pUseBtn->setVisible(!hidden);
        if (!hidden) {
            m_pUseBtn->setEnabled(count > 0 && item->is_use);
            if (item->is_use) giveRecord(m_pUseBtn, item->id);
        }
    }
    if (!game) {
        setShown(m_pExchangeBtn, false);
        setShown(m_pExchangeNode, false);
        setShown(m_pGainBtn, false);
        return;
    }
    showGameItemButtons(item, count);
}

void ShopItemTableViewCell::showGameItemButtons(const ItemCfg* item, int held) {
    switch (item->type) {
        case 5:
            setShown(m_pUseBtn, false);
            break;
        case 7:
        case 10:
        case 25:
            setShown(m_pPriceNode, false);
            setShown(m_pUseBtn, false);
            setShown(m_pBuyBtn, false);
            setShown(m_pExchangeBtn, false);
            setShown(m_pGainBtn, true);
            giveRecord(m_pGainBtn, item->id);
            break;
        default:
            if (!m_pGainBtn) break;
            if (item->type == 14 && !item->is_purchase) {
                m_pGainBtn->setVisible(true);
                giveRecord(m_pGainBtn, item->id);
            } else {
                m_pGainBtn->setUserObject(nullptr);
                m_pGainBtn->setVisible(false);
            }
            break;
    }
    switch (item->type) {
        case 23:
            setShown(m_pUseBtn, false);
            setShown(m_pBuyBtn, false);
            setShown(m_pPriceNode, false);
            if (m_pExchangeBtn) {
                giveRecord(m_pExchangeBtn, item->id);
                m_pExchangeBtn->setVisible(true);
                m_pExchangeBtn->setEnabled(held > 0);
            }
            break;
        case 9:
        case 11: {
            setShown(m_pUseBtn, false);
            setShown(m_pBuyBtn, false);
            setShown(m_pPriceNode, false);
            setShown(m_pExchangeBtn, true);
            setShown(m_pExchangeNode, true);
            const ExchangeCardCfg* exchange = ConfigDataManager::getInstance()->getExchangeCardCfg(item->value);
            if (item->is_use && m_pExchangeBtn) {
                giveRecord(m_pExchangeBtn, item->id);
                m_pExchangeBtn->setEnabled(held >= (exchange ? exchange->value_2 : kNoExchangeRow));
            }
            if (m_pLabelFragmentCount) {
                const std::string count = std::to_string(held) + "/" + std::to_string(exchange ? exchange->value_2 : 0);
                m_pLabelFragmentCount->setString(count.c_str());
            }
            break;
        }
        default:
            setShown(m_pExchangeBtn, false);
            setShown(m_pExchangeNode, false);
            break;
    }
}
