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

GuideLayer::GuideLayer()
    : BasePage("GuideLayer", layoutFile(),
               {{"m_pArrow", &m_pArrow},
                {"m_pLabelDesc", &m_pLabelDesc},
                {"m_pFrame", &m_pFrame},
                PageMember::optional("m_pMaskLayer", &m_pMaskLayer),
                PageMember::optional("m_pLabelPos", &m_pLabelPos),
                PageMember::optional("m_pLabelSize", &m_pLabelSize),
                PageMember::optional("m_pLabelIndex", &m_pLabelIndex),
                PageMember::optional("m_pLabelDir", &m_pLabelDir),
                PageMember::optional("m_pLabelPosTitle", &m_pLabelPosTitle),
                PageMember::optional("m_pLabelSizeTitle", &m_pLabelSizeTitle),
                PageMember::optional("m_pLabelArrowTitle", &m_pLabelArrowTitle)}) {}

bool GuideLayer::onLoaded() {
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
    BasePage::onEnter();
}

void GuideLayer::onExit() {
    m_bTouchRegistered = false;
    BasePage::onExit();
}
