#include "BagListTableViewCell.h"

#include <cstdio>

#include "CardInfo.h"
#include "CardListRows.h"
#include "CoreTableRecords.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"

using namespace engine;

namespace {

const int kGodReincarnateIcon = 3;

}  // namespace

BagListTableViewCell* BagListTableViewCell::create() {
    auto* cell = new BagListTableViewCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

BagListTableViewCell::BagListTableViewCell()
    : LayoutOwner("BagListTableViewCell",
                  {{"m_pNameLevelLabel", &m_pNameLevelLabel},
                   {"m_pStarNode", &m_pStarNode},
                   {"m_pCardStatus", &m_pCardStatus},
                   {"m_pAvatarBtn", &m_pAvatarBtn},
                   {"m_pStrengthenButton", &m_pStrengthenBtn},
                   {"m_pExchangeBtn", &m_pExchangeBtn},
                   {"m_pReincarnateBtn", &m_pReincarnateBtn},
                   {"m_pReincarnateEquipBtn", &m_pReincarnateEquipBtn},
                   {"m_pReincarnateGodBtn", &m_pReincarnateGodBtn}},
                  {}) {}

void BagListTableViewCell::setCard(const CardInfo& card, bool inLineup) {
    const CardCfg* cfg = card.cfg;
    if (!cfg) return;
    char name[128];
    std::snprintf(name, sizeof name, "%s LV %d", cfg->name.c_str(), card.level);
    m_pNameLevelLabel->setString(name);
    for (int i = 1; i <= 5; ++i)
        if (CCNode* star = m_pStarNode->getChildByTag(i)) star->setVisible(i <= cfg->star);
    const bool knight = cfg->card_type == kCardTypeKnight;
    CCSpriteFrame* mark = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
        knight ? "mark_already_lineup.png" : "mark_already_equip.png");
    if (inLineup && mark) m_pCardStatus->setDisplayFrame(mark);
    m_pCardStatus->setVisible(inLineup);

    CardListRows::showAvatar(m_pAvatarBtn, *cfg, m_pImageLoader, kAvatarTag, kAvatarFrameTag, -1);
    const int id = static_cast<int>(card.id);
    for (CCMenuItem* button : {m_pAvatarBtn, m_pStrengthenBtn, m_pExchangeBtn, m_pReincarnateBtn,
                               m_pReincarnateEquipBtn, m_pReincarnateGodBtn})
        button->setUserObject(CCInteger::create(id));
    m_pExchangeBtn->setVisible(CardListRows::isExchangeable(card, inLineup));

    const bool belowTop = card.level < cfg->max_level;
    m_pStrengthenBtn->setVisible(belowTop);
    m_pReincarnateEquipBtn->setVisible(!belowTop && !knight);
    m_pReincarnateBtn->setVisible(!belowTop && knight);
    m_pReincarnateGodBtn->setVisible(!belowTop && knight && cfg->advance_icon >= kGodReincarnateIcon);
}
