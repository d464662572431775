#include "CardAvatarInfoNode.h"

#include "CardInfo.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCProgress.h"

using namespace engine;

CardAvatarInfoNode::CardAvatarInfoNode()
    : BasePage("CardAvatarInfoNode", layoutFile(),
               {{"m_pDesc", &desc},
                {"m_pStarNode", &starNode},
                {"m_pRecarnateLevel", &recarnateLevel},
                {"m_pFaction", &faction},
                {"m_pName", &name},
                {"m_pExpProgress", &expProgress},
                {"m_pAvatarNode", &avatarNode},
                {"m_pLevel", &level},
                {"m_pAttackIcon", &attackIcon},
                {"m_pDefenseIcon", &defenseIcon},
                {"m_pAttackValue", &attackValue},
                {"m_pDefenseValue", &defenseValue}}),
      m_pImageLoader(new CCAsynImageLoader()) {}

CardAvatarInfoNode::~CardAvatarInfoNode() { m_pImageLoader->release(); }

bool CardAvatarInfoNode::onLoaded() {
    setContentSize(getRootNode()->getContentSize());
    return true;
}

void CardAvatarInfoNode::setCardCfg(const CardCfg* cfg) { CardBlockView::showCardCfg(*this, cfg, m_pImageLoader); }

void CardAvatarInfoNode::setCardInfo(const CardInfo* card) {
    if (!card) return;
    setCardCfg(card->cfg);
    CardBlockView::showCardState(*this, card);
}
