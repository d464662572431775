#include "LootPlayerTableViewCell.h"

#include "BattleDataModel.h"
#include "CallbackTable.h"
#include "CardIconFrame.h"
#include "ChildSprite.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "LootDataManager.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "PreviewResult.h"
#include "RoleInfo.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCTableViewExt.h"

#include <string>

using namespace engine;

LootPlayerTableViewCell::LootPlayerTableViewCell()
    : LayoutOwner("LootPlayerTableViewCell",
                  {{"m_pLabelName", &m_pLabelName},
                   {"m_pLabelLevel", &m_pLabelLevel},
                   {"m_pLabelAttack", &m_pLabelAttack},
                   {"m_pLabelDefence", &m_pLabelDefence},
                   {"m_pLabelProbabilityLow", &m_pLabelProbabilityLow},
                   {"m_pLabelProbabilityNormal", &m_pLabelProbabilityNormal},
                   {"m_pLabelProbabilityHigh", &m_pLabelProbabilityHigh},
                   {"m_pSpriteHead", &m_pSpriteHead},
                   PageMember::optional("m_pBtnRefresh", &m_pBtnRefresh)},
                  {{"onClickLootBtn", &LootPlayerTableViewCell::onClickLootBtn},
                   {"onClickRefreshBtn", &LootPlayerTableViewCell::onClickRefreshBtn}}) {}

int LootPlayerTableViewCell::chanceMark(float chance) {
    if (chance <= 0.3f) return 0;
    if (chance < 0.7f) return 1;
    return 2;
}

CCLabelTTF* LootPlayerTableViewCell::chanceLabel(int mark) const {
    CCLabelTTF* const labels[] = {m_pLabelProbabilityLow, m_pLabelProbabilityNormal, m_pLabelProbabilityHigh};
    return mark >= 0 && mark < 3 ? labels[mark] : nullptr;
}

void LootPlayerTableViewCell::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    members().unbindAll();
    const bool refreshRow = index + 1 >= table->m_uRowCount;
    loadCCBI(refreshRow ? refreshFile() : playerFile());
    if (!refreshRow) return refresh();
    if (m_pBtnRefresh) m_pBtnRefresh->setTarget(this, menu_selector(LootPlayerTableViewCell::onClickRefreshBtn));
}

void LootPlayerTableViewCell::refresh() {
    const std::vector<PreviewRoleInfo>& roles = LootDataManager::getInstance()->getLootRoles();
    const std::vector<PreviewKnightInfo>& knights = LootDataManager::getInstance()->getLootKnights();
    const size_t index = size_t(getRowIndex());
    if (index >= roles.size() || !members().allBound(playerFile())) return;
    const PreviewRoleInfo& role = roles[index];
    m_pLabelName->setString(role.getName().c_str());
    m_pLabelLevel->setString(("LV " + std::to_string(role.getLevel())).c_str());
    m_pLabelAttack->setString(
        (std::to_string(role.getMinAttack()) + "-" + std::to_string(role.getMaxAttack())).c_str());
    m_chance = LootDataManager::getLootChance(DataManager::getInstance()->getRoleInfo().level, role.getLevel());
    for (int mark = 0; mark < 3; ++mark) chanceLabel(mark)->setVisible(mark == chanceMark(m_chance));
    CCSprite* avatar = childSpriteOf(m_pSpriteHead, kAvatarTag, true);
    const int knight = index < knights.size() ? knights[index].getKnightInfoId() : 0;
    if (const HeroCfg* hero = ConfigDataManager::getInstance()->getHeroCfg(unsigned(knight)))
        showCardIcon(avatar, hero->star, hero->icon_path, m_pImageLoader);
}

void LootPlayerTableViewCell::onClickLootBtn(CCObject*) {
    const std::vector<PreviewRoleInfo>& roles = LootDataManager::getInstance()->getLootRoles();
    const std::vector<PreviewKnightInfo>& knights = LootDataManager::getInstance()->getLootKnights();
    const size_t index = size_t(getRowIndex());
    if (index >= roles.size()) return;
    BattleDataModel* battle = BattleDataModel::getInstance();
    battle->setPreviewRole(roles[index]);
    if (index < knights.size()) battle->setPreviewKnight(knights[index]);
    battle->setResultKind(kLootBattle);
    if (PreviewResult* preview = PreviewResult::createWithCCBI(PreviewResult::layoutFile())) {
        preview->setup();
        preview->setRole(roles[index]);
        preview->show();
    }
    Notification::post<kGuideProgress>();
}

void LootPlayerTableViewCell::onClickRefreshBtn(CCObject*) { LootDataManager::getInstance()->requestLootRoles(); }
