#include "BaseTipDialog.h"

#include "CallbackTable.h"
#include "CardAttributeUnit.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBMemberBinding.h"
#include "tools/CCBOwner.h"

using namespace engine;

BaseTipDialog::~BaseTipDialog() {
    CC_SAFE_RELEASE(m_pLabelName);
    CC_SAFE_RELEASE(m_pSpriteIcon);
    CC_SAFE_RELEASE(m_pLabelDesc);
}

template <class Node>
bool BaseTipDialog::bindMember(Node*& member, const char* name) {
    CCNode* node = dynamic_cast<CCNode*>(getCCBOwner()->getMemberVariable(name));
    return node && bindCCBMember(member, node, className(), name);
}

template bool BaseTipDialog::bindMember<CCLabelTTF>(CCLabelTTF*&, const char*);

bool BaseTipDialog::bindMembers() {
    return bindMember(m_pLabelName, "m_pLabelName") && bindMember(m_pSpriteIcon, "m_pSpriteIcon") &&
           bindMember(m_pLabelDesc, "m_pLabelDesc");
}

void BaseTipDialog::onLoaded() {
    CCDialog::onLoaded();
    m_bBound = getRootNode() && bindMembers();
}

SEL_MenuHandler BaseTipDialog::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    static const CallbackTable<BaseTipDialog> callbacks({{"onClickCloseBtn", &BaseTipDialog::onClickCloseBtn}});
    return callbacks.menu(target, this, name);
}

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
