#include "GuideLayer.h"

#include "CCDirector.h"
#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "GuideConfigTable.h"
#include "TransparentMaskLayer.h"
#include "actions/CCMoveTo.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCSequence.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBLoading.h"
#include "tools/CCBMemberBinding.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCDialogStack.h"
#include "touch_dispatcher/CCTouch.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const int kPriorityAboveDialogs = 5;
const float kTextOffset = 65.0f;
const float kBobDistance = 20.0f;
const float kBobTime = 1.0f;

const GuideCfg* rowOfStep(int step) { return GuideConfigTable::getInstance()->getGuideCfgByStep(step); }

}  // namespace

GuideLayer* GuideLayer::create() {
    GuideLayer* layer = new GuideLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

GuideLayer::~GuideLayer() {
    CC_SAFE_RELEASE(m_pArrow);
    CC_SAFE_RELEASE(m_pLabelDesc);
    CC_SAFE_RELEASE(m_pFrame);
    CC_SAFE_RELEASE(m_pMaskLayer);
    CC_SAFE_RELEASE(m_pLabelPos);
    CC_SAFE_RELEASE(m_pLabelSize);
    CC_SAFE_RELEASE(m_pLabelIndex);
    CC_SAFE_RELEASE(m_pLabelDir);
    CC_SAFE_RELEASE(m_pLabelPosTitle);
    CC_SAFE_RELEASE(m_pLabelSizeTitle);
    CC_SAFE_RELEASE(m_pLabelArrowTitle);
}

bool GuideLayer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    const char* owner = "GuideLayer";
    if (member == "m_pArrow") return bindCCBMember(m_pArrow, node, owner, name);
    if (member == "m_pLabelDesc") return bindCCBMember(m_pLabelDesc, node, owner, name);
    if (member == "m_pFrame") return bindCCBMember(m_pFrame, node, owner, name);
    if (member == "m_pMaskLayer") return bindCCBMember(m_pMaskLayer, node, owner, name);
    if (member == "m_pLabelPos") return bindCCBMember(m_pLabelPos, node, owner, name);
    if (member == "m_pLabelSize") return bindCCBMember(m_pLabelSize, node, owner, name);
    if (member == "m_pLabelIndex") return bindCCBMember(m_pLabelIndex, node, owner, name);
    if (member == "m_pLabelDir") return bindCCBMember(m_pLabelDir, node, owner, name);
    if (member == "m_pLabelPosTitle") return bindCCBMember(m_pLabelPosTitle, node, owner, name);
    if (member == "m_pLabelSizeTitle") return bindCCBMember(m_pLabelSizeTitle, node, owner, name);
    if (member == "m_pLabelArrowTitle") return bindCCBMember(m_pLabelArrowTitle, node, owner, name);
    return false;
}

bool GuideLayer::init() {
    if (!CCLayer::init()) return false;
    CCNode* root = createNodeFromCCBI(layoutFile(), this);
    if (!root || !m_pArrow || !m_pLabelDesc || !m_pFrame) {
        CCLog("GuideLayer: %s lacks its arrow, text or frame", layoutFile());
        return false;
    }
    addChild(root);
    setTouchEnabled(true);
    setTouchMode(kCCTouchesOneByOne);
    setTouchPriority(CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority - kPriorityAboveDialogs);
    hideValueLabels();
    m_pFrame->setVisible(false);
    return true;
}

void GuideLayer::hideValueLabels() {
    for (CCLabelTTF* label : {m_pLabelPos, m_pLabelSize, m_pLabelIndex, m_pLabelDir, m_pLabelPosTitle,
                              m_pLabelSizeTitle, m_pLabelArrowTitle}) {
        if (label) label->setVisible(false);
    }
}

void GuideLayer::showStep(int step) {
    TransparentMaskLayer::getInstance()->hide();
    if (!m_bShown) {
        m_bShown = true;
        retain();
    }
    m_nStep = step;
    const GuideCfg* row = rowOfStep(step);
    if (!row) return;
    m_window = CCRect(float(row->maskx), float(row->masky), float(row->maskw), float(row->maskh));
    m_pArrow->setPosition(CCPoint(float(row->directx), float(row->directy)));
    setArrowDirection(row->directtype);
    m_pFrame->setContentSize(m_window.size);
    m_pFrame->setPosition(m_window.origin);
    m_pLabelDesc->setString(row->arrow_text.c_str());
    setScale(CCCustomUtils::getScreenFitScale());
    if (!getParent()) {
        if (CCScene* scene = CCDirector::sharedDirector()->getRunningScene()) scene->addChild(this, kZOrder);
    }
    if (!m_bTouchRegistered) {
        m_bTouchRegistered = true;
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
    }
    runArrowAction(row->directtype);
}

void GuideLayer::setArrowDirection(int direction) {
    const CCPoint arrow = m_pArrow->getPosition();
    const bool down = direction == kArrowDown;
    m_pArrow->setRotation(down ? 180.0f : 0.0f);
    m_pLabelDesc->setPosition(CCPoint(arrow.x, arrow.y + (down ? -kTextOffset : kTextOffset)));
}

void GuideLayer::runArrowAction(int direction) {
    const float bob = direction == kArrowDown ? -kBobDistance : kBobDistance;
    for (CCNode* node : {static_cast<CCNode*>(m_pArrow), static_cast<CCNode*>(m_pLabelDesc)}) {
        const CCPoint from = node->getPosition();
        const CCPoint to(from.x, from.y + bob);
        node->stopAllActions();
        node->runAction(CCRepeatForever::create(
            CCSequence::create(CCMoveTo::create(kBobTime, to), CCMoveTo::create(kBobTime, from), nullptr)));
    }
}

bool GuideLayer::ccTouchBegan(CCTouch* touch, CCEvent*) {
    const GuideCfg* row = rowOfStep(m_nStep);
    if (!row || row->is_weak_guide) {
        m_pArrow->setVisible(false);
        m_pLabelDesc->setVisible(false);
        m_pFrame->setVisible(false);
        return false;
    }
    const CCPoint point = convertTouchToNodeSpace(touch);
    const bool inside = point.x >= m_window.getMinX() && point.x <= m_window.getMaxX() &&
                        point.y >= m_window.getMinY() && point.y <= m_window.getMaxY();
    if (inside) m_pFrame->setVisible(false);
    return !inside;
}

void GuideLayer::removeLayer() {
    // A layer whose page is already gone has no page left to protect until the next step.
    const bool onPage = getParent() != nullptr;
    const GuideCfg* next = rowOfStep(++m_nStep);
    if (onPage && next && !next->is_weak_guide) TransparentMaskLayer::getInstance()->show();
    retain();  // outlives its parent for the rest of this call
    removeFromParentAndCleanup(true);
    m_bTouchRegistered = false;
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    if (m_bShown) {
        m_bShown = false;
        release();
    }
    release();
}

void GuideLayer::onEnter() {
    if (m_bTouchRegistered) CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    m_bTouchRegistered = true;
    CCLayer::onEnter();
}

void GuideLayer::onExit() {
    m_bTouchRegistered = false;
    CCLayer::onExit();
}
