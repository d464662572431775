#include "MiddleCardUnit.h"

#include "CardIconFrame.h"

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

MiddleCardUnit::MiddleCardUnit()
    : LayoutOwner("MiddleCardUnit",
                  {PageMember::optional("m_pAvatarBg", &m_pAvatarBg), PageMember::optional("m_pAvatar", &m_pAvatar),
                   PageMember::optional("m_pName", &m_pName), PageMember::optional("m_pStarsNode", &m_pStarsNode)},
                  {}) {}

void MiddleCardUnit::setCard(const CardCfg* row, CCAsynImageLoader* loader) {
    if (!row) return;
    const std::string frameName = CardAttributeUnit::getMiddleCardBgByStar(row->star);
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName.c_str());
    if (m_pAvatarBg && frame) {
        m_pAvatarBg->setDisplayFrame(frame);
        fitCardFrame(m_pAvatarBg, getContentSize());
    }
    if (m_pAvatar && loader) loader->loadImage(row->icon_path, m_pAvatar, false, nullptr, nullptr);
    if (m_pName) m_pName->setString(row->name.c_str());
    if (!m_pStarsNode) return;
    for (int tag = 1; tag <= kStarCount; ++tag)
        if (CCNode* star = m_pStarsNode->getChildByTag(tag)) star->setVisible(tag <= row->star);
}
