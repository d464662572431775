#include "CardComboSkillNode.h"

#include <string>

#include "CardInfo.h"
#include "CardSkillRows.h"
#include "CoreTableRecords.h"
#include "KnightComboSkillList.h"
#include "SlotInfo.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBLoading.h"
#include "tools/CCBMemberBinding.h"

using namespace engine;

CardComboSkillNode::~CardComboSkillNode() {
    CC_SAFE_RELEASE(m_pSkillRoot);
    CC_SAFE_RELEASE(m_pSkillTitle);
}

CardComboSkillNode* CardComboSkillNode::create() {
    auto* node = new CardComboSkillNode();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool CardComboSkillNode::init() {
    if (!CCLayer::init()) return false;
    CCNode* root = createNodeFromCCBI(layoutFile(), this);
    if (!root || !m_pSkillRoot || !m_pSkillTitle) return false;
    addChild(root);
    setContentSize(root->getContentSize());
    return true;
}

bool CardComboSkillNode::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    if (member == "m_pSkillRoot") return bindCCBMember(m_pSkillRoot, node, "CardComboSkillNode", name);
    if (member == "m_pSkillTitle") return bindCCBMember(m_pSkillTitle, node, "CardComboSkillNode", name);
    return false;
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
