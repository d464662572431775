#include "BagListTableViewCell.h"

#include <cstdio>
#include <string>

#include "CardInfo.h"
#include "CardListRows.h"
#include "CoreTableRecords.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBMemberBinding.h"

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

BagListTableViewCell::~BagListTableViewCell() {
    for (CCObject* member : std::initializer_list<CCObject*>{
             m_pNameLevelLabel, m_pStarNode, m_pCardStatus, m_pAvatarBtn, m_pStrengthenBtn, m_pExchangeBtn,
             m_pReincarnateBtn, m_pReincarnateEquipBtn, m_pReincarnateGodBtn})
        CC_SAFE_RELEASE(member);
}

bool BagListTableViewCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this || !name) return false;
    const char* owner = "BagListTableViewCell";
    const std::string member = name;
    if (member == "m_pNameLevelLabel") return bindCCBMember(m_pNameLevelLabel, node, owner, name);
    if (member == "m_pStarNode") return bindCCBMember(m_pStarNode, node, owner, name);
    if (member == "m_pCardStatus") return bindCCBMember(m_pCardStatus, node, owner, name);
    if (member == "m_pAvatarBtn") return bindCCBMember(m_pAvatarBtn, node, owner, name);
    if (member == "m_pStrengthenButton") return bindCCBMember(m_pStrengthenBtn, node, owner, name);
    if (member == "m_pExchangeBtn") return bindCCBMember(m_pExchangeBtn, node, owner, name);
    if (member == "m_pReincarnateBtn") return bindCCBMember(m_pReincarnateBtn, node, owner, name);
    if (member == "m_pReincarnateEquipBtn") return bindCCBMember(m_pReincarnateEquipBtn, node, owner, name);
    if (member == "m_pReincarnateGodBtn") return bindCCBMember(m_pReincarnateGodBtn, node, owner, name);
    return false;
}

bool BagListTableViewCell::allBound() const {
    return m_pNameLevelLabel && m_pStarNode && m_pCardStatus && m_pAvatarBtn && m_pStrengthenBtn && m_pExchangeBtn &&
           m_pReincarnateBtn && m_pReincarnateEquipBtn && m_pReincarnateGodBtn;
}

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
