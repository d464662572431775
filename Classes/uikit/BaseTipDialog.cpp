#include "BaseTipDialog.h"

#include "CardAttributeUnit.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"

#include <utility>

using namespace engine;

BaseTipDialog::BaseTipDialog(const char* owner)
    : LayoutOwner(owner,
                  {{"m_pLabelName", &m_pLabelName}, {"m_pSpriteIcon", &m_pSpriteIcon}, {"m_pLabelDesc", &m_pLabelDesc}},
                  {{"onClickCloseBtn", &BaseTipDialog::onClickCloseBtn}}) {}

BaseTipDialog::BaseTipDialog(const char* owner, Members own)
    : LayoutOwner(owner, std::move(own), {{"onClickCloseBtn", &BaseTipDialog::onClickCloseBtn}}) {}

void BaseTipDialog::onClickCloseBtn(CCObject*) { close(); }

namespace {

// The child under the tag, or an empty sprite made for it at z-order -1.
CCSprite* childSprite(CCNode* parent, int tag) {
    if (CCSprite* existing = dynamic_cast<CCSprite*>(parent->getChildByTag(tag))) return existing;
    CCSprite* made = CCSprite::create();
    parent->addChild(made, -1, tag);
    return made;
}

}  // namespace

void BaseTipDialog::setIcon(const std::string& imagePath, int star) {
    const bool fresh = !m_pSpriteIcon->getChildByTag(kIconHolderTag);
    CCSprite* holder = childSprite(m_pSpriteIcon, kIconHolderTag);
    if (fresh) {
        const CCSize frame = m_pSpriteIcon->getContentSize();
        holder->setPosition(CCPoint(frame.width / 2, frame.height / 2));
    }
    CCSprite* background = childSprite(holder, kIconBackgroundTag);
    const std::string frameName = CardAttributeUnit::getSmallCardBgByStar(star);
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName.c_str())) {
        background->setDisplayFrame(frame);
        const CCSize size = background->getContentSize();
        background->setPosition(CCPoint(size.width / 2, size.height / 2));
    }
    m_imageLoader.loadImage(imagePath, holder, true, nullptr, nullptr);
}
