#include "CardComboSkillNode.h"

#include "CardInfo.h"
#include "CardSkillRows.h"
#include "CoreTableRecords.h"
#include "KnightComboSkillList.h"
#include "LineupSlots.h"
#include "SlotInfo.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"

using namespace engine;

CardComboSkillNode::CardComboSkillNode()
    : BasePage("CardComboSkillNode", layoutFile(),
               {{"m_pSkillRoot", &m_pSkillRoot}, {"m_pSkillTitle", &m_pSkillTitle}}) {}

bool CardComboSkillNode::onLoaded() {
    setContentSize(getRootNode()->getContentSize());
    return true;
}

void CardComboSkillNode::setTitleByKind(int kind) {
    const char* title = kind == kCardTypeKnight ? "common_skill_title_1.png" : "common_skill_title_2.png";
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(title))
        m_pSkillTitle->setDisplayFrame(frame);
}

void CardComboSkillNode::setCardInfo(const CardInfo* card, int septLineup) {
    m_nSeptLineup = septLineup;
    m_pCardInfo = card;
    m_pCardCfg = card ? card->cfg : nullptr;
    if (m_pCardCfg) setTitleByKind(m_pCardCfg->card_type);
    showSkills();
}

void CardComboSkillNode::setCardCfg(const CardCfg* cfg) {
    m_pCardCfg = cfg;
    if (cfg) setTitleByKind(cfg->card_type);
    m_pCardInfo = nullptr;
    showSkills();
}

void CardComboSkillNode::showSkills() {
    m_bHasContent = CardSkillRows::hasCombos(m_pCardCfg);
    const SlotInfo* slot = m_pCardInfo ? findLineupSlotByCard(m_pCardInfo, m_nSeptLineup) : nullptr;
    CardSkillRows::show(m_pSkillRoot, m_pCardInfo, m_pCardCfg, slot);
}
