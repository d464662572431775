#include "tools/CCBOwner.h"

#include "CCBReader/CCBAnimationManager.h"
#include "CCBReader/CCBReader.h"
#include "CCBReader/CCNodeLoaderLibrary.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCCustomLoaderRegistry.h"

using namespace engine;
using namespace engine::extension;

CCBOwner::CCBOwner() : m_pAnimationManager(nullptr) {}

CCBOwner::~CCBOwner() { CC_SAFE_RELEASE(m_pAnimationManager); }

CCBOwner* CCBOwner::create() {
    CCBOwner* owner = new CCBOwner();
    if (!owner->init()) {
        delete owner;
        return nullptr;
    }
    owner->autorelease();
    return owner;
}

bool CCBOwner::init() { return true; }

CCNode* CCBOwner::readNodeGraphFromFile(const char* file, CCNodeLoaderLibrary* library, CCObject* owner,
                                        CCBMemberVariableAssigner* assigner, CCBSelectorResolver* resolver,
                                        CCNodeLoaderListener* listener) {
    if (!library) {
        library = getNodeLoaderLibrary();
    }
    CCBReader* reader = new CCBReader(library, assigner, resolver, listener);
    // The manager is the reader's and is filled while the file is read.
    CC_SAFE_RELEASE(m_pAnimationManager);
    m_pAnimationManager = reader->getAnimationManager();
    CC_SAFE_RETAIN(m_pAnimationManager);
    CCNode* root = reader->readNodeGraphFromFile(file, owner);
    reader->release();
    return root;
}

CCNode* CCBOwner::readNodeGraphFromFile(const char* file, CCObject* owner, CCBMemberVariableAssigner* assigner,
                                        CCBSelectorResolver* resolver, CCNodeLoaderListener* listener) {
    return readNodeGraphFromFile(file, nullptr, owner, assigner, resolver, listener);
}

CCNodeLoaderLibrary* CCBOwner::getNodeLoaderLibrary() {
    CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
    CCCustomLoaderRegistry::sharedRegistry()->registerLoaders(library);
    return library;
}

CCBAnimationManager* CCBOwner::getAnimationManager() { return m_pAnimationManager; }

void CCBOwner::setLabelString(const char* member, const char* text) {
    if (CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(getMemberVariable(member))) {
        label->setString(text);
    }
}

void CCBOwner::setSpriteFrame(const char* member, CCSpriteFrame* frame) {
    if (!frame) {
        return;
    }
    if (CCSprite* sprite = dynamic_cast<CCSprite*>(getMemberVariable(member))) {
        sprite->initWithSpriteFrame(frame);
    }
}

void CCBOwner::setSpriteFrameByName(const char* member, const char* frameName) {
    if (!frameName) {
        return;
    }
    setSpriteFrame(member, CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName));
}

void CCBOwner::setMenuItemTarget(const char* member, CCObject* target, SEL_MenuHandler selector) {
    if (CCMenuItem* item = dynamic_cast<CCMenuItem*>(getMemberVariable(member))) {
        item->setTarget(target, selector);
    }
}
