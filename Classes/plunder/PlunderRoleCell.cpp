#include "PlunderRoleCell.h"

#include "BattleDataModel.h"
#include "CallbackTable.h"
#include "CardIconFrame.h"
#include "ChildSprite.h"
#include "ComPurchaseDialog.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "PlunderData.h"
#include "PreviewResult.h"
#include "PreviewRoleInfo.h"
#include "QorvLanguage.h"
#include "RoleInfo.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"

#include <cstring>
#include <string>

using namespace engine;

namespace {

const char* const kLayout = "ui_ccb/plunderinfo.ccbi";
const char* const kOwner = "PlunderRoleCell";
const int kPhysicalShortage = 2;
const int kCardBagFull = 10001;
const int kPlunderBattle = 201;
const float kBonusGap = 10.0f;

}  // namespace

PlunderRoleCell::PlunderRoleCell()
    : BasePage(kOwner, kLayout,
               {{"m_pAvatarCell", &m_pAvatarCell},
                {"m_pName", &m_pName},
                {"m_pLevel", &m_pLevel},
                {"m_pAttack", &m_pAttack},
                {"m_pDefence", &m_pDefence},
                {"m_pMoney", &m_pMoney},
                {"m_pLabelMoneyBouns", &m_pLabelMoneyBouns},
                {"m_pPlunderBtn", &m_pPlunderBtn}},
               CallbackTable<PlunderRoleCell>({{"onClickPlunderBtn", &PlunderRoleCell::onClickPlunderBtn}})) {}

bool PlunderRoleCell::onLoaded() {
    getRootNode()->setPosition(CCPointZero);
    return true;
}

void PlunderRoleCell::setRole(const PreviewRoleInfo& role, int knightInfoId) {
    m_roleId = role.getId();
    m_pPlunderBtn->setTag(m_roleId);
    if (const HeroCfg* hero = ConfigDataManager::getInstance()->getHeroCfg(unsigned(knightInfoId)))
        showCardIcon(childSpriteOf(m_pAvatarCell, kAvatarTag, true), hero->star, hero->icon_path, &m_imageLoader);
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
        if (ComPurchaseDialog* shortage = ComPurchaseDialog::create(kPhysicalShortage)) shortage->show();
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
        preview->show();
    }
    BattleDataModel::getInstance()->setPreviewRole(*role);
    Notification::post<kGuideProgress>();
}
