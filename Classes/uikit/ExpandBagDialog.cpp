#include "ExpandBagDialog.h"

#include "CallbackTable.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "DataManager.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "MessageTips.h"
#include "NotificationManager.h"
#include "QorvLanguage.h"
#include "RoleSenders.h"
#include "label_nodes/CCLabelTTF.h"

#include <cstdio>
#include <string>

using namespace engine;

namespace {

const unsigned kConfirmText = 100005;
const unsigned kNoticeText = 100007;
const unsigned kCapacityText = 100008;
const int kMaxBagSizeCode = 10105;
const int kGoldShortage = 4;

}  // namespace

ExpandBagDialog::ExpandBagDialog()
    : LayoutOwner("ExpandBagDialog", {{"m_pMessage", &m_pMessage}, {"m_pLabelCapacity", &m_pLabelCapacity}},
                  {{"onClickCloseBtn", &ExpandBagDialog::onClickCloseBtn},
                   {"onClickStrengthenBtn", &ExpandBagDialog::onClickStrengthenBtn},
                   {"onClickExpandBagBtn", &ExpandBagDialog::onClickExpandBagBtn},
                   {"onClickConfirmExpandBagBtn", &ExpandBagDialog::onClickConfirmExpandBagBtn}}) {}

void ExpandBagDialog::showNotice() {
    if (ExpandBagDialog* dialog = createWithCCBI(noticeFile())) dialog->showWithMode(0);
}

bool ExpandBagDialog::offerWhenFull() {
    if (DataManager::getInstance()->getRoleInfo().max_card_size >= kCapacityLimit) return false;
    showNotice();
    return true;
}

void ExpandBagDialog::showWithMode(int mode) {
    QorvLanguage* language = QorvLanguage::getInstance();
    const std::string cost = std::to_string(kExpandCost), slots = std::to_string(kSlotsPerExpansion);
    const std::string message = mode == 1 ? language->getTextWithStrings(kConfirmText, {cost.c_str(), slots.c_str()})
                                          : language->getText(kNoticeText);
    m_pMessage->setString(message.c_str());

    DataManager* data = DataManager::getInstance();
    char counts[48];
    std::snprintf(counts, sizeof counts, " %u/%d", data->getCardCount(), data->getRoleInfo().max_card_size);
    m_pLabelCapacity->setString(language->getTextWithStrings(kCapacityText, {counts}).c_str());
    show();
}

void ExpandBagDialog::onClickCloseBtn(CCObject*) { close(); }

void ExpandBagDialog::onClickStrengthenBtn(CCObject*) {
    Notification::post<kOpenStrengthenPage>();
    close();
}

void ExpandBagDialog::onClickExpandBagBtn(CCObject*) {
    retain();  // this dialog goes with its parent before the confirmation opens
    close();
    if (ExpandBagDialog* confirm = createWithCCBI(confirmFile())) confirm->showWithMode(1);
    release();
}

void ExpandBagDialog::onClickConfirmExpandBagBtn(CCObject*) {
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    if (role.max_card_size >= kCapacityLimit) {
        showErrorTips(kMaxBagSizeCode);
        close();
        return;
    }
    // Too little gold: the gold shortage dialog opens over the confirmation, which stays open.
    if (role.gold < kExpandCost) return GameServices::ui().showPurchaseDialog(kGoldShortage);
    RoleSenders::sendAddMaxCardSize();
    close();
}
