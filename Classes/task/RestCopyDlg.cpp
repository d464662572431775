#include "RestCopyDlg.h"

#include "DataManager.h"
#include "DungeonManager.h"
#include "EliteDungeonManager.h"
#include "QorvLanguage.h"
#include "DungeonSenders.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"

#include <string>

using namespace engine;

namespace {

const char kAngelImage[] = "mainresource/fight_result_dialog_angle.png";
const float kAvatarScale = 0.8f;
const unsigned kVipResetText = 34009;

void sendReset(qorv::DungeonManager*) { DungeonSenders::sendResetDungeon(); }
void sendReset(EliteDungeonManager*) { DungeonSenders::sendResetDungeonEx(); }

void setButtonTarget(CCMenuItem* button, CCObject* target, SEL_MenuHandler selector) {
    if (button) button->setTarget(target, selector);
}

}  // namespace

template <typename Manager>
CopyResetDialog<Manager>::CopyResetDialog()
    : LayoutOwner<CopyResetDialog, CCDialog>(
          "CopyResetDialog",
          {PageMember::optional("m_pAvatar", &m_pAvatar), PageMember::optional("m_pLabelDesc", &m_pLabelDesc),
           PageMember::optional("m_pLabelCostTitle", &m_pLabelCostTitle),
           PageMember::optional("buyMoney", &m_pBuyMoney), PageMember::optional("onRest", &m_pRestBtn),
           PageMember::optional("onThink", &m_pThinkBtn)}) {}

template <typename Manager>
void CopyResetDialog<Manager>::setupContent() {
    setButtonTarget(m_pRestBtn, this, menu_selector(CopyResetDialog::onButton));
    setButtonTarget(m_pThinkBtn, this, menu_selector(CopyResetDialog::onButton));
    if (m_pAvatar) {
        m_imageLoader.loadImage(kAngelImage, m_pAvatar, nullptr, nullptr);
        m_pAvatar->setScale(kAvatarScale);
    }
    CCLabelTTF* desc = m_pLabelDesc;
    CCLabelTTF* costTitle = m_pLabelCostTitle;
    CCLabelTTF* price = m_pBuyMoney;
    const int gold = Manager::getInstance()->getResetPrice();
    if (gold != 0) {
        if (price) {
            price->setString(std::to_string(gold).c_str());
            price->setVisible(true);
        }
        if (costTitle) costTitle->setVisible(true);
        return;
    }
    const std::string vip = "VIP" + std::to_string(DataManager::getInstance()->getRoleInfo().vip);
    if (desc) desc->setString(QorvLanguage::getInstance()->getTextWithStrings(kVipResetText, {vip.c_str()}).c_str());
    if (costTitle) costTitle->setVisible(false);
    if (price) price->setVisible(false);
}

template <typename Manager>
void CopyResetDialog<Manager>::onButton(CCObject* sender) {
    CCNode* button = dynamic_cast<CCNode*>(sender);
    if (button && button->getTag() == kResetTag) sendReset(Manager::getInstance());
    this->close();
}

template class CopyResetDialog<qorv::DungeonManager>;
template class CopyResetDialog<EliteDungeonManager>;
