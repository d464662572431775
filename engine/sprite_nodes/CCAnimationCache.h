#ifndef ENGINE_SPRITE_NODES_CCANIMATIONCACHE_H
#define ENGINE_SPRITE_NODES_CCANIMATIONCACHE_H

#include "cocoa/CCObject.h"

namespace engine {

class CCAnimation;
class CCDictionary;

// The process-wide store of animations by name, filled from animation property lists.
class CCAnimationCache : public CCObject {
public:
    CCAnimationCache();
    virtual ~CCAnimationCache();

    static CCAnimationCache* sharedAnimationCache();
    static void purgeSharedAnimationCache();

    void addAnimation(CCAnimation* animation, const char* name);
    CCAnimation* animationByName(const char* name);
    // A file that cannot be read adds nothing.
    void addAnimationsWithFile(const char* plist);
    void addAnimationsWithDictionary(CCDictionary* dictionary);

private:
    void parseVersion1(CCDictionary* animations);
    void parseVersion2(CCDictionary* animations);

    CCDictionary* m_pAnimations;
};

}  // namespace engine

#endif
