#include "CreateSeptDialog.h"

#include "BlackWords.h"
#include "CallbackTable.h"
#include "DataManager.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "QorvLanguage.h"
#include "RechargeDialog.h"
#include "SeptSenders.h"
#include "SeptConfig.h"
#include "SeptEditBox.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CharacterBoundaries.h"

using namespace engine;
using namespace engine::extension;

namespace {

const unsigned kTooLittleGoldText = 41018;
const unsigned kEmptyNameText = 41010;
const unsigned kBlackWordText = 43078;
const unsigned kNameTooLongText = 41011;
const uint32_t kPaidInGold = 1;
const int kRequestTimeout = 15;
const char* kInputBackground = "scale9sprite_input_bg.png";

}  // namespace

CreateSeptDialog::~CreateSeptDialog() {
    if (m_pEditBox) m_pEditBox->setDelegate(nullptr);
}

CreateSeptDialog::CreateSeptDialog()
    : LayoutOwner("CreateSeptDialog", {{"m_pLabelPlaceHolder", &m_pLabelPlaceHolder}, {"m_pInputNode", &m_pInputNode}},
                  {{"onClickCloseBtn", &CreateSeptDialog::onClickCloseBtn},
                   {"onClickCreateBtn", &CreateSeptDialog::onClickCreateBtn},
                   {"onClickRechargeBtn", &CreateSeptDialog::onClickRechargeBtn}}) {}

bool CreateSeptDialog::initEditBox() {
    m_pEditBox = createSeptEditBox(m_pInputNode, m_pLabelPlaceHolder, kInputBackground,
                                   m_pLabelPlaceHolder->getFontName(), this);
    return true;
}

unsigned CreateSeptDialog::nameRefusal(const std::string& name, int gold, int price) {
    if (gold < price) return kTooLittleGoldText;
    if (name.empty()) return kEmptyNameText;
    if (containsBlackWord(name.c_str())) return kBlackWordText;
    if (characterBoundaries(name).size() - 1 > size_t(kMaxNameCharacters)) return kNameTooLongText;
    return 0;
}

void CreateSeptDialog::onClickCreateBtn(CCObject*) {
    const std::string name = m_pEditBox ? m_pEditBox->getText() : "";
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    const unsigned refusal =
        nameRefusal(name, role.purchased_gold + role.presented_gold, SeptConfig::getInstance()->getCreateSeptGold());
    if (refusal != 0) {
        showMessageTips(QorvLanguage::getInstance()->getText(refusal).c_str());
        return;
    }
    SeptSenders::sendCreateSept(name.c_str(), kPaidInGold);
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
    close();
}

// A player who has recharged before gets the recharge list, a first-timer the first-charge offer;
// the creation dialog stays open under it.
void CreateSeptDialog::onClickRechargeBtn(CCObject*) {
    if (DataManager::getInstance()->getRoleInfo().recharge_count != 0)
        RechargeDialog::showDialog();
    else
        GameServices::ui().showFirstChargeDialog();
}
