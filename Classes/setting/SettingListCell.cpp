#include "SettingListCell.h"

#include "CallbackTable.h"
#include "ActiviteCodeGiftDialog.h"
#include "BugFeedbackDialog.h"
#include "GameServices.h"
#include "IPlatformBridge.h"
#include "MessageTips.h"
#include "NoticePadDialog.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "QorvLanguage.h"
#include "SettingConfigTable.h"
#include "SettingDataManager.h"
#include "SettingRows.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCAsynImageLoader.h"

#include <cstdio>
#include <cstring>

using namespace engine;

namespace {

const char* const kFeedbackLayout = "ui_ccb/setting_feedbug_dialog.ccbi";
const char* const kGiftCodeLayout = "ui_ccb/active_code_dialog.ccbi";
const char* const kFeedbackEvent = "OpenBugFeedback";
const char* const kButtons[SettingListCell::kButtonCount] = {"m_pBindBBSBtn",  "m_pUnbindBBSBtn", "m_pCloseBtn",
                                                             "m_pOpenBtn",     "m_pWatchBtn",     "m_pFeedbackBtn",
                                                             "m_pExchangeBtn", "m_pEnterBtn"};
const unsigned kNotAvailableText = 43123;

void showNotAvailable() { showMessageTips(QorvLanguage::getInstance()->getText(kNotAvailableText).c_str()); }

bool platformOffers(bool (*offer)(IPlatformBridge&)) {
    IPlatformBridge* platform = GameServices::platform();
    return platform && platform->isSdkEnabled() && offer(*platform);
}

}  // namespace

SettingListCell::SettingListCell()
    : LayoutOwner("SettingListCell", memberRows(), {{"onClickBtn", &SettingListCell::onClickBtn}}) {}

std::vector<PageMember> SettingListCell::memberRows() {
    std::vector<PageMember> rows{PageMember::optional("m_pSpriteTitle", &m_pSpriteTitle)};
    for (int i = 0; i < kButtonCount; ++i) rows.push_back(PageMember::optional(kButtons[i], &m_buttons[i]));
    return rows;
}

const char* SettingListCell::buttonFor(int buttonType, int rowId) {
    SettingDataManager* settings = SettingDataManager::getInstance();
    switch (buttonType) {
        case kForum:
            return settings->isBindBBS() ? "m_pUnbindBBSBtn" : "m_pBindBBSBtn";
        case kSwitch: {
            const bool on = rowId == kMusicRow ? settings->isEnableMusic() : settings->isEnableFx();
            return on ? "m_pCloseBtn" : "m_pOpenBtn";
        }
        case kWatch:
            return "m_pWatchBtn";
        case kFeedback:
            return "m_pFeedbackBtn";
        case kExchange:
            return "m_pExchangeBtn";
        case kEnter:
            return "m_pEnterBtn";
        default:
            return nullptr;
    }
}

const SettingCfg* SettingListCell::row() const { return settingRowAt(unsigned(getRowIndex())); }

void SettingListCell::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    const SettingCfg* cfg = row();
    if (!cfg) return;
    CCSprite* title = m_pSpriteTitle;
    if (title && m_pImageLoader) {
        char path[64];
        std::snprintf(path, sizeof path, "mainresource/setting/%d.png", cfg->id);
        m_pImageLoader->loadImage(path, title, true, nullptr, nullptr);
    }
    showButtons(cfg->button_type);
}

void SettingListCell::showButtons(int buttonType) {
    const SettingCfg* cfg = row();
    const char* shown = buttonFor(buttonType, cfg ? cfg->id : 0);
    for (int i = 0; i < kButtonCount; ++i)
        if (m_buttons[i]) m_buttons[i]->setVisible(shown && std::strcmp(shown, kButtons[i]) == 0);
}

void SettingListCell::onClickBtn(CCObject*) {
    const SettingCfg* cfg = row();
    if (cfg && act(cfg->set_type)) showButtons(cfg->button_type);
}

bool SettingListCell::act(int setType) {
    SettingDataManager* settings = SettingDataManager::getInstance();
    switch (setType) {
        case kNotAvailable:
            showNotAvailable();
            return false;
        case kMusic:
            settings->setEnableMusic(!settings->isEnableMusic());
            Notification::post<kMusicSwitched>();
            return true;
        case kSoundEffects:
            settings->setEnableFx(!settings->isEnableFx());
            Notification::post<kEffectsSwitched>();
            return true;
        case kNoticePad:
            NoticePadDialog::showNoticePad();
            return false;
        case kStrategyGuide:
            Notification::post<kOpenStrategyPage>();
            return true;
        case kBugFeedback:
            openFeedback();
            return true;
        case kGiftCode:
            if (ActiviteCodeGiftDialog* dialog = ActiviteCodeGiftDialog::createWithCCBI(kGiftCodeLayout)) {
                dialog->initView();
                dialog->show();
            }
            return true;
        default:
            if (platformOffers([](IPlatformBridge& platform) { return platform.isCommunityEnabled(); }))
                GameServices::platform()->openCommunity();
            else
                showNotAvailable();
            return true;
    }
}

void SettingListCell::openFeedback() {
    if (platformOffers([](IPlatformBridge& platform) { return platform.getConfigValue(kFeedbackEvent) == "true"; })) {
        GameServices::platform()->onGameEvent(kFeedbackEvent, {});
        return;
    }
    BugFeedbackDialog* dialog = BugFeedbackDialog::createWithCCBI(kFeedbackLayout);
    if (!dialog) return;
    dialog->initView();
    dialog->show();
}
