#include "MiddleCardUnit.h"

#include <string>

#include "CardAttributeUnit.h"
#include "CoreTableRecords.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCAsynImageLoader.h"

using namespace engine;

namespace {

const int kStarCount = 5;

template <class Node>
bool bindMember(Node*& member, CCNode* node) {
    member = dynamic_cast<Node*>(node);
    return member != nullptr;
}

}  // namespace

MiddleCardUnit* MiddleCardUnit::create() {
    MiddleCardUnit* unit = new MiddleCardUnit;
    if (!unit->init()) {
        unit->release();
        return nullptr;
    }
    unit->autorelease();
    return unit;
}

bool MiddleCardUnit::onAssignCCBMemberVariable(CCObject* target, const char* memberName, CCNode* node) {
    if (target != this || !memberName) return false;
    const std::string name = memberName;
    if (name == "m_pAvatarBg") return bindMember(m_pAvatarBg, node);
    if (name == "m_pAvatar") return bindMember(m_pAvatar, node);
    if (name == "m_pName") return bindMember(m_pName, node);
    if (name == "m_pStarsNode") return bindMember(m_pStarsNode, node);
    return false;
}

void MiddleCardUnit::setCard(const CardCfg* row, CCAsynImageLoader* loader) {
    if (!row) return;
    const std::string frameName = CardAttributeUnit::getMiddleCardBgByStar(row->star);
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName.c_str());
    if (m_pAvatarBg && frame) m_pAvatarBg->setDisplayFrame(frame);
    if (m_pAvatar && loader) loader->loadImage(row->icon_path, m_pAvatar, false, nullptr, nullptr);
    if (m_pName) m_pName->setString(row->name.c_str());
    if (!m_pStarsNode) return;
    for (int tag = 1; tag <= kStarCount; ++tag)
        if (CCNode* star = m_pStarsNode->getChildByTag(tag)) star->setVisible(tag <= row->star);
}
