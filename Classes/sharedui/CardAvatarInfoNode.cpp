#include "CardAvatarInfoNode.h"

#include <string>

#include "CardInfo.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCBLoading.h"
#include "tools/CCBMemberBinding.h"
#include "tools/CCProgress.h"

using namespace engine;

CardAvatarInfoNode::CardAvatarInfoNode() : m_pImageLoader(new CCAsynImageLoader()) {}

CardAvatarInfoNode::~CardAvatarInfoNode() {
    CC_SAFE_RELEASE(m_members.desc);
    CC_SAFE_RELEASE(m_members.starNode);
    CC_SAFE_RELEASE(m_members.recarnateLevel);
    CC_SAFE_RELEASE(m_members.faction);
    CC_SAFE_RELEASE(m_members.name);
    CC_SAFE_RELEASE(m_members.expProgress);
    CC_SAFE_RELEASE(m_members.avatarNode);
    CC_SAFE_RELEASE(m_members.level);
    CC_SAFE_RELEASE(m_members.attackIcon);
    CC_SAFE_RELEASE(m_members.defenseIcon);
    CC_SAFE_RELEASE(m_members.attackValue);
    CC_SAFE_RELEASE(m_members.defenseValue);
    m_pImageLoader->release();
}

CardAvatarInfoNode* CardAvatarInfoNode::create() {
    auto* node = new CardAvatarInfoNode();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool CardAvatarInfoNode::init() {
    if (!CCLayer::init()) return false;
    CCNode* root = createNodeFromCCBI(layoutFile(), this);
    if (!root || !allBound()) return false;
    addChild(root);
    setContentSize(root->getContentSize());
    return true;
}

bool CardAvatarInfoNode::allBound() const {
    const CardBlockMembers& m = m_members;
    return m.desc && m.starNode && m.recarnateLevel && m.faction && m.name && m.expProgress && m.avatarNode &&
           m.level && m.attackIcon && m.defenseIcon && m.attackValue && m.defenseValue;
}

bool CardAvatarInfoNode::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    const char* owner = "CardAvatarInfoNode";
    if (member == "m_pDesc") return bindCCBMember(m_members.desc, node, owner, name);
    if (member == "m_pStarNode") return bindCCBMember(m_members.starNode, node, owner, name);
    if (member == "m_pRecarnateLevel") return bindCCBMember(m_members.recarnateLevel, node, owner, name);
    if (member == "m_pFaction") return bindCCBMember(m_members.faction, node, owner, name);
    if (member == "m_pName") return bindCCBMember(m_members.name, node, owner, name);
    if (member == "m_pExpProgress") return bindCCBMember(m_members.expProgress, node, owner, name);
    if (member == "m_pAvatarNode") return bindCCBMember(m_members.avatarNode, node, owner, name);
    if (member == "m_pLevel") return bindCCBMember(m_members.level, node, owner, name);
    if (member == "m_pAttackIcon") return bindCCBMember(m_members.attackIcon, node, owner, name);
    if (member == "m_pDefenseIcon") return bindCCBMember(m_members.defenseIcon, node, owner, name);
    if (member == "m_pAttackValue") return bindCCBMember(m_members.attackValue, node, owner, name);
    if (member == "m_pDefenseValue") return bindCCBMember(m_members.defenseValue, node, owner, name);
    return false;
}

void CardAvatarInfoNode::setCardCfg(const CardCfg* cfg) { CardBlockView::showCardCfg(m_members, cfg, m_pImageLoader); }

void CardAvatarInfoNode::setCardInfo(const CardInfo* card) {
    if (!card) return;
    setCardCfg(card->cfg);
    CardBlockView::showCardState(m_members, card);
}
