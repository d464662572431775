#include "EquipCardListTableViewCell.h"

#include <string>

#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBMemberBinding.h"

using namespace engine;

EquipCardListTableViewCell* EquipCardListTableViewCell::create() {
    auto* cell = new EquipCardListTableViewCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

EquipCardListTableViewCell::~EquipCardListTableViewCell() {
    for (CCObject* member : std::initializer_list<CCObject*>{m_pNameLevelLabel, m_pStarNode, m_pCardStatus,
                                                             m_pAvatarBtn, m_pCellButton, m_pExchangeBtn})
        CC_SAFE_RELEASE(member);
}

bool EquipCardListTableViewCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this || !name) return false;
    const char* owner = "EquipCardListTableViewCell";
    const std::string member = name;
    if (member == "m_pNameLevelLabel") return bindCCBMember(m_pNameLevelLabel, node, owner, name);
    if (member == "m_pStarNode") return bindCCBMember(m_pStarNode, node, owner, name);
    if (member == "m_pCardStatus") return bindCCBMember(m_pCardStatus, node, owner, name);
    if (member == "m_pAvatarBtn") return bindCCBMember(m_pAvatarBtn, node, owner, name);
    if (member == "m_pCellButton") return bindCCBMember(m_pCellButton, node, owner, name);
    if (member == "m_pExchangeBtn") return bindCCBMember(m_pExchangeBtn, node, owner, name);
    return false;
}
