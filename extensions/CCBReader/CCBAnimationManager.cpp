#include "CCBReader/CCBAnimationManager.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <set>

#include "CCBReader/CCBEaseInstant.h"
#include "CCBReader/CCBKeyframe.h"
#include "CCBReader/CCBReader.h"
#include "CCBReader/CCBRelativePositioning.h"
#include "CCBReader/CCBRotateTo.h"
#include "CCBReader/CCBRotateXTo.h"
#include "CCBReader/CCBRotateYTo.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "CCBReader/CCBSequence.h"
#include "CCBReader/CCBSetSpriteFrame.h"
#include "CCBReader/CCBSequenceProperty.h"
#include "CCBReader/CCBSoundEffect.h"
#include "CCBReader/CCBValue.h"
#include "CCBReader/ccColor3BWapper.h"
#include "actions/CCCallFuncN.h"
#include "actions/CCDelayTime.h"
#include "actions/CCEaseBackIn.h"
#include "actions/CCEaseBackInOut.h"
#include "actions/CCEaseBackOut.h"
#include "actions/CCEaseBounceIn.h"
#include "actions/CCEaseBounceInOut.h"
#include "actions/CCEaseBounceOut.h"
#include "actions/CCEaseElasticIn.h"
#include "actions/CCEaseElasticInOut.h"
#include "actions/CCEaseElasticOut.h"
#include "actions/CCEaseIn.h"
#include "actions/CCEaseInOut.h"
#include "actions/CCEaseOut.h"
#include "actions/CCFadeTo.h"
#include "actions/CCHide.h"
#include "actions/CCMoveTo.h"
#include "actions/CCScaleTo.h"
#include "actions/CCSequence.h"
#include "actions/CCShow.h"
#include "actions/CCSkewTo.h"
#include "actions/CCTintTo.h"
#include "base_nodes/CCNode.h"
#include "base_nodes/CCRGBAProtocol.h"
#include "cocoa/CCString.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrame.h"

