#include "CardItemInfoNode.h"

#include "CardItemInfoCell.h"
#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "SkillInfo.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBLoading.h"

using namespace engine;
using namespace engine::extension;

namespace {

const float kListWidth = 558.0f;
const float kLineHeight = 28.0f;
const float kFrameHeight = 56.0f;
const float kTitleInset = 10.0f;
const float kFirstLineOffset = 20.0f;

}  // namespace

CardItemInfoNode::CardItemInfoNode()
    : LayoutOwner("CardItemInfoNode", {{"m_pSpriteBG", &m_pSpriteBG}, {"m_pSpriteTitle", &m_pSpriteTitle}}, {}) {}

CardItemInfoNode* CardItemInfoNode::create() {
    auto* node = new CardItemInfoNode();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool CardItemInfoNode::init() {
    if (!CCNode::init()) return false;
    CCNode* root = createNodeFromCCBI(layoutFile(), this);
    if (!root || !members().allBound(layoutFile())) return false;
    addChild(root);
    setContentSize(root->getContentSize());
    return true;
}

CCSize CardItemInfoNode::listSize(size_t lines) {
    return CCSize(kListWidth, kLineHeight * static_cast<float>(lines) + kFrameHeight);
}

float CardItemInfoNode::lineY(float listHeight, size_t line) {
    return listHeight - kFirstLineOffset - kLineHeight * static_cast<float>(line + 1);
}

void CardItemInfoNode::setSkillInfos(const std::vector<SkillInfo>& infos) {
    m_listSize = listSize(infos.size());
    m_pSpriteTitle->setPosition(CCPoint(m_pSpriteTitle->getContentSize().width / 2 + kTitleInset, m_listSize.height));
    m_pSpriteBG->setContentSize(m_listSize);
    setContentSize(m_listSize);
    for (size_t i = 0; i < infos.size(); ++i) {
        CardItemInfoCell* cell = CardItemInfoCell::create();
        if (!cell) continue;
        cell->setSkillInfo(infos[i]);
        cell->setPosition(CCPoint(0, lineY(m_listSize.height, i)));
        addChild(cell);
    }
}

void CardItemInfoNode::setTitleFrame(const char* frameName) {
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName))
        m_pSpriteTitle->setDisplayFrame(frame);
}
