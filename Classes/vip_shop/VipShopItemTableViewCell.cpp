#include "VipShopItemTableViewCell.h"

#include <string>

#include "ChildSprite.h"
#include "QorvLanguage.h"
#include "ShopNodeHelpers.h"
#include "VipModel.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCAsynImageLoader.h"

using namespace engine;

namespace {
const unsigned kPriceText = 99932;
const unsigned kSalePriceText = 99933;
const unsigned kOldPriceText = 99934;
const unsigned kBoughtText = 99961;

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }
void hide(CCNode* node) {
    if (node) node->setVisible(false);
}
}  // namespace

VipShopItemTableViewCell* VipShopItemTableViewCell::create() {
    VipShopItemTableViewCell* cell = new VipShopItemTableViewCell;
    if (!cell->init()) {
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

// The VIP rows beside the shop row's own, which the shop row binds.
VipShopItemTableViewCell::VipShopItemTableViewCell() {
    members().add({PageMember::optional("m_pNeedVIP", &m_pNeedVIP), PageMember::optional("m_pLimitBuy", &m_pLimitBuy)});
}

void VipShopItemTableViewCell::setData(uint32_t tag, unsigned int index) {
    const VipModel::VipShopItemCfg* row = VipModel::getInstance()->getVipShopItemCfgByTag(tag, index);
    if (!row) return;
    setCellIndex(int(index));
    if (CCSprite* frame = getAvatarBg()) {
        CCSprite* icon = childSpriteOf(frame, 1, true);
        if (getImageLoader()) getImageLoader()->loadImage(row->iconPath, icon, true, nullptr, nullptr);
    }
    if (getNameLabel()) getNameLabel()->setString(row->title.c_str());
    if (getDescLabel()) getDescLabel()->setString(row->desc.c_str());
    hide(getNumNode());
    const bool discount = row->newPrice != row->srcPrice;
    setPriceNode(getPriceNode(), row->priceType, row->newPrice, text(discount ? kSalePriceText : kPriceText).c_str());
    if (CCNode* oldPrice = getOldPriceNode()) {
        oldPrice->setVisible(discount);
        if (discount) setPriceNode(oldPrice, row->priceType, row->srcPrice, text(kOldPriceText).c_str());
    }
    hide(getItemMark());
    hide(getTimerNode());
    if (m_pNeedVIP) m_pNeedVIP->setString(std::to_string(row->vipLevel).c_str());
    const uint32_t bought = VipModel::getInstance()->getBuyCount(row->id);
    if (m_pLimitBuy)
        m_pLimitBuy->setString(
            QorvLanguage::getInstance()->getTextWithNumbers(kBoughtText, 2, {int(bought), row->maxBuyCount}).c_str());
    if (CCMenuItem* buy = getBuyBtn()) {
        buy->setVisible(true);
        buy->setEnabled(bought < uint32_t(row->maxBuyCount));
        buy->setTag(int(index));
    }
}
