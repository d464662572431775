#include "FreewarDialog.h"

#include "CallbackTable.h"
#include "CardIconFrame.h"
#include "ChildSprite.h"
#include "CoreTableRecords.h"
#include "ItemInfo.h"
#include "MessageTips.h"
#include "QorvLanguage.h"
#include "ItemSenders.h"
#include "ShopRebateModule.h"
#include "TextFilling.h"
#include "label_nodes/CCLabelTTF.h"

#include <cstdio>

using namespace engine;

namespace {

const int kSecondsPerHour = 3600;

}  // namespace

FreewarDialog::FreewarDialog()
    : LayoutOwner(
          "FreewarDialog",
          {{"m_pSpriteAvatar", &m_pSpriteAvatar},
           {"m_pLabelItemName", &m_pLabelItemName},
           {"m_pLabelFreewarTime", &m_pLabelFreewarTime},
           {"m_pLabelDesc", &m_pLabelDesc},
           {"m_pLabelPrice", &m_pLabelPrice},
           {"m_pLabelItemNum", &m_pLabelItemNum}},
          {{"onClickUseBtn", &FreewarDialog::onClickUseBtn}, {"onClickCloseBtn", &FreewarDialog::onClickCloseBtn}}) {}

std::string FreewarDialog::clockText(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

std::string FreewarDialog::hoursText(int hours) {
    return fillPlaceholders(QorvLanguage::getInstance()->getText(kDescText), {std::to_string(hours)});
}

void FreewarDialog::setItemIcon(CCNode* frame, const GameItemCfg* item, CCAsynImageLoader* loader) {
    if (!item || !frame) return;
    showCardIcon(childSpriteOf(frame, kIconTag, true), item->star, item->icon_path, loader);
}

void FreewarDialog::showWithItem(const ItemInfo* item) {
    m_pItem = item;
    show();
    const GameItemCfg* config = item ? item->cfg : nullptr;
    if (!config) return;
    m_pLabelItemName->setString(config->name.c_str());
    m_pLabelFreewarTime->setString(clockText(config->value).c_str());
    m_pLabelDesc->setString(hoursText(config->value / kSecondsPerHour).c_str());
    m_pLabelPrice->setString(std::to_string(config->price).c_str());
    m_pLabelItemNum->setString(std::to_string(item->stack_size).c_str());
    setItemIcon(m_pSpriteAvatar, config, &m_imageLoader);
}

bool FreewarDialog::useShieldItem(const ItemInfo* item) {
    if (!item || !ShopRebateModule::getInstance()->canUseItem(item)) {
        showMessageTips(QorvLanguage::getInstance()->getText(kNoUsesText).c_str());
        return false;
    }
    ItemSenders::sendUseItem(item->id);
    return true;
}

void FreewarDialog::onClickUseBtn(CCObject*) {
    if (useShieldItem(m_pItem)) close();
}

void FreewarDialog::onClickCloseBtn(CCObject*) { close(); }
