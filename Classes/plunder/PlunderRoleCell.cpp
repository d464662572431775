#include "PlunderRoleCell.h"

#include "BattleDataModel.h"
#include "CardIconFrame.h"
#include "ComPurchaseDialog.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "MessageTips.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "PlunderData.h"
#include "PreviewResult.h"
#include "PreviewRoleInfo.h"
#include "QorvLanguage.h"
#include "RoleInfo.h"
#include "SceneManager.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBLoading.h"
#include "tools/CCBMemberBinding.h"

#include <cstring>
#include <string>

using namespace engine;

namespace {

const char* const kLayout = "ui_ccb/plunderinfo.ccbi";
const char* const kOwner = "PlunderRoleCell";
const int kDialogZOrder = 100;
const int kDialogTag = -1;
const int kPhysicalShortage = 2;
const int kCardBagFull = 10001;
const int kPlunderBattle = 201;
const float kBonusGap = 10.0f;

}  // namespace

PlunderRoleCell* PlunderRoleCell::create() {
    PlunderRoleCell* cell = new PlunderRoleCell();
    if (!cell->init()) {
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

PlunderRoleCell::~PlunderRoleCell() {
    CC_SAFE_RELEASE(m_pAvatarCell);
    CC_SAFE_RELEASE(m_pName);
    CC_SAFE_RELEASE(m_pLevel);
    CC_SAFE_RELEASE(m_pAttack);
    CC_SAFE_RELEASE(m_pDefence);
    CC_SAFE_RELEASE(m_pMoney);
    CC_SAFE_RELEASE(m_pLabelMoneyBouns);
    CC_SAFE_RELEASE(m_pPlunderBtn);
}

bool PlunderRoleCell::allBound() const {
    return m_pAvatarCell && m_pName && m_pLevel && m_pAttack && m_pDefence && m_pMoney && m_pLabelMoneyBouns &&
           m_pPlunderBtn;
}

bool PlunderRoleCell::init() {
    if (!CCLayer::init()) return false;
    CCNode* root = createNodeFromCCBI(kLayout, this);
    if (!root || !allBound()) {
        CCLog("PlunderRoleCell: %s cannot be read or lacks a member", kLayout);
        return false;
    }
    root->setPosition(CCPointZero);
    addChild(root);
    return true;
}

bool PlunderRoleCell::onAssignCCBMemberVariable(CCObject* target, const char* memberName, CCNode* node) {
    if (target != this || !memberName) return false;
    const std::string name = memberName;
    if (name == "m_pAvatarCell") return bindCCBMember(m_pAvatarCell, node, kOwner, memberName);
    if (name == "m_pName") return bindCCBMember(m_pName, node, kOwner, memberName);
    if (name == "m_pLevel") return bindCCBMember(m_pLevel, node, kOwner, memberName);
    if (name == "m_pAttack") return bindCCBMember(m_pAttack, node, kOwner, memberName);
    if (name == "m_pDefence") return bindCCBMember(m_pDefence, node, kOwner, memberName);
    if (name == "m_pMoney") return bindCCBMember(m_pMoney, node, kOwner, memberName);
    if (name == "m_pLabelMoneyBouns") return bindCCBMember(m_pLabelMoneyBouns, node, kOwner, memberName);
    if (name == "m_pPlunderBtn") return bindCCBMember(m_pPlunderBtn, node, kOwner, memberName);
    return false;
}

SEL_MenuHandler PlunderRoleCell::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target == this && name && std::strcmp(name, "onClickPlunderBtn") == 0)
        return menu_selector(PlunderRoleCell::onClickPlunderBtn);
    return nullptr;
}

void PlunderRoleCell::setRole(const PreviewRoleInfo& role, int knightInfoId) {
    m_roleId = role.getId();
    m_pPlunderBtn->setTag(m_roleId);
    if (const HeroCfg* hero = ConfigDataManager::getInstance()->getHeroCfg(unsigned(knightInfoId)))
        showCardIcon(cardIconSprite(m_pAvatarCell, kAvatarTag), hero->star, hero->icon_path, &m_imageLoader);
    m_pName->setString(role.getName().c_str());
    m_pLevel->setString(("LV " + std::to_string(role.getLevel())).c_str());
    m_pAttack->setString((std::to_string(role.getMinAttack()) + "-" + std::to_string(role.getMaxAttack())).c_str());
    m_pDefence->setString("?");
    m_pMoney->setString(std::to_string(role.getWinMoney() + role.getWinMoneyBonus()).c_str());
    const std::string bonus =
        "(" + QorvLanguage::getInstance()->getText(kBonusText) + "+" + std::to_string(role.getWinMoneyBonus()) + ")";
    m_pLabelMoneyBouns->setString(bonus.c_str());
    m_pLabelMoneyBouns->setPositionX(m_pMoney->getPositionX() + m_pMoney->getContentSize().width + kBonusGap);
}

void PlunderRoleCell::onClickPlunderBtn(CCObject* sender) {
    CCNode* button = dynamic_cast<CCNode*>(sender);
    if (!button) return;
    DataManager* data = DataManager::getInstance();
    if (data->getRoleInfo().physical == 0) {
        if (ComPurchaseDialog* shortage = ComPurchaseDialog::create(kPhysicalShortage))
            SceneManager::getInstance()->addChild(shortage, kDialogZOrder, kDialogTag);
        return;
    }
    if (data->isCardBagFull()) return showErrorTips(kCardBagFull);
    previewTarget(button->getTag());
}

void PlunderRoleCell::previewTarget(int roleId) {
    const PreviewRoleInfo* role = PlunderData::getInstance()->findRoleById(roleId);
    if (!role) return;
    PlunderData::getInstance()->setSelectedRoleId(roleId);
    BattleDataModel::getInstance()->setResultKind(kPlunderBattle);
    if (PreviewResult* preview = PreviewResult::createWithCCBI(PreviewResult::layoutFile())) {
        preview->setup();
        preview->setRole(*role);
        SceneManager::getInstance()->addChild(preview, kDialogZOrder, kDialogTag);
    }
    BattleDataModel::getInstance()->setPreviewRole(*role);
    NotificationManager::getInstance()->postNotification(kGuideProgress);
}
