#include "com/ZintProgress.h"

#include <cmath>
#include <cstdio>

#include "CCBReader/CCBReader.h"
#include "CCBReader/CCNodeLoaderLibrary.h"
#include "actions/CCCallFunc.h"
#include "actions/CCSequence.h"
#include "label_nodes/CCLabelTTF.h"
#include "misc_nodes/CCProgressTimer.h"
#include "misc_nodes/CCProgressTo.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCProgress.h"

using namespace engine;
using namespace engine::extension;

namespace {

enum { kBarSpriteTag = 1, kLabelTag = 2, kLabelZOrder = 2 };

// Beyond this share of the total an animated bar stays where it is.
const float kAnimatedLimit = 1.01f;

}  // namespace

ZintProgress* ZintProgress::create(const char* fileName, bool animated) {
    ZintProgress* progress = new ZintProgress();
    return ccFinishCreate(progress, progress->initWithFile(fileName, animated));
}

bool ZintProgress::initWithFile(const char* fileName, bool animated) {
    if (!CCNode::init()) {
        return false;
    }
    CCBReader* reader = new CCBReader(CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary(), nullptr, nullptr, nullptr);
    CCNode* tree = reader->readNodeGraphFromFile(fileName, this);
    reader->release();
    if (!tree) {
        CCLog("ZintProgress: no node tree in %s", fileName);
        return false;
    }
    CCSprite* sprite = dynamic_cast<CCSprite*>(tree->getChildByTag(kBarSpriteTag));
    if (!sprite) {
        CCLog("ZintProgress: no bar sprite in %s", fileName);
        return false;
    }
    addChild(tree);
    CCNode* text = tree->getChildByTag(kLabelTag);
    if (text) {
        text->_setZOrder(kLabelZOrder);
    }
    sprite->retain();
    sprite->removeFromParentAndCleanup(false);
    m_progressTimer = CCProgress::createBarTimer(sprite);
    m_progressTimer->setAnchorPoint(CCPoint(0.0f, 0.0f));
    tree->addChild(m_progressTimer);
    sprite->release();
    m_animated = animated;
    return true;
}

void ZintProgress::setCompletionCallback(SEL_ZintProgressCompleted callback, CCObject* target) {
    m_callback = callback;
    m_callbackTarget = target;
}

CCNode* ZintProgress::label() {
    CCNode* tree = m_progressTimer ? m_progressTimer->getParent() : nullptr;
    return tree ? tree->getChildByTag(kLabelTag) : nullptr;
}

void ZintProgress::setLabelVisible(bool visible) {
    if (CCNode* text = label()) {
        text->setVisible(visible);
    }
}

void ZintProgress::setProgress(int current, int total, const char* text) {
    if (CCLabelTTF* caption = dynamic_cast<CCLabelTTF*>(label())) {
        if (text && text[0] != '\0') {
            caption->setString(text);
        } else {
            char numbers[64];
            std::snprintf(numbers, sizeof numbers, "%d/%d", current, total);
            caption->setString(numbers);
        }
    }
    // An empty bar when there is no total.
    const float share = total == 0 ? 0.0f : static_cast<float>(current) / static_cast<float>(total);
    const float percent = share * 100.0f;
    if (!m_animated) {
        m_progressTimer->setPercentage(percent);
    } else if (share < kAnimatedLimit) {
        float seconds = m_duration * std::fabs(percent - m_progressTimer->getPercentage()) / 100.0f;
        m_progressTimer->runAction(
            CCSequence::create(CCProgressTo::create(seconds, percent),
                               CCCallFunc::create(this, callfunc_selector(ZintProgress::completed)), nullptr));
    }
}

void ZintProgress::completed() {
    if (m_callbackTarget && m_callback) {
        (m_callbackTarget->*m_callback)(this);
    }
}

void ZintProgress::setContentSize(const CCSize& size) {
    CCNode::setContentSize(size);
    if (!m_progressTimer) {
        return;
    }
    const CCSize& previous = m_progressTimer->getContentSize();
    if (previous.width > 0.0f && previous.height > 0.0f) {
        m_progressTimer->setScaleX(size.width / previous.width);
        m_progressTimer->setScaleY(size.height / previous.height);
    }
    if (CCLabelTTF* caption = dynamic_cast<CCLabelTTF*>(label())) {
        caption->setAnchorPoint(CCPoint(0.5f, 0.5f));
        caption->setPosition(CCPoint(size.width / 2, size.height / 2));
        caption->setFontSize(size.height * 1.2f);
    }
}