namespace engine {
namespace extension {

namespace {

float floatAt(CCObject* array, unsigned int index) {
    return static_cast<CCBValue*>(static_cast<CCArray*>(array)->objectAtIndex(index))->getFloatValue();
}

const char* stringAt(CCArray* array, unsigned int index) {
    return static_cast<CCString*>(array->objectAtIndex(index))->getCString();
}

// Appends a delay for the time between the previous keyframe and this one.
void appendDelay(CCArray* actions, float& lastTime, float time) {
    float delta = time - lastTime;
    lastTime = time;
    if (delta > 0) {
        actions->addObject(CCDelayTime::create(delta));
    }
}

CCObject* sequenceOrNull(CCArray* actions) { return actions->count() ? CCSequence::create(actions) : nullptr; }

bool is(const char* name, const char* other) { return strcmp(name, other) == 0; }

bool isPair(CCObject* value) {
    CCArray* array = dynamic_cast<CCArray*>(value);
    return array && array->count() >= 2 && dynamic_cast<CCBValue*>(array->objectAtIndex(0)) &&
           dynamic_cast<CCBValue*>(array->objectAtIndex(1));
}

bool isNamed(const char* name, std::initializer_list<const char*> names) {
    for (const char* other : names) {
        if (is(name, other)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool CCBAnimationManager::isValueOfProperty(const char* pPropName, CCObject* pValue) {
    if (isNamed(pPropName, {"position", "scale", "skew"})) {
        return isPair(pValue);
    }
    if (isNamed(pPropName, {"rotation", "rotationX", "rotationY", "opacity", "visible"})) {
        return dynamic_cast<CCBValue*>(pValue) != nullptr;
    }
    if (is(pPropName, "color")) {
        return dynamic_cast<ccColor3BWapper*>(pValue) != nullptr;
    }
    if (is(pPropName, "displayFrame")) {
        return dynamic_cast<CCSpriteFrame*>(pValue) != nullptr;
    }
    return true;
}

namespace {

bool acceptsValue(const char* name, CCObject* value) {
    if (CCBAnimationManager::isValueOfProperty(name, value)) {
        return true;
    }
    CCLogWarning("CCBReader: Value of the wrong kind for animated property: %s", name);
    return false;
}

}  // namespace

CCBAnimationManager::CCBAnimationManager()
    : mSequences(nullptr),
      mAutoPlaySequenceId(0),
      mRootNode(nullptr),
      mRootContainerSize(CCSizeZero),
      mDelegate(nullptr),
      mRunningSequence(nullptr),
      mDocumentOutletNames(nullptr),
      mDocumentCallbackNames(nullptr),
      mKeyframeCallbacks(nullptr),
      mKeyframeCallFuncs(nullptr),
      mControllerMode(false),
      mOwner(nullptr) {
    init();
}

CCBAnimationManager::~CCBAnimationManager() {
    mNodeSequences.clear();
    mBaseValues.clear();
    CC_SAFE_RELEASE(mSequences);
    CC_SAFE_RELEASE(mDocumentOutletNames);
    CC_SAFE_RELEASE(mDocumentCallbackNames);
    CC_SAFE_RELEASE(mKeyframeCallbacks);
    CC_SAFE_RELEASE(mKeyframeCallFuncs);
    mRootNode = nullptr;
    setDelegate(nullptr);
}

bool CCBAnimationManager::init() {
    mSequences = new CCArray();
    mDocumentOutletNames = new CCArray();
    mDocumentCallbackNames = new CCArray();
    mKeyframeCallbacks = new CCArray();
    mKeyframeCallFuncs = new CCDictionary();
    return true;
}

const CCSize& CCBAnimationManager::getContainerSize(CCNode* pNode) {
    return pNode ? pNode->getContentSize() : mRootContainerSize;
}

void CCBAnimationManager::setDelegate(CCBAnimationManagerDelegate* pDelegate) {
    CCObject* next = dynamic_cast<CCObject*>(pDelegate);
    CCObject* previous = dynamic_cast<CCObject*>(mDelegate);
    CC_SAFE_RETAIN(next);
    CC_SAFE_RELEASE(previous);
    mDelegate = pDelegate;
}

void CCBAnimationManager::addNode(CCNode* pNode, CCDictionary* pSeq) { mNodeSequences.set(pNode, pSeq); }

void CCBAnimationManager::setBaseValue(CCObject* pValue, CCNode* pNode, const char* pPropName) {
    CCDictionary* props = mBaseValues.get(pNode);
    if (!props) {
        props = CCDictionary::create();
        mBaseValues.set(pNode, props);
    }
    props->setObject(pValue, pPropName);
}

CCObject* CCBAnimationManager::getBaseValue(CCNode* pNode, const char* pPropName) {
    CCDictionary* props = mBaseValues.get(pNode);
    return props ? props->objectForKey(pPropName) : nullptr;
}

void CCBAnimationManager::moveAnimationsFromNode(CCNode* fromNode, CCNode* toNode) {
    mBaseValues.move(fromNode, toNode);
    mNodeSequences.move(fromNode, toNode);
}

void CCBAnimationManager::moveDocumentNode(CCNode* fromNode, CCNode* toNode) {
    std::replace(mDocumentOutletNodes.begin(), mDocumentOutletNodes.end(), fromNode, toNode);
    std::replace(mDocumentCallbackNodes.begin(), mDocumentCallbackNodes.end(), fromNode, toNode);
}

void CCBAnimationManager::addDocumentOutletName(const std::string& name) {
    mDocumentOutletNames->addObject(CCString::create(name));
}

void CCBAnimationManager::addDocumentOutletNode(CCNode* node) { mDocumentOutletNodes.push_back(node); }

void CCBAnimationManager::addDocumentCallbackName(const std::string& name) {
    mDocumentCallbackNames->addObject(CCString::create(name));
}

void CCBAnimationManager::addDocumentCallbackNode(CCNode* node) { mDocumentCallbackNodes.push_back(node); }

int CCBAnimationManager::getSequenceId(const char* pSequenceName) {
    CCObject* item = nullptr;
    CCARRAY_FOREACH(mSequences, item) {
        CCBSequence* seq = static_cast<CCBSequence*>(item);
        if (is(seq->getName(), pSequenceName)) {
            return seq->getSequenceId();
        }
    }
    return -1;
}

CCBSequence* CCBAnimationManager::getSequence(int nSequenceId) {
    CCObject* item = nullptr;
    CCARRAY_FOREACH(mSequences, item) {
        CCBSequence* seq = static_cast<CCBSequence*>(item);
        if (seq->getSequenceId() == nSequenceId) {
            return seq;
        }
    }
    return nullptr;
}

void CCBAnimationManager::runAnimationsForSequenceNamed(const char* pName) {
    runAnimationsForSequenceIdTweenDuration(getSequenceId(pName), 0);
}

void CCBAnimationManager::runAnimationsForSequenceIdTweenDuration(int nSeqId, float fTweenDuration) {
    if (mRootNode) {
        mRootNode->stopAllActions();
    }
    for (const auto& entry : mNodeSequences.entries()) {
        CCNode* node = entry.first;
        node->stopAllActions();
        std::set<std::string> animated;
        CCDictionary* props = static_cast<CCDictionary*>(entry.second->objectForKey(nSeqId));
        if (props) {
            CCDictElement* element = nullptr;
            CCDICT_FOREACH(props, element) {
                CCBSequenceProperty* prop = static_cast<CCBSequenceProperty*>(element->getObject());
                animated.insert(element->getStrKey());
                setFirstFrame(node, prop, fTweenDuration);
                runAction(node, prop, fTweenDuration);
            }
        }
        CCDictionary* bases = mBaseValues.get(node);
        if (bases) {
            CCDictElement* element = nullptr;
            CCDICT_FOREACH(bases, element) {
                if (!animated.count(element->getStrKey()) && element->getObject()) {
                    setAnimatedProperty(element->getStrKey(), node, element->getObject(), fTweenDuration);
                }
            }
        }
    }

    // An id that names no sequence resets the nodes and plays nothing.
    CCBSequence* seq = getSequence(nSeqId);
    mRunningSequence = nullptr;
    if (!seq || !mRootNode) {
        return;
    }
    mRootNode->runAction(CCSequence::createWithTwoActions(
        CCDelayTime::create(seq->getDuration() + fTweenDuration),
        CCCallFunc::create(this, static_cast<SEL_CallFunc>(&CCBAnimationManager::sequenceCompleted))));
    if (seq->getCallbackChannel()) {
        CCObject* action = actionForCallbackChannel(seq->getCallbackChannel());
        if (action) {
            mRootNode->runAction(static_cast<CCAction*>(action));
        }
    }
    if (seq->getSoundChannel()) {
        CCObject* action = actionForSoundChannel(seq->getSoundChannel());
        if (action) {
            mRootNode->runAction(static_cast<CCAction*>(action));
        }
    }
    mRunningSequence = seq;
}

void CCBAnimationManager::setFirstFrame(CCNode* pNode, CCBSequenceProperty* pSeqProp, float fTweenDuration) {
    CCArray* keyframes = pSeqProp->getKeyframes();
    if (keyframes->count() == 0) {
        CCObject* base = getBaseValue(pNode, pSeqProp->getName());
        if (base) {
            setAnimatedProperty(pSeqProp->getName(), pNode, base, fTweenDuration);
        }
        return;
    }
    CCBKeyframe* first = static_cast<CCBKeyframe*>(keyframes->objectAtIndex(0));
    setAnimatedProperty(pSeqProp->getName(), pNode, first->getValue(), fTweenDuration);
}

void CCBAnimationManager::runAction(CCNode* pNode, CCBSequenceProperty* pSeqProp, float fTweenDuration) {
    CCArray* keyframes = pSeqProp->getKeyframes();
    unsigned int count = keyframes->count();
    if (count < 2) {
        return;
    }
    CCArray* actions = CCArray::create();
    float delay = static_cast<CCBKeyframe*>(keyframes->objectAtIndex(0))->getTime() + fTweenDuration;
    if (delay > 0) {
        actions->addObject(CCDelayTime::create(delay));
    }
    for (unsigned int i = 0; i + 1 < count; ++i) {
        CCBKeyframe* k0 = static_cast<CCBKeyframe*>(keyframes->objectAtIndex(i));
        CCBKeyframe* k1 = static_cast<CCBKeyframe*>(keyframes->objectAtIndex(i + 1));
        CCActionInterval* action = getAction(k0, k1, pSeqProp->getName(), pNode);
        if (action) {
            action = getEaseAction(action, k0->getEasingType(), k0->getEasingOpt());
            if (action) {
                actions->addObject(action);
            }
        }
    }
    if (actions->count()) {
        pNode->runAction(CCSequence::create(actions));
    }
}

int CCBAnimationManager::baseValueType(CCNode* pNode, const char* pPropName) {
    CCArray* base = dynamic_cast<CCArray*>(getBaseValue(pNode, pPropName));
    CCBValue* type = base && base->count() >= 3 ? dynamic_cast<CCBValue*>(base->objectAtIndex(2)) : nullptr;
    return type ? type->getIntValue() : 0;
}

CCActionInterval* CCBAnimationManager::getAction(CCBKeyframe* pKeyframe0, CCBKeyframe* pKeyframe1,
                                                 const char* pPropName, CCNode* pNode) {
    float duration = pKeyframe1->getTime() - (pKeyframe0 ? pKeyframe0->getTime() : 0);
    CCObject* value = pKeyframe1->getValue();
    if (!value) {
        return nullptr;
    }
    if (!acceptsValue(pPropName, value)) {
        return nullptr;
    }
    if (is(pPropName, "rotationX")) {
        return CCBRotateXTo::create(duration, static_cast<CCBValue*>(value)->getFloatValue());
    }
    if (is(pPropName, "rotationY")) {
        return CCBRotateYTo::create(duration, static_cast<CCBValue*>(value)->getFloatValue());
    }
    if (is(pPropName, "rotation")) {
        return CCBRotateTo::create(duration, static_cast<CCBValue*>(value)->getFloatValue());
    }
    if (is(pPropName, "opacity")) {
        return CCFadeTo::create(duration, static_cast<CCBValue*>(value)->getByteValue());
    }
    if (is(pPropName, "color")) {
        const ccColor3B& c = static_cast<ccColor3BWapper*>(value)->getColor();
        return CCTintTo::create(duration, c.r, c.g, c.b);
    }
    if (is(pPropName, "visible")) {
        CCFiniteTimeAction* change = static_cast<CCBValue*>(value)->getBoolValue()
                                         ? static_cast<CCFiniteTimeAction*>(CCShow::create())
                                         : static_cast<CCFiniteTimeAction*>(CCHide::create());
        return CCSequence::createWithTwoActions(CCDelayTime::create(duration), change);
    }
    if (is(pPropName, "displayFrame")) {
        return CCSequence::createWithTwoActions(CCDelayTime::create(duration),
                                                CCBSetSpriteFrame::create(static_cast<CCSpriteFrame*>(value)));
    }
    if (is(pPropName, "position")) {
        CCPoint point(floatAt(value, 0), floatAt(value, 1));
        CCPoint absolute = getAbsolutePosition(point, baseValueType(pNode, pPropName),
                                               getContainerSize(pNode->getParent()), pPropName);
        return CCMoveTo::create(duration, absolute);
    }
    if (is(pPropName, "scale")) {
        float x = floatAt(value, 0);
        float y = floatAt(value, 1);
        if (baseValueType(pNode, pPropName) == kCCBScaleTypeMultiplyResolution) {
            x *= CCBReader::getResolutionScale();
            y *= CCBReader::getResolutionScale();
        }
        return CCScaleTo::create(duration, x, y);
    }
    if (is(pPropName, "skew")) {
        return CCSkewTo::create(duration, floatAt(value, 0), floatAt(value, 1));
    }
    CCLogError("CCBReader: Failed to create animation for property: %s", pPropName);
    return nullptr;
}

CCActionInterval* CCBAnimationManager::getEaseAction(CCActionInterval* pAction, int nEasingType, float fEasingOpt) {
    if (dynamic_cast<CCSequence*>(pAction)) {
        return pAction;
    }
    switch (nEasingType) {
        case 0:
            return CCBEaseInstant::create(pAction);
        case 1:
            return pAction;
        case 2:
            return CCEaseIn::create(pAction, fEasingOpt);
        case 3:
            return CCEaseOut::create(pAction, fEasingOpt);
        case 4:
            return CCEaseInOut::create(pAction, fEasingOpt);
        case 5:
            return CCEaseElasticIn::create(pAction, fEasingOpt);
        case 6:
            return CCEaseElasticOut::create(pAction, fEasingOpt);
        case 7:
            return CCEaseElasticInOut::create(pAction, fEasingOpt);
        case 8:
            return CCEaseBounceIn::create(pAction);
        case 9:
            return CCEaseBounceOut::create(pAction);
        case 10:
            return CCEaseBounceInOut::create(pAction);
        case 11:
            return CCEaseBackIn::create(pAction);
        case 12:
            return CCEaseBackOut::create(pAction);
        case 13:
            return CCEaseBackInOut::create(pAction);
        default:
            CCLogWarning("CCBReader: Unkown easing type %d", nEasingType);
            return pAction;
    }
}

void CCBAnimationManager::setAnimatedProperty(const char* pPropName, CCNode* pNode, CCObject* pValue,
                                              float fTweenDuration) {
    if (fTweenDuration > 0) {
        CCBKeyframe* keyframe = new CCBKeyframe();
        keyframe->autorelease();
        keyframe->setValue(pValue);
        keyframe->setTime(fTweenDuration);
        keyframe->setEasingType(1);
        CCActionInterval* action = getAction(nullptr, keyframe, pPropName, pNode);
        if (action) {
            pNode->runAction(action);
        }
        return;
    }
    if (!pValue) {
        return;
    }
    if (!acceptsValue(pPropName, pValue)) {
        return;
    }
    CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(pNode);
    if (is(pPropName, "position")) {
        CCPoint point(floatAt(pValue, 0), floatAt(pValue, 1));
        pNode->setPosition(getAbsolutePosition(point, baseValueType(pNode, pPropName),
                                               getContainerSize(pNode->getParent()), pPropName));
    } else if (is(pPropName, "scale")) {
        setRelativeScale(pNode, floatAt(pValue, 0), floatAt(pValue, 1), baseValueType(pNode, pPropName), pPropName);
    } else if (is(pPropName, "skew")) {
        pNode->setSkewX(floatAt(pValue, 0));
        pNode->setSkewY(floatAt(pValue, 1));
    } else if (is(pPropName, "rotation")) {
        pNode->setRotation(static_cast<CCBValue*>(pValue)->getFloatValue());
    } else if (is(pPropName, "rotationX")) {
        pNode->setRotationX(static_cast<CCBValue*>(pValue)->getFloatValue());
    } else if (is(pPropName, "rotationY")) {
        pNode->setRotationY(static_cast<CCBValue*>(pValue)->getFloatValue());
    } else if (is(pPropName, "opacity") && rgba) {
        rgba->setOpacity(static_cast<CCBValue*>(pValue)->getByteValue());
    } else if (is(pPropName, "color") && rgba) {
        rgba->setColor(static_cast<ccColor3BWapper*>(pValue)->getColor());
    } else if (is(pPropName, "displayFrame") && dynamic_cast<CCSprite*>(pNode)) {
        static_cast<CCSprite*>(pNode)->setDisplayFrame(static_cast<CCSpriteFrame*>(pValue));
    } else if (is(pPropName, "visible")) {
        pNode->setVisible(static_cast<CCBValue*>(pValue)->getBoolValue());
    } else {
        CCLog("unsupported property name is %s", pPropName);
    }
}

CCObject* CCBAnimationManager::actionForCallbackChannel(CCBSequenceProperty* channel) {
    float lastTime = 0;
    CCArray* actions = CCArray::create();
    CCObject* item = nullptr;
    CCARRAY_FOREACH(channel->getKeyframes(), item) {
        CCBKeyframe* keyframe = static_cast<CCBKeyframe*>(item);
        appendDelay(actions, lastTime, keyframe->getTime());
        CCArray* value = static_cast<CCArray*>(keyframe->getValue());
        const char* name = stringAt(value, 0);
        int targetType = atoi(stringAt(value, 1));
        if (mControllerMode) {
            CCString* key = CCString::createWithFormat("%d:%s", targetType, name);
            CCObject* action = mKeyframeCallFuncs->objectForKey(key->getCString());
            if (action) {
                actions->addObject(action->copy()->autorelease());
            }
            continue;
        }
        CCObject* target = targetType == 1 ? static_cast<CCObject*>(mRootNode) : targetType == 2 ? mOwner : nullptr;
        CCBSelectorResolver* resolver = dynamic_cast<CCBSelectorResolver*>(target);
        if (resolver && name[0]) {
            SEL_CallFuncN handler = resolver->onResolveCCBCCCallFuncSelector(target, name);
            if (handler) {
                actions->addObject(CCCallFuncN::create(target, handler));
            }
        }
    }
    return sequenceOrNull(actions);
}

CCObject* CCBAnimationManager::actionForSoundChannel(CCBSequenceProperty* channel) {
    float lastTime = 0;
    CCArray* actions = CCArray::create();
    CCObject* item = nullptr;
    CCARRAY_FOREACH(channel->getKeyframes(), item) {
        CCBKeyframe* keyframe = static_cast<CCBKeyframe*>(item);
        appendDelay(actions, lastTime, keyframe->getTime());
        CCArray* value = static_cast<CCArray*>(keyframe->getValue());
        actions->addObject(CCBSoundEffect::create(stringAt(value, 0), static_cast<float>(atof(stringAt(value, 1))),
                                                  static_cast<float>(atof(stringAt(value, 2))),
                                                  static_cast<float>(atof(stringAt(value, 3)))));
    }
    return sequenceOrNull(actions);
}

void CCBAnimationManager::sequenceCompleted() {
    if (!mRunningSequence) {
        return;
    }
    std::string name = mRunningSequence->getName();
    int next = mRunningSequence->getChainedSequenceId();
    mRunningSequence = nullptr;
    if (mDelegate) {
        mDelegate->completedAnimationSequenceNamed(name.c_str());
    }
    if (next != -1) {
        runAnimationsForSequenceIdTweenDuration(next, 0);
    }
}

}  // namespace extension
}  // namespace engine
