#include "PreviewResult.h"

#include "CallbackTable.h"
#include "BattleDataModel.h"
#include "ComPurchaseDialog.h"
#include "ConfigDataManager.h"
#include "ConfirmDialog.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "GameServices.h"
#include "IGuideSteps.h"
#include "LootDataManager.h"
#include "MessageTips.h"
#include "QorvLanguage.h"
#include "RoleInfo.h"
#include "ChallengeSenders.h"
#include "LootSenders.h"
#include "RoleSenders.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"

using namespace engine;

namespace {

const int kPhysicalShortage = 2;
const int kCardBagFull = 10001;
const int kPlunderGuideStep = 48;
const int kLootGuideStep = 56;
const float kPieceScale = 0.8f;
const char* const kPlunderAward = "mainresource/icon/beCurrent/equip.png";

int guideStep() {
    IGuideSteps* guide = GameServices::guide();
    return guide ? guide->getCurrentGuideId() : -1;
}

}  // namespace

PreviewResult::PreviewResult()
    : LayoutOwner(
          "PreviewResult",
          {PageMember::optional("m_pLabelAttacker", &m_pLabelAttacker),
           PageMember::optional("m_pLabelDefence", &m_pLabelDefence),
           PageMember::optional("m_pLabelWinExp", &m_pLabelWinExp),
           PageMember::optional("m_pLabelWinMoney", &m_pLabelWinMoney),
           PageMember::optional("m_pLabelLoseExp", &m_pLabelLoseExp),
           PageMember::optional("m_pLabelLoseMoney", &m_pLabelLoseMoney),
           PageMember::optional("m_pLabelDesc", &m_pLabelDesc), PageMember::optional("m_pSpriteAward", &m_pSpriteAward),
           PageMember::optional("m_pLootBtn", &m_pLootBtn), PageMember::optional("m_pPlunderBtn", &m_pPlunderBtn)},
          {{"onClickPlunderBtn", &PreviewResult::onClickPlunderBtn},
           {"onClickCloseBtn", &PreviewResult::onClickCloseBtn}}) {}

PreviewResult* PreviewResult::showForPreviewRole() {
    PreviewResult* preview = createWithCCBI(layoutFile());
    if (!preview) return nullptr;
    preview->setup();
    preview->setRole(BattleDataModel::getInstance()->getPreviewRole());
    preview->show();
    return preview;
}

int PreviewResult::modeOfBattleType(int battleType) {
    if (battleType == 201 || battleType == 102) return kPlunderMode;
    if (battleType == 203 || battleType == 104) return kLootMode;
    return kNoMode;
}

int PreviewResult::chanceTextId(float chance) {
    if (chance <= 0.3f) return 13006;
    if (chance < 0.7f) return 13005;
    return 13004;
}

void PreviewResult::setLabel(CCLabelTTF* label, const std::string& text) {
    if (label) label->setString(text.c_str());
}

void PreviewResult::showAward(const std::string& picture, float scale) {
    CCNode* frame = m_pSpriteAward;
    if (!frame) return;
    CCSprite* award = CCSprite::create();
    const CCSize size = frame->getContentSize();
    award->setPosition(CCPoint(size.width * 0.5f, size.height * 0.5f));
    award->setScale(scale);
    frame->addChild(award, -1);
    m_imageLoader.loadImage(picture, award, nullptr, nullptr);
}

void PreviewResult::setRole(const PreviewRoleInfo& role) {
    m_roleId = unsigned(role.getId());
    setLabel(m_pLabelAttacker, DataManager::getInstance()->getRoleInfo().name);
    setLabel(m_pLabelDefence, role.getName());
    setLabel(m_pLabelWinExp, "+" + std::to_string(role.getWinExp() + role.getWinExpBonus()));
    setLabel(m_pLabelWinMoney, "+" + std::to_string(role.getWinMoney() + role.getWinMoneyBonus()));
    setLabel(m_pLabelLoseExp, "+" + std::to_string(role.getLoseExp()));
    setLabel(m_pLabelLoseMoney, "-" + std::to_string(role.getLoseMoney()));
    const int mode = modeOfBattleType(BattleDataModel::getInstance()->getResultKind());
    if (mode == kPlunderMode) fillPlunder();
    if (mode == kLootMode) fillLoot(role);
}

void PreviewResult::fillPlunder() {
    setLabel(m_pLabelDesc, QorvLanguage::getInstance()->getText(kPlunderText));
    showAward(kPlunderAward, 1.0f);
    if (m_pLootBtn) m_pLootBtn->setVisible(false);
    if (m_pPlunderBtn) m_pPlunderBtn->setVisible(true);
}

void PreviewResult::fillLoot(const PreviewRoleInfo& role) {
    if (m_pLootBtn) m_pLootBtn->setVisible(true);
    if (m_pPlunderBtn) m_pPlunderBtn->setVisible(false);
    LootDataManager* loots = LootDataManager::getInstance();
    const float chance =
        LootDataManager::getLootChance(DataManager::getInstance()->getRoleInfo().level, role.getLevel());
    const GameItemCfg* piece = ConfigDataManager::getInstance()->getGameItemCfg(int(loots->getLootItemId()));
    if (!piece) return;
    setLabel(m_pLabelDesc,
             QorvLanguage::getInstance()->getTextWithStrings(unsigned(chanceTextId(chance)), {piece->name.c_str()}));
    showAward(piece->icon_path, kPieceScale);
}

void PreviewResult::onClickPlunderBtn(CCObject*) {
    DataManager* data = DataManager::getInstance();
    if (data->getRoleInfo().physical == 0) {
        if (ComPurchaseDialog* shortage = ComPurchaseDialog::create(kPhysicalShortage)) shortage->show();
        return;
    }
    if (data->isCardBagFull()) return showErrorTips(kCardBagFull);
    if (LootDataManager::getInstance()->isInPeace()) {
        ConfirmDialog* confirm = ConfirmDialog::show(
            ConfirmDialog::kModeOkCancel, QorvLanguage::getInstance()->getText(kShieldConfirmText).c_str(), this,
            menu_selector(PreviewResult::attack), menu_selector(PreviewResult::onClickCloseBtn));
        // Cancelling the question closes the preview as well.
        if (confirm) confirm->setCloseCallback(menu_selector(PreviewResult::onClickCloseBtn));
        return;
    }
    attack();
}

bool PreviewResult::sendGuideStep(int step) {
    if (guideStep() != step) return false;
    RoleSenders::sendGuide(uint32_t(step), 0);
    return true;
}

void PreviewResult::attack(CCObject*) {
    const int mode = modeOfBattleType(BattleDataModel::getInstance()->getResultKind());
    if (mode == kPlunderMode && !sendGuideStep(kPlunderGuideStep)) ChallengeSenders::sendChallenge(m_roleId);
    if (mode == kLootMode && !sendGuideStep(kLootGuideStep))
        LootSenders::sendLoot(m_roleId, LootDataManager::getInstance()->getLootItemId());
    close();
}

void PreviewResult::onClickCloseBtn(CCObject*) { close(); }

void PreviewResult::close() {
    retain();  // a button's handler may still run on the dialog
    removeFromParentAndCleanup(true);
    autorelease();
}
