#include "FreewarDialog.h"

#include "CardIconFrame.h"
#include "CoreTableRecords.h"
#include "ItemInfo.h"
#include "MessageTips.h"
#include "QorvLanguage.h"
#include "SceneManager.h"
#include "ItemSenders.h"
#include "ShopRebateModule.h"
#include "TextFilling.h"
#include "label_nodes/CCLabelTTF.h"
#include "platform/CCLog.h"
#include "tools/CCBOwner.h"

#include <cstdio>
#include <cstring>

using namespace engine;

namespace {

const int kDialogZOrder = 100;
const int kDialogTag = -1;
const int kSecondsPerHour = 3600;

}  // namespace

FreewarDialog* FreewarDialog::createWithCCBI(const char* file) {
    FreewarDialog* dialog = new FreewarDialog();
    if (!dialog->initWithCCBI(file) || !dialog->getRootNode()) {
        CCLogError("FreewarDialog: %s cannot be read", file);
        dialog->release();
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

CCNode* FreewarDialog::member(const char* name) {
    return dynamic_cast<CCNode*>(getCCBOwner()->getMemberVariable(name));
}

void FreewarDialog::setLabel(const char* name, const std::string& text) {
    if (CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(member(name))) label->setString(text.c_str());
}

std::string FreewarDialog::clockText(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

std::string FreewarDialog::hoursText(int hours) {
    return fillPlaceholders(QorvLanguage::getInstance()->getText(kDescText), {std::to_string(hours)});
}

void FreewarDialog::setItemIcon(CCNode* frame, const GameItemCfg* item, CCAsynImageLoader* loader) {
    if (!item) return;
    showCardIcon(cardIconSprite(frame, kIconTag), item->star, item->icon_path, loader);
}

void FreewarDialog::showWithItem(const ItemInfo* item) {
    m_pItem = item;
    SceneManager::getInstance()->addChild(this, kDialogZOrder, kDialogTag);
    const GameItemCfg* config = item ? item->cfg : nullptr;
    if (!config) return;
    setLabel("m_pLabelItemName", config->name);
    setLabel("m_pLabelFreewarTime", clockText(config->value));
    setLabel("m_pLabelDesc", hoursText(config->value / kSecondsPerHour));
    setLabel("m_pLabelPrice", std::to_string(config->price));
    setLabel("m_pLabelItemNum", std::to_string(item->stack_size));
    setItemIcon(member("m_pSpriteAvatar"), config, &m_imageLoader);
}

SEL_MenuHandler FreewarDialog::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target == this && name) {
        if (std::strcmp(name, "onClickUseBtn") == 0) return menu_selector(FreewarDialog::onClickUseBtn);
        if (std::strcmp(name, "onClickCloseBtn") == 0) return menu_selector(FreewarDialog::onClickCloseBtn);
    }
    return CCDialog::onResolveCCBCCMenuItemSelector(target, name);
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
