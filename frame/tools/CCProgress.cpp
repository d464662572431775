#include "tools/CCProgress.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "CCBReader/CCBValue.h"
#include "actions/CCCallFunc.h"
#include "actions/CCSequence.h"
#include "cocoa/CCArray.h"
#include "label_nodes/CCLabelTTF.h"
#include "misc_nodes/CCProgressFromTo.h"
#include "misc_nodes/CCProgressTimer.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"

using namespace engine;
using namespace engine::extension;

namespace {

const int kLabelZOrder = 1000;

// current / total in percent; an empty bar when there is no total.
float percentOf(int current, int total) {
    if (total == 0) {
        return 0.0f;
    }
    return static_cast<float>(current) / static_cast<float>(total) * 100.0f;
}

// Binds node to member when it has the type; a missing or mistyped node is reported and left unbound.
template <typename T>
bool bindMember(T*& member, CCNode* node, const char* memberName) {
    T* typed = dynamic_cast<T*>(node);
    if (!typed) {
        CCLogError("CCProgress: %s is missing or of the wrong type", memberName);
        return false;
    }
    member = typed;
    return true;
}

}  // namespace

CCProgress* CCProgress::create() {
    CCProgress* progress = new CCProgress();
    return ccFinishCreate(progress, progress->init());
}

CCProgressTimer* CCProgress::createBarTimer(CCSprite* sprite) {
    CCProgressTimer* timer = CCProgressTimer::create(sprite);
    timer->setType(kCCProgressTimerTypeBar);
    timer->setMidpoint(CCPoint(0.0f, 0.0f));
    timer->setBarChangeRate(CCPoint(1.0f, 0.0f));
    return timer;
}

bool CCProgress::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this) {
        return false;
    }
    if (std::strcmp(name, "labelttf") == 0) {
        return bindMember(m_pProgresLabel, node, "m_pProgresLabel");
    }
    if (std::strcmp(name, "sprite") == 0) {
        return bindMember(m_pProgressSprite, node, "m_pProgressSprite");
    }
    if (std::strcmp(name, "top") == 0) {
        return bindMember(m_pSpriteTop, node, "m_pSpriteTop");
    }
    if (std::strcmp(name, "bottom") == 0) {
        return bindMember(m_pSpriteBottom, node, "m_pSpriteBottom");
    }
    return false;
}

bool CCProgress::onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) {
    if (target != this) {
        return false;
    }
    if (std::strcmp(name, "AutoPlay") == 0) {
        m_animated = value->getBoolValue();
        return true;
    }
    if (std::strcmp(name, "Duration") == 0) {
        m_duration = value->getFloatValue();
        return true;
    }
    return false;
}

void CCProgress::setCompletionCallback(SEL_ProgressCompleted callback, CCObject* target) {
    m_callback = callback;
    m_callbackTarget = target;
}

void CCProgress::setProgressImage(const char* frameName) {
    if (!m_pProgressSprite) {
        return;
    }
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
    if (!frame) {
        return;
    }
    CCPoint anchor = m_pProgressSprite->getAnchorPoint();
    m_pProgressSprite->initWithSpriteFrame(frame);
    m_pProgressSprite->setAnchorPoint(anchor);
}

void CCProgress::setChildZOrderByTag(int tag, int zOrder) {
    if (tag < 1) {
        return;
    }
    CCNode* child = getChildByTag(tag);
    if (child) {
        child->setZOrder(zOrder);
    }
}

void CCProgress::buildTimer() {
    m_pProgressSprite->retain();
    m_pProgressSprite->removeFromParentAndCleanup(false);
    CCPoint position = m_pProgressSprite->getPosition();
    CCPoint anchor = m_pProgressSprite->getAnchorPoint();
    m_progressTimer = createBarTimer(m_pProgressSprite);
    m_pProgressSprite->setAnchorPoint(CCPoint(0.0f, 0.0f));
    m_progressTimer->setAnchorPoint(anchor);
    m_progressTimer->setPosition(position);
    addChild(m_progressTimer);
    m_pProgressSprite->release();
    if (m_pSpriteBottom) {
        m_pSpriteBottom->setZOrder(-1);
    }
    if (m_pSpriteTop) {
        m_pSpriteTop->setZOrder(1);
    }
}

void CCProgress::showLabel(int current, int total, const char* text, bool show) {
    if (!m_pProgresLabel) {
        return;
    }
    m_pProgresLabel->setVisible(show);
    if (show) {
        if (text && text[0] != '\0') {
            m_pProgresLabel->setString(text);
        } else {
            char numbers[64];
            std::snprintf(numbers, sizeof numbers, "%d/%d", current, total);
            m_pProgresLabel->setString(numbers);
        }
    }
    m_pProgresLabel->setZOrder(kLabelZOrder);
}

void CCProgress::setProgress(int current, int total, const char* text, bool showLabel) {
    if (!m_progressTimer) {
        if (!m_pProgressSprite) {
            CCLog("CCProgress: no bar sprite bound");
            return;
        }
        buildTimer();
    }
    this->showLabel(current, total, text, showLabel);
    float percent = percentOf(current, total);
    if (!m_animated) {
        m_progressTimer->setPercentage(percent);
        return;
    }
    animateTo(percent);
}

void CCProgress::animateTo(float percent) {
    const float target = std::min(100.0f, percent);
    const float old = std::min(100.0f, m_progressTimer->getPercentage());
    const float full = m_duration;
    CCArray* actions = CCArray::create();
    if (!m_wrapAcrossFull || target > old) {
        float seconds = m_constantDuration ? full : full * std::fabs(target - old) / 100.0f;
        actions->addObject(CCProgressFromTo::create(seconds, old, target));
    } else {
        // Run to full, then start again from empty.
        const float toFull = 100.0f - old;
        const float lap = target + toFull;
        bool ranToFull = false;
        if (old < 100.0f) {
            float seconds;
            if (target > 0.0f) {
                seconds = m_constantDuration ? full * std::fabs(toFull / lap) : full * std::fabs(toFull / 100.0f);
            } else {
                seconds = m_constantDuration ? full : full * std::fabs(toFull / 100.0f);
            }
            actions->addObject(CCProgressFromTo::create(seconds, old, 100.0f));
            ranToFull = true;
        }
        if (target > 0.0f) {
            float seconds = m_constantDuration ? full * std::fabs(target / lap) : full * std::fabs(target / 100.0f);
            actions->addObject(CCProgressFromTo::create(seconds, 0.0f, target));
        } else {
            actions->addObject(CCProgressFromTo::create(ranToFull ? 0.0f : full, 0.0f, 0.0f));
        }
    }
    actions->addObject(CCCallFunc::create(this, callfunc_selector(CCProgress::completed)));
    m_progressTimer->runAction(CCSequence::create(actions));
}

void CCProgress::completed() {
    if (m_callbackTarget && m_callback) {
        (m_callbackTarget->*m_callback)(this);
    }
}
