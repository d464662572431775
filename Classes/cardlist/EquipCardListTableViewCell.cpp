#include "EquipCardListTableViewCell.h"

#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"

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

EquipCardListTableViewCell::EquipCardListTableViewCell()
    : LayoutOwner(
          "EquipCardListTableViewCell",
          {PageMember::optional("m_pNameLevelLabel", &m_pNameLevelLabel),
           PageMember::optional("m_pStarNode", &m_pStarNode), PageMember::optional("m_pCardStatus", &m_pCardStatus),
           PageMember::optional("m_pAvatarBtn", &m_pAvatarBtn), PageMember::optional("m_pCellButton", &m_pCellButton),
           PageMember::optional("m_pExchangeBtn", &m_pExchangeBtn)},
          {}) {}
