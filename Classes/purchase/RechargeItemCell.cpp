#include "RechargeItemCell.h"

#include <map>
#include <string>

#include "CoreTableRecords.h"
#include "DataManager.h"
#include "GameConfig.h"
#include "IRechargePlatform.h"
#include "MessageTips.h"
#include "QorvLanguage.h"
#include "cocoa/CCArray.h"
#include "menu_nodes/CCMenuItem.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCTableViewMenu.h"

using namespace engine;

namespace {

const unsigned kGoldText = 10051;
const unsigned kNotAvailableText = 99901;
const unsigned kCurrencyText = 10091;
const unsigned kPayRefusedText = 920301;
const int kPaymentPlatform = 1;

std::string numberWithText(int number, unsigned text) {
    return std::to_string(number) + QorvLanguage::getInstance()->getText(text);
}

unsigned chargedPrice(const RechargeCfg* offer, float factor) {
    return offer ? static_cast<unsigned>(float(offer->amount) * factor + 0.5f) : 0;
}

}  // namespace

RechargeItemCell::RechargeItemCell()
    : LayoutOwner("RechargeItemCell", {{"m_pGoldNum", &m_pGoldNum},
                                       {"m_pGoldGive", &m_pGoldGive},
                                       {"m_pPrice", &m_pPrice},
                                       {"m_pFlagFirstCharge", &m_pFlagFirstCharge},
                                       {"pMenu", &m_pMenu},
                                       {"m_pButton", &m_pButton}}) {}

RechargeItemCell::~RechargeItemCell() { CC_SAFE_RELEASE(m_pOffers); }

void RechargeItemCell::setRechargeList(CCArray* offers) {
    CC_SAFE_RETAIN(offers);
    CC_SAFE_RELEASE(m_pOffers);
    m_pOffers = offers;
}

void RechargeItemCell::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    setRechargeInfo(index);
}

float RechargeItemCell::priceFactor(IRechargePlatform* platform) {
    if (!platform || platform->getPlatformType() != kPaymentPlatform) return 1.0f;
    const float rate = platform->getExchangeRate();
    return rate > 0.000001f ? 10.0f / rate : 1.0f;
}

void RechargeItemCell::setRechargeInfo(unsigned int index) {
    RechargeCfg* offer =
        m_pOffers && index < m_pOffers->count() ? dynamic_cast<RechargeCfg*>(m_pOffers->objectAtIndex(index)) : nullptr;
    m_fPriceFactor = priceFactor(IRechargePlatform::installed());
    const std::string price =
        std::to_string(chargedPrice(offer, m_fPriceFactor)) + " " + QorvLanguage::getInstance()->getText(kCurrencyText);
    m_pPrice->setString(price.c_str());
    m_pGoldNum->setString(std::to_string(offer ? offer->recharge_gold : 0).c_str());
    m_pGoldGive->setString(std::to_string(offer ? offer->gift_gold : 0).c_str());
    m_pMenu->setTouchPriority(m_nTouchPriority);
    m_pButton->setTarget(this, menu_selector(RechargeItemCell::onClickBuy));
    m_pButton->setUserObject(offer);
    m_pFlagFirstCharge->setVisible(DataManager::getInstance()->getRoleInfo().recharge_count == 0);
}

void RechargeItemCell::onClickBuy(CCObject* sender) {
    GameConfig* config = GameConfig::getInstance();
    IRechargePlatform* platform = IRechargePlatform::installed();
    QorvLanguage* words = QorvLanguage::getInstance();
    if (config->isRechargeDisabled(config->getDefaultServerIdValue()) || !platform ||
        platform->getPlatformType() != kPaymentPlatform) {
        showMessageTips(words->getText(kNotAvailableText).c_str());
        return;
    }
    auto* button = dynamic_cast<CCMenuItem*>(sender);
    auto* offer = button ? dynamic_cast<RechargeCfg*>(button->getUserObject()) : nullptr;
    if (!offer) return;
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    std::map<std::string, std::string> params;
    params["goods_id"] = std::to_string(offer->id);
    params["app_id"] = std::to_string(offer->app_id);
    params["amount"] = std::to_string(chargedPrice(offer, m_fPriceFactor));
    params["product_id"] = offer->product_id;
    params["server_id"] = std::to_string(config->getDefaultServerIdValue());
    params["goods_name"] = numberWithText(offer->recharge_gold, kGoldText);
    params["goods_desc"] = numberWithText(offer->recharge_gold + offer->gift_gold, kGoldText);
    params["game_user_balance"] = std::to_string(role.purchased_gold + role.presented_gold);
    params["game_user_game_vip"] = "";
    params["game_user_user_lv"] = std::to_string(role.level);
    params["game_user_party_name"] = "";
    params["game_user_role_name"] = role.name;
    params["game_user_roleid"] = std::to_string(role.id);
    params["game_user_server_name"] = params["server_id"];
    if (platform->pay(params) != 0) showMessageTips(words->getText(kPayRefusedText).c_str());
}
