#include "TreasureBoxAwardDialog.h"

#include "CallbackTable.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "label_nodes/CCLabelTTF.h"

#include <string>

using namespace engine;

namespace {

const char kOwner[] = "TreasureBoxAwardDialog";

}  // namespace

TreasureBoxAwardDialog::TreasureBoxAwardDialog()
    : LayoutOwner(kOwner,
                  {{"m_pLabelGetGold", &m_pLabelGetGold},
                   {"m_pLabelEarnGold", &m_pLabelEarnGold},
                   {"m_pLabelThrowCount", &m_pLabelThrowCount}},
                  {{"onClickConfirmBtn", &TreasureBoxAwardDialog::onClickConfirmBtn},
                   {"onClickCloseBtn", &TreasureBoxAwardDialog::onClickCloseBtn}}) {}

void TreasureBoxAwardDialog::showResult(int goldWon, int goldChange, int boxesLeft) {
    show();
    m_pLabelGetGold->setString(std::to_string(goldWon).c_str());
    m_pLabelEarnGold->setString(std::to_string(goldChange).c_str());
    m_pLabelThrowCount->setString(std::to_string(boxesLeft).c_str());
}

void TreasureBoxAwardDialog::onClickConfirmBtn(CCObject*) {
    Notification::post<kOpenNextBox>();
    close();
}

void TreasureBoxAwardDialog::onClickCloseBtn(CCObject*) { close(); }
