#include "sprite_nodes/CCAnimationCache.h"

#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCString.h"
#include "platform/CCFileUtils.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCAnimation.h"
#include "sprite_nodes/CCAnimationFrame.h"
#include "sprite_nodes/CCSpriteFrameCache.h"

#include <string>

namespace engine {

namespace {

CCAnimationCache* s_sharedAnimationCache = nullptr;

// Adds an autoreleased animation frame of the named sprite frame; false when the cache has none.
bool appendFrame(CCArray* frames, const char* spriteFrameName, float delayUnits, CCDictionary* userInfo) {
    CCSpriteFrame* spriteFrame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(spriteFrameName);
    if (!spriteFrame) {
        CCLog("engine: animation frame %s is not in the sprite-frame cache", spriteFrameName);
        return false;
    }
    CCAnimationFrame* frame = new CCAnimationFrame();
    frame->initWithSpriteFrame(spriteFrame, delayUnits, userInfo);
    frames->addObject(frame);
    frame->release();
    return true;
}

}  // namespace

CCAnimationCache::CCAnimationCache() : m_pAnimations(new CCDictionary()) {}

CCAnimationCache::~CCAnimationCache() { CC_SAFE_RELEASE(m_pAnimations); }

CCAnimationCache* CCAnimationCache::sharedAnimationCache() {
    if (!s_sharedAnimationCache) {
        s_sharedAnimationCache = new CCAnimationCache();
    }
    return s_sharedAnimationCache;
}

void CCAnimationCache::purgeSharedAnimationCache() { CC_SAFE_RELEASE_NULL(s_sharedAnimationCache); }

void CCAnimationCache::addAnimation(CCAnimation* animation, const char* name) {
    m_pAnimations->setObject(animation, name);
}

CCAnimation* CCAnimationCache::animationByName(const char* name) {
    return name ? static_cast<CCAnimation*>(m_pAnimations->objectForKey(name)) : nullptr;
}

void CCAnimationCache::addAnimationsWithFile(const char* plist) {
    std::string fullPath = CCFileUtils::sharedFileUtils()->fullPathForFilename(plist);
    CCDictionary* dictionary = CCDictionary::createWithContentsOfFile(fullPath.c_str());
    if (!dictionary) {
        CCLogError("engine: animation file %s cannot be read", plist);
        return;
    }
    addAnimationsWithDictionary(dictionary);
}

void CCAnimationCache::addAnimationsWithDictionary(CCDictionary* dictionary) {
    CCDictionary* animations = dynamic_cast<CCDictionary*>(dictionary->objectForKey("animations"));
    if (!animations) {
        return;
    }
    int version = 1;
    if (CCDictionary* properties = dynamic_cast<CCDictionary*>(dictionary->objectForKey("properties"))) {
        version = properties->valueForKey("format")->intValue();
        if (CCArray* sheets = dynamic_cast<CCArray*>(properties->objectForKey("spritesheets"))) {
            for (unsigned int i = 0; i < sheets->count(); ++i) {
                if (CCString* sheet = dynamic_cast<CCString*>(sheets->objectAtIndex(i))) {
                    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet->getCString());
                }
            }
        }
    }
    if (version == 1) {
        parseVersion1(animations);
    } else if (version == 2) {
        parseVersion2(animations);
    } else {
        CCLogWarning("engine: animation format %d is not supported", version);
    }
}

void CCAnimationCache::parseVersion1(CCDictionary* animations) {
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(animations, element) {
        CCDictionary* animation = dynamic_cast<CCDictionary*>(element->getObject());
        CCArray* names = animation ? dynamic_cast<CCArray*>(animation->objectForKey("frames")) : nullptr;
        if (!names) {
            continue;
        }
        CCArray* frames = CCArray::createWithCapacity(names->count());
        for (unsigned int i = 0; i < names->count(); ++i) {
            if (CCString* name = dynamic_cast<CCString*>(names->objectAtIndex(i))) {
                appendFrame(frames, name->getCString(), 1.0f, nullptr);
            }
        }
        if (frames->count() == 0) {
            CCLogError("engine: animation %s has no frame in the sprite-frame cache", element->getStrKey());
            continue;
        }
        addAnimation(CCAnimation::create(frames, animation->valueForKey("delay")->floatValue(), 1),
                     element->getStrKey());
    }
}

void CCAnimationCache::parseVersion2(CCDictionary* animations) {
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(animations, element) {
        CCDictionary* animation = dynamic_cast<CCDictionary*>(element->getObject());
        CCArray* frameList = animation ? dynamic_cast<CCArray*>(animation->objectForKey("frames")) : nullptr;
        if (!frameList) {
            continue;
        }
        const CCString* loopsText = animation->valueForKey("loops");
        unsigned int loops = loopsText->length() > 0 ? static_cast<unsigned int>(loopsText->intValue()) : 1;

        CCArray* frames = CCArray::createWithCapacity(frameList->count());
        for (unsigned int i = 0; i < frameList->count(); ++i) {
            CCDictionary* entry = dynamic_cast<CCDictionary*>(frameList->objectAtIndex(i));
            if (!entry) {
                continue;
            }
            appendFrame(frames, entry->valueForKey("spriteframe")->getCString(),
                        entry->valueForKey("delayUnits")->floatValue(),
                        dynamic_cast<CCDictionary*>(entry->objectForKey("notification")));
        }
        CCAnimation* made = new CCAnimation();
        made->initWithAnimationFrames(frames, animation->valueForKey("delayPerUnit")->floatValue(), loops);
        made->setRestoreOriginalFrame(animation->valueForKey("restoreOriginalFrame")->boolValue());
        addAnimation(made, element->getStrKey());
        made->release();
    }
}

}  // namespace engine
